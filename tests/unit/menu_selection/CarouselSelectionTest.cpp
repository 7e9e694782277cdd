/*
 * Runs the carousel look of the set-up screen against a local server, from the table list to the
 * match record that is stored when play starts. The tables are filtered by mode and privacy, split
 * by number of players and sorted by entry; each size then has its own card with arrows and a play
 * button. The tests step through the cards, start matches and search the stored record for its
 * JSON parts. Buttons share a lock of about half a second, which is why waits stand before many
 * presses. Replies and settings have to be in place before the screen is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "menu/selection/PlayerSelectionScript2.h"
#include "unit/menu_selection/SelectionFixture.h"

namespace {

// Public Classic tables of every size (two-player ones out of order, with a tie at 10 in reply order
// b before a), Quick ones, a cheaper private one and a five-seat one, all at 10 % but one.
constexpr const char* kTables = R"({"status":true,"result":[
 {"roomId":"c2-20","roomTitle":"T","entryFee":"20","commision":"10","players":"2","RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-10b","roomTitle":"T","entryFee":10,"commision":10,"players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-10a","roomTitle":"T","entryFee":"10.00","commision":"10","players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-11","roomTitle":"T","entryFee":"11","commision":"20","players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"p2-5","roomTitle":"T","entryFee":"5","commision":"10","players":2,"RoomType":"private","RoomTime":"0","mode":"Classic","isPrivate":"Yes"},
 {"roomId":"c3-10","roomTitle":"T","entryFee":"10","commision":"10","players":3,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c4-20","roomTitle":"T","entryFee":"20","commision":"10","players":4,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c4-10","roomTitle":"T","entryFee":"10","commision":"10","players":4,"RoomType":"plain","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c5-1","roomTitle":"T","entryFee":"1","commision":"10","players":5,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"q2-30","roomTitle":"T","entryFee":"30","commision":"10","players":2,"RoomType":"normal","RoomTime":"0","mode":"Quick","isPrivate":"No"},
 {"roomId":"q3-30","roomTitle":"T","entryFee":"30","commision":"10","players":3,"RoomType":"normal","RoomTime":"0","mode":"Quick","isPrivate":"No"},
 {"roomId":"q4-30","roomTitle":"T","entryFee":"30","commision":"10","players":4,"RoomType":"normal","RoomTime":"0","mode":"Quick","isPrivate":"No"}
]})";

class CarouselTest : public selectiontest::SelectionTest {
protected:
    // Chosen in the constructor because the setting has to be there before a test signs in; a test
    // can still replace it before StartWithBalance.
    CarouselTest() { moreSettings["setUpScreen"] = "carousel"; }

    // Looked up anew on each call, so no pointer outlives a change of screens. It is null as well
    // when the set-up screen is up with another look, which one test below relies on.
    PlayerSelectionScript2* Carousel() {
        ScreenScript* s =
            MainMenuController::instance ? Menu().GetScreen(MainMenuScreens::ColorSelection) : nullptr;
        return s ? s->GetNode().GetComponent<PlayerSelectionScript2>() : nullptr;
    }
    std::string Shown(const std::string& path) {
        engine::Node* node = Carousel() ? Carousel()->GetNode().Find(path) : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Asks for the state in the hierarchy: a panel that is itself switched on counts as hidden
    // under a hidden parent.
    bool Active(const std::string& path) {
        engine::Node* node = Carousel()->GetNode().Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Finds the button by its node path and not by event name, as the same button names repeat
    // under each card.
    void TapCarousel(const std::string& path) {
        engine::Node* node = Carousel()->GetNode().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->Click();
        app->RunFrame();
    }
    // Entry and prize shown by the carousel at `card` ("TwoPlayers"...).
    std::string Card(const std::string& card) {
        return Shown("PlayerSelection/" + card + "/Entry") + " / " +
               Shown("PlayerSelection/" + card + "/Prize");
    }
};

// Among the public Classic tables for two, the order is c2-10b, c2-10a, c2-11, c2-20. The private
// table at 5 and the five-seat one at 1 are cheaper than anything shown, so a gap in the filter
// would appear at once as a wrong first card.
TEST_F(CarouselTest, EachCarouselShowsItsCheapestPublicTableStepsWithWrapAndPlaysTheTableShown) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    // An earlier timed table left its duration and type in the record.
    MatchDetails& match = Game().GetMatchDetails();
    // Values that differ from those of the table played at the end, so the stored "0" and "plain"
    // can only come from that table.
    match.RoomTime = "300";
    match.RoomType = "timer";
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    ASSERT_NE(Carousel(), nullptr);
    EXPECT_EQ(server.Requests().back().body, "{}");
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 2);
    // The prize is the entry times the players less the commission: 2 x 10 = 20 less 10 % is
    // 18.00, 3 x 10 gives 27.00 and 4 x 10 gives 36.00.
    EXPECT_EQ(Card("TwoPlayers"), "10 / 18.00");
    EXPECT_EQ(Card("ThreePlayers"), "10 / 27.00");
    EXPECT_EQ(Card("FourPlayers"), "10 / 36.00");
    EXPECT_FALSE(Active("PracticeSetUp"));
    // The colour comes first, and the cards appear after Continue.
    EXPECT_TRUE(Active("ColorSelection"));
    EXPECT_FALSE(Active("PlayerSelection"));

    TapCarousel("ColorSelection/ColorPanel/Red");
    Wait(0.6);  // the creation's own "play" holds the button lock
    TapCarousel("ColorSelection/Continue");
    EXPECT_TRUE(Active("PlayerSelection"));
    EXPECT_FALSE(Active("ColorSelection"));

    // Previous on the first shows the last; next on the last shows the first; ties keep reply order.
    TapCarousel("PlayerSelection/TwoPlayers/Previous");
    // From index 0 back to index 3, the table at 20: 40 less 10 % is 36.00.
    EXPECT_EQ(Card("TwoPlayers"), "20 / 36.00");
    TapCarousel("PlayerSelection/TwoPlayers/Next");
    EXPECT_EQ(Carousel()->current2RoomIndex, 0);
    TapCarousel("PlayerSelection/TwoPlayers/Next");
    // Both tables cost 10, one written as 10 and the other as "10.00". They compare as equal
    // amounts, and the one earlier in the reply stays first.
    EXPECT_EQ(Carousel()->roomList2[1].room.roomId, "c2-10a");
    TapCarousel("PlayerSelection/TwoPlayers/Next");
    // The one table with a commission of 20 %: 2 x 11 = 22 less 4.40 is 17.60.
    EXPECT_EQ(Card("TwoPlayers"), "11 / 17.60");
    EXPECT_EQ(Carousel()->current2RoomIndex, 2);
    // Each size keeps its own index, so stepping the two-player card leaves this one on its first
    // table.
    EXPECT_EQ(Card("FourPlayers"), "10 / 36.00");

    // Unlike the arrows, Play goes through the lock that Continue took.
    Wait(0.6);
    TapCarousel("PlayerSelection/FourPlayers/Play");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    // The record is read once the match has begun. Amounts are stored with two decimals, "10.00",
    // where the card shows 10, and the chosen red is stored as 3.
    const std::string stored = StoredMatch();
    for (const char* part : {R"("roomId":"c4-10")", R"("numberOfPlayers":4)", R"("entryAmount":"10.00")",
                             R"("winnigAmount":"36.00")", R"("userChoosenColor":3)", R"("isQuickMode":false)",
                             R"("RoomTime":"0")", R"("RoomType":"plain")"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

// Calls the handlers directly instead of clicking, so the outcome rests on the screen's own lock
// and not on the button.
TEST_F(CarouselTest, TheAutomaticPlayHoldsTheLockAndTheTwoPlayerPlayPaysTheFloatPrize) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    ASSERT_NE(Carousel(), nullptr);
    Carousel()->OnClickOnButton("continue");  // still inside the lock the creation's "play" took
    EXPECT_TRUE(capture->Contains("Button is lock"));
    EXPECT_TRUE(Active("ColorSelection"));
    Wait(0.6);
    // With the lock run out, an unknown event gets as far as being looked up and is logged as
    // unhandled.
    Carousel()->OnClickOnButton("dance");
    EXPECT_TRUE(capture->Contains("UnHandlled Event found in MainHandller = dance"));
    Wait(0.6);
    Carousel()->OnClickOnButton("continue");
    // Two steps on from index 0 reach c2-11, the table at 11 with 20 % commission.
    for (int i = 0; i < 2; ++i) Carousel()->OnChangeTwoPlayerRoom(true);
    Wait(0.6);
    Carousel()->ClickOnOnlinePlay(2);
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    // No colour was tapped in this test, so the stored colour is 0.
    const std::string stored = StoredMatch();
    for (const char* part : {R"("roomId":"c2-11")", R"("numberOfPlayers":2)", R"("entryAmount":"11.00")",
                             R"("winnigAmount":"17.60")", R"("userChoosenColor":0)"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

TEST_F(CarouselTest, QuickKeepsOnlyQuickTablesInTheStoredTokenSet) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    // Has to be stored before the launch, as the token pictures are chosen while the screen is set
    // up.
    app->Prefs().SetInt("tokennumber", 2);
    Launch("", GameMode::ONLINE, false, false, true);
    ASSERT_TRUE(
        RunUntil([&] { return Sent("/getRoomDetails") == 1 && !Shows(MainMenuScreens::LoadingScreen); }));
    app->RunFrames(2);
    EXPECT_EQ(Card("TwoPlayers"), "30 / 54.00");
    EXPECT_EQ(Card("ThreePlayers"), "30 / 81.00");
    EXPECT_EQ(Card("FourPlayers"), "30 / 108.00");
    EXPECT_EQ(Carousel()->roomList2.size(), 1u);
    // The stored 2 picks the folder Set2.
    const auto* token = Carousel()->GetNode().Find("ColorSelection/ColorPanel/Yellow/Token");
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->GetComponent<engine::Image>()->Sprite().path, "Tokens/Set2/YELLOW");
}

// A set-up look the game does not know keeps the list.
TEST_F(CarouselTest, AnUnknownSetUpScreenKeepsTheList) {
    // Replaces the constructor's choice in time, since nothing has been started yet.
    moreSettings["setUpScreen"] = "wheel";
    StartWithBalance("100");
    Open("online2", GameMode::ONLINE, false);
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(Carousel(), nullptr);
    EXPECT_TRUE(capture->Contains("unknown setUpScreen \"wheel\"; using list"));
}

TEST_F(CarouselTest, FailedOrIncompleteTablesShowTheirMessageAndLeaveNothingToPlay) {
    const std::string classicOnly = R"({"status":true,"result":[
 {"roomId":"c2","roomTitle":"T","entryFee":"10","commision":"10","players":2,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c3","roomTitle":"T","entryFee":"10","commision":"10","players":3,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c4","roomTitle":"T","entryFee":"10","commision":"10","players":4,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"}]})";
    // The only table for three is private. One size without a public table is enough to fail the
    // whole screen, although the tables for two and four are fine.
    const std::string noThree = R"({"status":true,"result":[
 {"roomId":"c2","roomTitle":"T","entryFee":"10","commision":"10","players":2,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"p3","roomTitle":"T","entryFee":"10","commision":"10","players":3,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"Yes"},
 {"roomId":"c4","roomTitle":"T","entryFee":"10","commision":"10","players":4,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"}]})";
    const struct {
        std::string reply;
        bool quick;
        const char* message;
    } cases[] = {
        {classicOnly, true, "No rooms found"},
        {noThree, false, "No rooms found"},
        {"", false, "Server response not found"},
        {R"({"status":false})", false, "Serevr response not valid."},
    };
    StartWithBalance("100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("/getRoomDetails", c.reply);
        // Requests add up over the cases, so each one waits for one more than this.
        const size_t before = Sent("/getRoomDetails");
        Launch("online2", GameMode::ONLINE, false, false, c.quick);
        ASSERT_TRUE(RunUntil(
            [&] { return Sent("/getRoomDetails") == before + 1 && !Shows(MainMenuScreens::LoadingScreen); }));
        app->RunFrames(2);
        EXPECT_EQ(PopUp(), c.message);
        // Steps and plays of a carousel without tables do nothing.
        ASSERT_NE(Carousel(), nullptr);
        // Taken with the message already up, to show that the calls below write nothing.
        const std::string stored = StoredMatch();
        Wait(0.6);
        // With no tables there is nothing to wrap around, and the index has to stay 0 in both
        // directions.
        Carousel()->OnChangeThreePlayerRoom(true);
        Carousel()->OnChangeThreePlayerRoom(false);
        Carousel()->ClickOnOnlinePlay(3);
        // There is no card for seven players, so this must be ignored like the empty one.
        Carousel()->ClickOnOnlinePlay(7);
        app->RunFrames(3);
        EXPECT_EQ(Carousel()->current3RoomIndex, 0);
        EXPECT_FALSE(InMatch());
        EXPECT_EQ(StoredMatch(), stored);
        MessageScript::instance->OnClickOnOk();
        // Both conditions are needed: the next case launches from the home screen and must not
        // read this case's message.
        ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu) && !MessageScript::instance; }));
    }
}

// The entry of the first card is 10. 9.99 falls short, "ten" cannot be read as an amount, and 10
// is just enough, so an equal balance passes. It has to come last because it leaves the screen for
// the match.
TEST_F(CarouselTest, AnEntryAboveTheBalanceAsksForMoneyAndLeavesTheRecord) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    const std::string before = StoredMatch();
    // A paisa short, and a balance that is no number, buy nothing; the whole entry starts the match.
    for (const char* coins : {"9.99", "ten", "10"}) {
        SCOPED_TRACE(coins);
        // Set straight in the player's details while the screen is open, so the balance is the one
        // read at the moment of play.
        Game().GetPlayerPersonalDetails().coins = coins;
        Wait(0.6);
        Carousel()->ClickOnOnlinePlay(2);
        app->RunFrames(3);
        // This balance is accepted, so there is no pop-up to check and the match is awaited after
        // the loop.
        if (std::string(coins) == "10") break;
        EXPECT_EQ(PopUp(), "You don't have sufficient balance please add balance to continue");
        EXPECT_EQ(MessageScript::instance->yesButtonText->GetText(), "Add Balance");
        // The balance is checked before the table is written into the record, so a refused play
        // leaves the earlier match data whole.
        EXPECT_EQ(StoredMatch(), before);
        EXPECT_FALSE(InMatch());
        Wait(0.6);
        // No closes the question and stays on the carousel, where the next balance is tried.
        MessageScript::instance->OnClickOnNo();
        ASSERT_TRUE(RunUntil([&] { return !MessageScript::instance; }));
    }
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    EXPECT_NE(StoredMatch().find(R"("entryAmount":"10.00")"), std::string::npos);
}

// A balance of 0 does not stand in the way, as practice has no entry.
TEST_F(CarouselTest, PracticeStartsAtOnceWithTwoPlayersInBlue) {
    StartWithBalance("0");
    MatchDetails& match = Game().GetMatchDetails();
    // Left over from an earlier online match; the stored record must show an empty room and colour
    // 0 instead.
    match.roomId = "c4-10";
    match.userChoosenColor = BoardColors::RED;
    // Launch is used without waiting for rooms, because practice asks the server for none and goes
    // on to the match by itself.
    Launch("online4", GameMode::OFFLINE, true);
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    EXPECT_EQ(Sent("/getRoomDetails"), 0u);
    const std::string stored = StoredMatch();
    for (const char* part : {R"("roomId":"")", R"("numberOfPlayers":2)", R"("userChoosenColor":0)",
                             R"("entryAmount":"0")", R"("winnigAmount":"0")", R"("gameMode":0)"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

// Friends mode creates the room from a public table's id; joining stores the record before the swap.
TEST_F(CarouselTest, FriendsCreateARoomFromAPublicTable) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("play_with_friends", GameMode::PlAY_WITH_FRIENDS, false);
    EXPECT_TRUE(Active("CreateRoom"));
    EXPECT_TRUE(Active("JoinRoom"));
    Wait(0.6);
    // The first card for two is c2-10b, first of the two tables at 10. The room is created from
    // that table's id, and the record marks this player as its creator.
    Carousel()->ClickOnOnlinePlay(2);
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    const std::string stored = StoredMatch();
    for (const char* part : {R"("roomId":"c2-10b")", R"("isRoomCreator":true)", R"("gameMode":2)"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

TEST_F(CarouselTest, JoinRoomStoresTheRecordBeforeTheSwap) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("play_with_friends", GameMode::PlAY_WITH_FRIENDS, false);
    // Preset to true so that the stored false must come from joining. The green set next to it has
    // to survive as 2, since joining does not choose a colour, whereas practice resets it.
    Game().GetMatchDetails().isRoomCreator = true;
    Game().GetMatchDetails().userChoosenColor = BoardColors::GREEN;
    Wait(0.6);
    TapCarousel("JoinRoom");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    const std::string stored = StoredMatch();
    for (const char* part : {R"("isRoomCreator":false)", R"("userChoosenColor":2)", R"("gameMode":2)"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

}  // namespace
