/*
 * Checks the waiting room shown while a match looks for players: its layout for each mode and
 * table size, how player lists fill the seats, and the timers that count players, uncover the
 * board, ask for pending matches and close the room. Each test opens the room, feeds it player
 * lists or lets time pass, and reads the slots, the texts and the calls recorded by the links.
 * What the links report must be set before the room reads it, so several tests change it before
 * opening. Opening also takes the tap lock, which tests of the buttons wait out first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WaitingRoomFixture.h"

using nlohmann::json;
using waitingtest::WaitingRoomTest;
using Names = std::vector<std::string>;

namespace {

class SearchingScreenManagerTest : public WaitingRoomTest {
protected:
    // Slot 0 is the player's own and is left out, so Slots(4) gives the three names of slots 1 to
    // 3.
    Names Slots(int count) const {
        Names names;
        for (int n = 1; n < count; ++n) names.push_back(SlotName(n));
        return names;
    }
};

// One way to open the room and what it must show. The friends flag decides which objects are
// visible: the room code, its text and the join request with it, the countdown without it.
struct OpeningCase {
    GameMode mode;
    int players;
    const char* layout;  // the one shown
    const char* hidden;  // the other one
    const char* heading;
    const char* status;
    bool friends;
};

class Opening : public WaitingRoomTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, ShowsTheLayoutOfTheTableSizeAndTheObjectsOfTheMode) {
    const OpeningCase c = GetParam();
    SearchingScreenManager& room = Open(c.mode, c.players);
    EXPECT_TRUE(Active(c.layout));
    EXPECT_FALSE(Active(c.hidden));
    EXPECT_EQ(room.currentTransform->Name(), c.layout);
    EXPECT_EQ(TextAt(std::string(c.layout) + "/header/Heading"), c.heading);
    EXPECT_EQ(room.messageField->GetText(), c.status);
    EXPECT_EQ(room.remainingTime->GetText(), "00:00");
    EXPECT_EQ(room.Entry_and_win_amount_txt->GetText(), "Entry Amount : 10.00 > Win Amount 18.00");
    EXPECT_EQ(room.onlinePlayersText->GetText(), "");
    // The list has an entry for each seat from the start, before any player list has come in.
    EXPECT_EQ(room.GetPlayerDetailsInMatch().size(), static_cast<size_t>(c.players));
    EXPECT_EQ(room.isPlayWithFriends, c.friends);
    for (const char* path : {"RoomCode", "RoomCode/Code", "RoomText", "JoinRequest"})
        EXPECT_EQ(Active(path), c.friends) << path;
    EXPECT_EQ(Active("Time"), !c.friends);
    // The code is filled in for every mode, and only its visibility depends on the mode.
    EXPECT_EQ(room.roomcode->GetText(), "R7781204");
    // The own slot: name, picture, no busy indicator; every opponent slot searching.
    EXPECT_EQ(SlotName(0), "Asha");
    EXPECT_FALSE(SlotBusy(0));
    EXPECT_EQ(room.currentTransform->Find("0/Mask/Photo")->GetComponent<engine::Image>()->Sprite().path,
              "user_icon/rani");
    for (int n = 1; n < c.players; ++n) {
        EXPECT_EQ(SlotName(n), "Searching...") << n;
        EXPECT_TRUE(SlotBusy(n)) << n;
    }
}

// A tournament room must look like an online one. Headings and status texts are compared letter
// for letter with what the screen shows, spelling and dots included.
INSTANTIATE_TEST_SUITE_P(
    Modes, Opening,
    ::testing::Values(OpeningCase{GameMode::ONLINE, 2, "TwoPlayers", "FourPlayers", "RANDOM MULTIPLAYER",
                                  "Connecting....", false},
                      OpeningCase{GameMode::ONLINE, 4, "FourPlayers", "TwoPlayers", "RANDOM MULTIPLAYER",
                                  "Connecting....", false},
                      OpeningCase{GameMode::TOURNAMENT, 2, "TwoPlayers", "FourPlayers", "RANDOM MULTIPLAYER",
                                  "Connecting....", false},
                      OpeningCase{GameMode::PlAY_WITH_FRIENDS, 2, "TwoPlayers", "FourPlayers",
                                  "FREINDS MULTIPLAYER", "We are searching an opponent to join", true},
                      OpeningCase{GameMode::PlAY_WITH_FRIENDS, 4, "FourPlayers", "TwoPlayers",
                                  "FREINDS MULTIPLAYER", "We are searching an opponent to join", true}));

TEST_F(SearchingScreenManagerTest, ListsThatGrowAndShrinkKeepTheSeatsTheyFilled) {
    Open(GameMode::ONLINE, 4);
    List(json::array({Player("me", "Asha")}));
    // The own entry takes no opponent slot, so a list with just that entry leaves all three
    // searching.
    EXPECT_EQ(Slots(4), (Names{"Searching...", "Searching...", "Searching..."}));
    EXPECT_TRUE(SlotBusy(1));

    List(json::array({Player("me", "Asha"), Player("u2", "Ravi")}));
    EXPECT_EQ(Slots(4), (Names{"Ravi", "Searching...", "Searching..."}));
    EXPECT_FALSE(SlotBusy(1));
    EXPECT_TRUE(SlotBusy(2));

    List(json::array({Player("me", "Asha"), Player("u2", "Ravi"), Player("u3", "Meena")}));
    EXPECT_EQ(Slots(4), (Names{"Ravi", "Meena", "Searching..."}));

    // Shorter again: the entries beyond it keep the earlier players.
    List(json::array({Player("me", "Asha"), Player("u4", "Kabir")}));
    // Kabir is now at the list position Ravi had and takes over slot 1. Nothing arrived for the
    // next position, so Meena keeps slot 2 and is not set back to searching.
    EXPECT_EQ(Slots(4), (Names{"Kabir", "Meena", "Searching..."}));
    EXPECT_FALSE(SlotBusy(2));
    EXPECT_TRUE(SlotBusy(3));
    EXPECT_EQ(SlotName(0), "Asha");
}

TEST_F(SearchingScreenManagerTest, OpponentsFillTheSlotsInListOrderWhereverTheOwnEntryStands) {
    Open(GameMode::ONLINE, 4);
    for (size_t own = 0; own < 4; ++own) {
        json players = json::array({Player("u2", "Ravi"), Player("u3", "Meena"), Player("u4", "Kabir")});
        // Moves the own entry through all four positions. With own at 2 the list reads Ravi,
        // Meena, Asha, Kabir, and Kabir must still land in slot 3 with no gap where the own entry
        // stood.
        players.insert(players.begin() + static_cast<std::ptrdiff_t>(own), Player("me", "Asha"));
        List(players);
        EXPECT_EQ(Slots(4), (Names{"Ravi", "Meena", "Kabir"})) << "own entry at " << own;
        EXPECT_EQ(SlotName(0), "Asha");
        for (int n = 0; n < 4; ++n) EXPECT_FALSE(SlotBusy(n)) << n;
    }
}

TEST_F(SearchingScreenManagerTest, AListLongerThanTheTableFillsOnlyItsSeats) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 2);
    List(json::array({Player("me", "Asha"), Player("u2", "Ravi"), Player("u3", "Meena"),
                      Player("u4", "Kabir"), Player("u5", "Dev")}));
    // Five players were listed for two seats; the entries after the second are dropped and the
    // list of details does not grow.
    ASSERT_EQ(room.GetPlayerDetailsInMatch().size(), 2u);
    EXPECT_EQ(room.GetPlayerDetailsInMatch()[1]->userName, "Ravi");
    EXPECT_EQ(SlotName(1), "Ravi");
    EXPECT_EQ(SlotName(2), "(none)");
}

TEST_F(SearchingScreenManagerTest, APlayerListThatIsNotOneChangesNothingAndABadEntryEndsTheList) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 4);
    // Neither an object nor a plain text is an array, so both are ignored and the slots go on
    // searching.
    List(json{{"userId", "u2"}});
    List(json("playerObject"));
    EXPECT_EQ(Slots(4), (Names{"Searching...", "Searching...", "Searching..."}));

    // Reading stops at the 7, so Ravi before it is seated and Meena after it is not, although her
    // own entry is valid.
    List(json::array({Player("u2", "Ravi"), 7, Player("u3", "Meena")}));
    EXPECT_EQ(Slots(4), (Names{"Ravi", "Searching...", "Searching..."}));
    // Details follow the position in the list, while slots count opponents. With no own entry in
    // this list, Ravi at position 0 fills slot 1, and position 1, the bad entry, stays empty.
    EXPECT_FALSE(room.GetPlayerDetailsInMatch()[1]);

    // Keys missing or of the wrong kind read as empty texts.
    List(json::array({Player("me", "Asha"), {{"userId", "u5"}, {"userName", true}}}));
    // The boolean name reads as empty and replaces Ravi. The entry still counts as a player, so
    // the slot stops searching.
    EXPECT_EQ(SlotName(1), "");
    EXPECT_FALSE(SlotBusy(1));
}

TEST_F(SearchingScreenManagerTest, IdsAndNamesGivenAsNumbersReadAsTheMatchReadsThem) {
    // The own id is a text while the list below carries the number 1042; the two match only if the
    // number is read as text first.
    links.ownUserId = "1042";
    SearchingScreenManager& room = Open(GameMode::ONLINE, 4);
    List(json::array({{{"userId", 1042}, {"userName", "Asha"}, {"image", ""}},
                      {{"userId", 77}, {"userName", 2024}, {"image", ""}}}));
    // The own entry is recognised by its number and keeps the own seat.
    EXPECT_EQ(Slots(4), (Names{"2024", "Searching...", "Searching..."}));
    EXPECT_EQ(room.GetPlayerDetailsInMatch()[0]->userId, "1042");
    EXPECT_EQ(room.GetPlayerDetailsInMatch()[1]->userId, "77");
}

TEST_F(SearchingScreenManagerTest, EachListedPlayerDownloadsItsPictureAndTheSlotIsItsTarget) {
    Open(GameMode::ONLINE, 2);
    List(json::array({Player("me", "Asha"), Player("u2", "Ravi")}));
    using Download = std::pair<std::string, bool>;
    // Both players have one download with the flag false, in list order. Only the opponent has a
    // second one with it true; the own picture gets none.
    EXPECT_EQ(links.downloads, (std::vector<Download>{{"me", false}, {"u2", false}, {"u2", true}}));
}

TEST_F(SearchingScreenManagerTest, CountdownAndStatusShowWhatTheMatchHandsOver) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 2);
    room.ShowRemainingTime("25");
    EXPECT_EQ(TextAt("Time/Value"), "00:25");
    room.ShowRemainingTime("5");
    // The value is put behind 00: as it came, without padding, so 5 gives 00:5 and not 00:05.
    EXPECT_EQ(TextAt("Time/Value"), "00:5");
    room.ShowMessage("Waiting For Opponent");
    EXPECT_EQ(TextAt("Status"), "Waiting For Opponent");
    room.ShowMessage("Opponent waiting time out.");
    EXPECT_EQ(TextAt("Status"), "Opponent waiting time out.");
}

// The text due after the first second. Friends mode shows the private table count, 57, and the
// other two modes the online count, 1342.
struct CounterCase {
    GameMode mode;
    const char* shown;
};

class OnlineCounter : public WaitingRoomTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(OnlineCounter, CountsEverySecondFromTheFirstSecond) {
    SearchingScreenManager& room = Open(GetParam().mode, 2);
    // The text is still empty at 0.9 s and filled at 1.05 s, so the first count comes after a full
    // second and not on opening.
    Wait(0.9);
    EXPECT_EQ(room.onlinePlayersText->GetText(), "");
    Wait(0.15);
    EXPECT_EQ(room.onlinePlayersText->GetText(), GetParam().shown);
    // Both sources change, so the same check serves each mode: by about 2.05 s the text must have
    // been read anew.
    links.onlinePlayers = 2000;
    links.privateTablePlayers = 60;
    Wait(1.0);
    EXPECT_NE(room.onlinePlayersText->GetText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Modes, OnlineCounter,
                         ::testing::Values(CounterCase{GameMode::ONLINE, "Online Players : 1342"},
                                           CounterCase{GameMode::TOURNAMENT, "Online Players : 1342"},
                                           CounterCase{GameMode::PlAY_WITH_FRIENDS, "Online Players : 57"}));

TEST_F(SearchingScreenManagerTest, TheBoardCoverGoesOneSecondAfterOpening) {
    // The cover is put up before the room opens, so its removal between 0.9 s and 1.1 s can only
    // be the room's delay.
    ui.showGameHidePanel();
    Open(GameMode::ONLINE, 2);
    Wait(0.9);
    EXPECT_TRUE(ui.gameHidePanel);
    Wait(0.2);
    EXPECT_FALSE(ui.gameHidePanel);
}

TEST_F(SearchingScreenManagerTest, InFriendsModeThePollClosesTheRoomOnceTheMatchRuns) {
    Open(GameMode::PlAY_WITH_FRIENDS, 2);
    // The room must survive its polls while no match runs. After the flag is set it has one second
    // to close, so polls may be no further apart than that.
    Wait(2.5);
    EXPECT_TRUE(ui.IsScreenActive(InGameScreens::SearchingScreen));
    links.gameRunning = true;
    Wait(1.0);
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::SearchingScreen));
    // The screen is already inactive, but the instance is cleared only once the closed screen is
    // destroyed.
    Frames(1);
    EXPECT_FALSE(SearchingScreenManager::instance);
    EXPECT_EQ(links.calls, Names{"StopbgSound"});
}

TEST_F(SearchingScreenManagerTest, OutsideFriendsModeOnlyTheMatchStartClosesTheRoom) {
    Open(GameMode::ONLINE, 2);
    links.gameRunning = true;
    // Three seconds would be ample for the friends mode poll, so a room still open shows that no
    // poll acts on the flag here.
    Wait(3);
    EXPECT_TRUE(ui.IsScreenActive(InGameScreens::SearchingScreen));
    EXPECT_TRUE(links.calls.empty());
}

// Only a player in friends mode who did not create the room asks for pending matches; each other
// row breaks one or both conditions.
struct PendingCase {
    GameMode mode;
    bool creator;
    bool asks;
};

class PendingRooms : public WaitingRoomTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingRooms, AJoinerInFriendsModeAsksOnceFourSecondsAfterOpening) {
    // Set before opening, so the room knows from the start whether the player created it.
    links.match.isRoomCreator = GetParam().creator;
    Open(GetParam().mode, 2);
    Wait(3.9);
    EXPECT_TRUE(links.calls.empty());
    // Now 9.9 s after opening, long enough for a second request if the timer repeated; exactly one
    // is expected.
    Wait(6);
    EXPECT_EQ(links.calls, GetParam().asks ? Names{"getPendingMatches"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Modes, PendingRooms,
                         ::testing::Values(PendingCase{GameMode::PlAY_WITH_FRIENDS, false, true},
                                           PendingCase{GameMode::PlAY_WITH_FRIENDS, true, false},
                                           PendingCase{GameMode::ONLINE, false, false},
                                           PendingCase{GameMode::TOURNAMENT, false, false}));

TEST_F(SearchingScreenManagerTest, BackTappedTwiceWithinTheLockLeavesOnce) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 2);
    Wait(0.6);  // opening the screen took the lock
    room.OnClickOnBackButton();
    room.OnClickOnBackButton();
    EXPECT_EQ(links.calls, Names{"WaitAndLeaveTable LudoMenu"});
    // Both taps click although the second is refused, so the sound is played before the lock is
    // checked.
    EXPECT_EQ(Clicks(), 2u);
}

TEST_F(SearchingScreenManagerTest, JoinRequestTappedTwiceLeavesOnceForTheOpenRooms) {
    SearchingScreenManager& room = Open(GameMode::PlAY_WITH_FRIENDS, 2);
    room.join_request_show();  // still inside the lock the opening took
    EXPECT_TRUE(links.calls.empty());
    // A refused tap must not set the flag either, or a later plain leave would be taken for a join
    // request.
    EXPECT_FALSE(links.joinRequestFromSearch);
    Wait(0.6);
    room.join_request_show();
    room.join_request_show();
    // The back button shares the lock with the join request, so it cannot add a second leave right
    // after one.
    room.OnClickOnBackButton();
    EXPECT_EQ(links.calls, Names{"WaitAndLeaveTable LudoMenu"});
    EXPECT_TRUE(links.joinRequestFromSearch);
    // One tap inside the opening lock, two join request taps and one back tap: all four click,
    // though only one acts.
    EXPECT_EQ(Clicks(), 4u);
}

TEST_F(SearchingScreenManagerTest, ShareHandsTheRoomCodeToTheShareSheet) {
    SearchingScreenManager& room = Open(GameMode::PlAY_WITH_FRIENDS, 2);
    // Called straight after opening without a wait, so sharing must work even while the lock is
    // held.
    room.shareroomcode();
    EXPECT_EQ(links.calls, Names{"ShareRoomCode R7781204"});
}

TEST_F(SearchingScreenManagerTest, WithoutTheScreenManagerNeitherButtonLeaves) {
    SearchingScreenManager& room = Open(GameMode::PlAY_WITH_FRIENDS, 2);
    // Without this wait the lock would refuse both taps, and the test would pass without reaching
    // the check for the manager.
    Wait(0.6);
    InGameUiManager* manager = InGameUiManager::instance;
    InGameUiManager::instance = nullptr;
    room.OnClickOnBackButton();
    room.join_request_show();
    // Put back before the checks so that the shared pointer is not left null for whatever runs
    // afterwards.
    InGameUiManager::instance = manager;
    EXPECT_TRUE(links.calls.empty());
    EXPECT_FALSE(links.joinRequestFromSearch);
}

}  // namespace
