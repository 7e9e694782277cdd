/*
 * Starts whole matches through the fixture and inspects the board that results: which seats exist,
 * who sits there in which colour, and what their panels show. The seating cases run as one
 * parameterised test over mode, player count and chosen colour. The other tests look at details
 * that depend on the mode, the stored theme or the token set. Preferences and the arguments of
 * StartMatch must be in place before the match starts, since the checks read the finished board.
 */
#include <regex>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BoardMatchFixture.h"

using boardtest::BoardMatchTest;

namespace {

// One match to start and the board expected from it. The arrays are indexed by seat, not by
// player, so a removed seat keeps its slot and the later seats do not shift.
struct SeatingCase {
    GameMode mode;
    int players;
    BoardColors colour;
    std::array<bool, 4> present;
    std::array<const char*, 4> names;  // by seat, "" for a removed seat
    // Compared with BoardColors cast to int, where BLUE is 0, YELLOW 1, GREEN 2 and RED 3.
    std::array<int, 4> colours;        // by seat, -1 for a removed seat
};

class Seating : public BoardMatchTest, public ::testing::WithParamInterface<SeatingCase> {};

TEST_P(Seating, SeatsPlayersWithTheirColoursAndRemovesTheRest) {
    const SeatingCase& c = GetParam();
    StartMatch(c.mode, c.players, c.colour);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // Stops the test on a mismatch, because the checks below dereference the seat.
        ASSERT_EQ(Seat(seat) != nullptr, c.present[seat]);
        EXPECT_EQ(Manager().playerBoardUI[seat] != nullptr, c.present[seat]);
        // A removed seat has neither player nor panel, so nothing more can be read from it.
        if (!c.present[seat]) continue;
        EXPECT_EQ(Seat(seat)->playerDetails.userName, c.names[seat]);
        EXPECT_EQ(static_cast<int>(Seat(seat)->playerDetails.boardColor), c.colours[seat]);
        EXPECT_EQ(Seat(seat)->globalValue, rules::BoardGeometry::SeatGlobalValue(seat));
        // One way point for each relative position from 1 to 57, home included; position 0 has
        // none of its own.
        EXPECT_EQ(Seat(seat)->wayPoints.size(), 57u);
    }
    EXPECT_TRUE(Manager().isBoardInitialised);
    EXPECT_EQ(links.storedMatchDetails, 1);
    // The list must exist and be empty: an unset list is a failure too, and reading it in the next
    // check would be invalid.
    ASSERT_TRUE(links.matchDetails.winnersList.has_value());
    EXPECT_TRUE(links.matchDetails.winnersList->empty());
}

// Seat colours count on from the chosen one, modulo 4: RED (3) with three players gives 3, 0 and 1
// for seats 0, 1 and 2. Two players use seats 0 and 2, so BLUE (0) faces GREEN (2). Names are
// dealt to the seats that remain, which is why CPU_1 sits at seat 2 in the first case.
INSTANTIATE_TEST_SUITE_P(Board, Seating,
                         ::testing::Values(SeatingCase{GameMode::OFFLINE,
                                                       2,
                                                       BoardColors::BLUE,
                                                       {true, false, true, false},
                                                       {"You", "", "CPU_1", ""},
                                                       {0, -1, 2, -1}},
                                           SeatingCase{GameMode::OFFLINE,
                                                       3,
                                                       BoardColors::RED,
                                                       {true, true, true, false},
                                                       {"You", "CPU_1", "CPU_2", ""},
                                                       {3, 0, 1, -1}},
                                           SeatingCase{GameMode::OFFLINE,
                                                       4,
                                                       BoardColors::GREEN,
                                                       {true, true, true, true},
                                                       {"You", "CPU_1", "CPU_2", "CPU_3"},
                                                       {2, 3, 0, 1}},
                                           SeatingCase{GameMode::LOCAL_PLAYER,
                                                       4,
                                                       BoardColors::YELLOW,
                                                       {true, true, true, true},
                                                       {"Asha", "Bala", "Chitra", "Dev"},
                                                       {1, 2, 3, 0}},
                                           SeatingCase{GameMode::LOCAL_PLAYER,
                                                       2,
                                                       BoardColors::GREEN,
                                                       {true, false, true, false},
                                                       {"Asha", "", "Bala", ""},
                                                       {2, -1, 0, -1}}));

TEST_F(BoardMatchTest, ComputerSeatsGetTheOpponentIdsAndAMadeUpMobileLabelOnlyOnline) {
    StartMatch(GameMode::OFFLINE, 4);
    EXPECT_EQ(Seat(0)->playerDetails.userId, "U1");
    // The ids rise with the seat, from -99 at seat 1 to -97 at seat 3, so no two computer seats
    // share one.
    EXPECT_EQ(Seat(1)->playerDetails.userId, "-99");
    EXPECT_EQ(Seat(3)->playerDetails.userId, "-97");
    // Two digits starting with 6 to 9, six stars, then one or two digits, such as 72******5. The
    // whole label must match, so an unmasked number fails.
    const std::regex madeUp("[6-9][0-9]\\*{6}[0-9]{1,2}");
    for (int seat = 1; seat < 4; ++seat) {
        engine::Node* mobile = Seat(seat)->playerUI->Find("mobile");
        ASSERT_NE(mobile, nullptr);
        EXPECT_TRUE(std::regex_match(mobile->GetComponent<engine::Text>()->GetText(), madeUp));
        EXPECT_FALSE(mobile->ActiveSelf());  // practice hides it
        EXPECT_FALSE(Seat(seat)->playerUI->Find("Gift")->ActiveSelf());
        EXPECT_TRUE(Seat(seat)->playerUI->Find("Chat")->ActiveSelf());
    }
    // The local player's own label is masked in the same form, but its digits are fixed here and
    // not made up.
    EXPECT_EQ(Seat(0)->playerUI->Find("mobile")->GetComponent<engine::Text>()->GetText(), "98******10");
    EXPECT_FALSE(Seat(0)->playerUI->Find("Chat")->ActiveSelf());
    EXPECT_FALSE(Seat(0)->playerUI->Find("Life_Container")->ActiveSelf());
}

TEST_F(BoardMatchTest, PanelsTakeTheirPlacesAndTheThemeChoosesTheNamePlate) {
    // Set before the match starts, because the name plates are chosen while the board is set up.
    app.Prefs().SetInt("themeNumber", 2);
    StartMatch(GameMode::OFFLINE, 4);
    EXPECT_EQ(Manager().board->sprite.path, "Boards/default/BLUE");
    for (int seat = 0; seat < 4; ++seat) {
        // Looked up by path below each panel, so renaming Bg or Image in the panel would break
        // this test.
        auto* plate = Seat(seat)->playerUI->Find("Bg/Image")->GetComponent<engine::Image>();
        EXPECT_EQ(plate->Sprite().path, "Seat/NamePlate/wood");
    }
    // The y axis points up, so seat 0 has a negative y and seat 2, opposite, a positive one.
    EXPECT_LT(Seat(0)->playerUI->Position().y, 0);  // below the board
    EXPECT_GT(Seat(2)->playerUI->Position().y, 0);
    EXPECT_FALSE(Manager().UiPosRef);  // the reference places are gone
}

TEST_F(BoardMatchTest, TokenSetChoosesTheTokenPictures) {
    StartMatch(GameMode::OFFLINE, 2, BoardColors::RED, false, 3);
    // The folder comes from the set number and the file from the seat's colour. RED is 3, so seat
    // 2 gets (3 + 2) modulo 4 = 1, YELLOW.
    EXPECT_EQ(Token(0, 0).tokenSprite->sprite.path, "Tokens/Set3/RED");
    EXPECT_EQ(Token(2, 1).tokenSprite->sprite.path, "Tokens/Set3/YELLOW");
}

}  // namespace
