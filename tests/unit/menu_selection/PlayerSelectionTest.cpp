/*
 * Drives the player set-up screen from its opening to the start of a match against canned server
 * replies, and checks both what the player sees and the match record that gets stored. A typical
 * test logs in with a chosen balance, opens the screen, taps nodes by path and waits for the match
 * scene before it reads the record. The room reply must be in place before the opening that
 * requests it, and the player must be logged in before the screen is opened. Practice is the
 * exception: it asks the server for no tables and ignores the balance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/menu_selection/SelectionFixture.h"

namespace {

using selectiontest::SelectionTest;
using Rows = std::vector<std::string>;

// Entry 10 at 20% twice (reply order b before a), a cheaper and a dearer table, Quick and private
// tables, and tables of other sizes.
constexpr const char* kTables = R"({"status":true,"result":[
 {"roomId":"c2-20","roomTitle":"Twenty","entryFee":"20","commision":"20","players":"2","RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-10b","roomTitle":"Ten B","entryFee":10,"commision":20,"players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-10a","roomTitle":"Ten A","entryFee":"10.00","commision":"20","players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c2-5","roomTitle":"Five","entryFee":"5","commision":"12","players":2,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"q2-10","roomTitle":"Quick","entryFee":"10","commision":"20","players":2,"RoomType":"normal","RoomTime":"0","mode":"Quick","isPrivate":"No"},
 {"roomId":"c4-10","roomTitle":"Four","entryFee":"10","commision":"20","players":4,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"c3-10","roomTitle":"Three","entryFee":"10","commision":"20","players":3,"RoomType":"normal","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"p2-10","roomTitle":"Private","entryFee":"10","commision":"10","players":2,"RoomType":"private","RoomTime":"0","mode":"Classic","isPrivate":"Yes"},
 {"roomId":"p2-50","roomTitle":"Private 50","entryFee":"50","commision":"25","players":2,"RoomType":"private","RoomTime":"0","mode":"Classic","isPrivate":"Yes"}
]})";

// Of the nine tables in the reply, four survive: two players, Classic and public. The colour and
// the table are separate taps, and the table tap is the one that starts the match.
TEST_F(SelectionTest, OnlineTablesAreListedByEntryAndATapHandsTheTableToTheMatch) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    ASSERT_EQ(server.Requests().back().target, "/getRoomDetails");
    // An untimed choice sends an empty object; the timer test below expects a timer field here.
    EXPECT_EQ(server.Requests().back().body, "{}");
    EXPECT_EQ(ScreenNode().Find("TopBar/Header")->GetComponent<engine::Text>()->GetText(), "Online Game");
    EXPECT_FALSE(ScreenNode().Find("PlayerButtons")->ActiveSelf());
    EXPECT_FALSE(ScreenNode().Find("Play")->ActiveSelf());

    // Rows are named "Room_" plus the roomId. The two tables at 10 keep their reply order, b
    // before a, although one fee is the number 10 and the other the text "10.00".
    EXPECT_EQ(VisibleRows("OnlineRooms"), (Rows{"Room_c2-5", "Room_c2-10b", "Room_c2-10a", "Room_c2-20"}));
    EXPECT_EQ(RowText("OnlineRooms", "Room_c2-10b", "winamt"), "16");
    EXPECT_EQ(RowText("OnlineRooms", "Room_c2-10b", "Entry"), "10");
    // Two entries of 5 make 10, less 12% leaves 8.8.
    EXPECT_EQ(RowText("OnlineRooms", "Room_c2-5", "winamt"), "8.8");
    EXPECT_EQ(RowText("OnlineRooms", "Room_c2-5", "playercount"), "Players : 1");
    // Nothing has been tapped yet, so the summary already describes the first row, the cheapest
    // table, and uses two decimals where the row itself shows 8.8.
    EXPECT_EQ(ScreenNode().Find("RoomSelection/Summary/EntryAmount")->GetComponent<engine::Text>()->GetText(),
              "5.00");
    EXPECT_EQ(ScreenNode().Find("RoomSelection/Summary/WinAmount")->GetComponent<engine::Text>()->GetText(),
              "8.80");

    Tap("ColorPanel/Green");
    Tap("RoomSelection/OnlineRooms/Viewport/Content/Room_c2-10b");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    const std::string stored = StoredMatch();
    // The record keeps amounts as text with two decimals, so the fee sent as 10 is stored as
    // "10.00". Green is colour 2 and ONLINE is game mode 1. The key spellings are part of the
    // stored format and have to match exactly.
    for (const char* part : {R"("roomId":"c2-10b")", R"("entryAmount":"10.00")", R"("winnigAmount":"16.00")",
                             R"("userChoosenColor":2)", R"("numberOfPlayers":2)", R"("gameMode":1)",
                             R"("isQuickMode":false)", R"("RoomTime":"0")", R"("RoomType":"normal")"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

// Four entries of 10 make 40, less 20% leaves 32. The second half checks that the mode buttons
// filter the list.
TEST_F(SelectionTest, FourPlayerTablesPayFourEntriesAndQuickShowsOnlyQuickTables) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("online4", GameMode::ONLINE, true);
    EXPECT_EQ(VisibleRows("OnlineRooms"), Rows{"Room_c4-10"});
    EXPECT_EQ(RowText("OnlineRooms", "Room_c4-10", "winamt"), "32");

    // Home is shown and awaited between the two openings because Open waits only until a screen
    // exists under its id, which the four-player screen could already satisfy.
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    // Launch set the mode to Classic, so the Quick table becomes visible through this tap alone.
    Tap("ModePanel/Quick");
    EXPECT_EQ(VisibleRows("OnlineRooms"), Rows{"Room_q2-10"});
    EXPECT_EQ(Game().ludo_gameMode, "Quick");
    // The button of the mode in force cannot be pressed again.
    EXPECT_FALSE(ScreenNode().Find("ModePanel/Quick")->GetComponent<engine::Button>()->Interactable());
    Tap("RoomSelection/OnlineRooms/Viewport/Content/Room_q2-10");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    // Launch stored false here, so the true value comes from the Quick tap.
    EXPECT_NE(StoredMatch().find(R"("isQuickMode":true)"), std::string::npos);
}

// Pins the boundary of the balance check: with 10 in the wallet a fee of 11 is refused, while a
// fee of exactly 10 is accepted.
TEST_F(SelectionTest, EntryEqualToTheBalanceStartsAndOneRupeeMoreAsksForMoney) {
    Reply("/getRoomDetails", R"({"status":true,"result":[
 {"roomId":"ten","roomTitle":"T","entryFee":"10","commision":"20","players":2,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"},
 {"roomId":"eleven","roomTitle":"E","entryFee":"11","commision":"20","players":2,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"}]})");
    StartWithBalance("10");
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    // Taken before the refused tap, so the comparison below proves that the refusal left the
    // stored match untouched.
    const std::string before = StoredMatch();
    Tap("RoomSelection/OnlineRooms/Viewport/Content/Room_eleven");
    EXPECT_EQ(PopUp(), "You don't have sufficient balance please add balance to continue");
    EXPECT_EQ(MessageScript::instance->yesButtonText->GetText(), "Add Balance");
    EXPECT_EQ(MessageScript::instance->noButtonText->GetText(), "Cancel");
    EXPECT_EQ(StoredMatch(), before);
    // Lets more than half a second pass, the time for which the menu refuses a further tap, before
    // the pop-up is answered.
    Wait(0.6);
    MessageScript::instance->OnClickOnYes();
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PayoutManagement); }));
    EXPECT_FALSE(InMatch());

    // The refusal led away to the payout screen, so the set-up screen is opened afresh, which also
    // sends a new room request.
    OpenAndWaitForRooms("online2", GameMode::ONLINE, false);
    Tap("RoomSelection/OnlineRooms/Viewport/Content/Room_ten");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    EXPECT_NE(StoredMatch().find(R"("entryAmount":"10.00")"), std::string::npos);
}

// An empty reply has its own message. A status that is false, or is the text "true" instead of a
// boolean, counts as not valid. A valid reply ends in "No rooms found" when its tables are for
// three players and four were asked for, or when it has no result at all.
TEST_F(SelectionTest, FailedRepliesShowTheirMessageAndOkLeadsHome) {
    const struct {
        const char* reply;
        const char* message;
    } cases[] = {
        {"", "Server response not found"},
        {R"({"status":false,"message":"nope"})", "Serevr response not valid."},
        {R"({"status":"true","result":[]})", "Serevr response not valid."},
        {R"({"status":true,"result":[{"roomId":"c3","roomTitle":"T","entryFee":"10","commision":"20","players":3,"RoomType":"n","RoomTime":"0","mode":"Classic","isPrivate":"No"}]})",
         "No rooms found"},
        {R"({"status":true})", "No rooms found"},
    };
    StartWithBalance("100");
    // The cases share one running game, so each pass has to end at home with its pop-up gone, or
    // the next pass would start from the wrong state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("/getRoomDetails", c.reply);
        OpenAndWaitForRooms("online4", GameMode::ONLINE, true);
        EXPECT_EQ(PopUp(), c.message);
        EXPECT_EQ(MessageScript::instance->okButtonText->GetText(), "OK");
        // A failed request must also take the loading screen away, or the player would be stuck
        // behind it.
        EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
        Wait(0.6);
        MessageScript::instance->OnClickOnOk();
        // Waits for the pop-up object to go as well, since PopUp would otherwise read the old
        // message in the next pass.
        ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu) && !MessageScript::instance; }));
    }
}

// The timed list has its own container and row layout: amounts carry the rupee sign, and RoomTime,
// given in seconds, is shown as minutes and seconds, so 90 becomes 1m 30s.
TEST_F(SelectionTest, TimedTablesAskForTheTimerListAndShowTheirDuration) {
    Reply("/getRoomDetails", R"({"status":true,"result":[
 {"roomId":"t2-10","roomTitle":"Timer","entryFee":"10","commision":"20","players":2,"RoomType":"timer","RoomTime":"90","mode":"Classic","isPrivate":"No"}]})");
    StartWithBalance("100");
    OpenAndWaitForRooms("timer_game2", GameMode::ONLINE, false, true);
    EXPECT_EQ(server.Requests().back().body, R"({"timer":1})");
    EXPECT_EQ(ScreenNode().Find("TopBar/Header")->GetComponent<engine::Text>()->GetText(),
              "Online Timer Game");
    EXPECT_EQ(VisibleRows("TimerRooms"), Rows{"Room_t2-10"});
    EXPECT_EQ(RowText("TimerRooms", "Room_t2-10", "time"), "1m 30s");
    EXPECT_EQ(RowText("TimerRooms", "Room_t2-10", "Player"), "2 Player");
    EXPECT_EQ(RowText("TimerRooms", "Room_t2-10", "winamt"), "₹16");
    EXPECT_EQ(RowText("TimerRooms", "Room_t2-10", "Entry"), "₹10");
    Tap("RoomSelection/TimerRooms/Viewport/Content/Room_t2-10");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    // The record keeps the raw seconds from the reply, not the text shown in the row.
    EXPECT_NE(StoredMatch().find(R"("RoomTime":"90")"), std::string::npos);
    EXPECT_NE(StoredMatch().find(R"("RoomType":"timer")"), std::string::npos);
}

// The last private row in the reply, p2-50, supplies both the commission and the room id,
// whichever private row is tapped; the tapped row supplies the amounts.
TEST_F(SelectionTest, PrivateRoomsUseTheLastPrivateCommissionAndCreateTheFriendsRoom) {
    Reply("/getRoomDetails", kTables);
    StartWithBalance("100");
    OpenAndWaitForRooms("play_with_friends", GameMode::PlAY_WITH_FRIENDS, false);
    EXPECT_EQ(ScreenNode().Find("TopBar/Header")->GetComponent<engine::Text>()->GetText(),
              "Play With Friends");
    EXPECT_TRUE(ScreenNode().Find("JoinRoom")->ActiveSelf());
    // Held as a fraction: the 25 percent of p2-50 becomes 0.25.
    EXPECT_DOUBLE_EQ(Game().commisionFriend, 0.25);
    EXPECT_EQ(VisibleRows("PlayWithFriend"), (Rows{"Room_p2-10", "Room_p2-50"}));
    EXPECT_EQ(RowText("PlayWithFriend", "Room_p2-10", "winamt"), "15");  // 20 less 25%, not the row's 10%
    Tap("RoomSelection/PlayWithFriend/Viewport/Content/Room_p2-10");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    const std::string stored = StoredMatch();
    // The row tapped was p2-10, but the room created carries the id of the last private row.
    EXPECT_NE(stored.find(R"("roomId":"p2-50")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("isRoomCreator":true)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("winnigAmount":"15.00")"), std::string::npos) << stored;
}

// A zero balance must not stop a practice game, since it has no entry fee.
TEST_F(SelectionTest, PracticeAsksForNothingAndStartsWithThePickedPlayersAndColour) {
    StartWithBalance("0");
    Game().ludoGameName = "online4";  // left from an earlier online choice
    // The online name is passed on purpose: the header and the missing room list must follow from
    // the OFFLINE mode and not from the name.
    Open("online4", GameMode::OFFLINE, false);
    // There is no request to wait for, so the test simply runs two frames before looking.
    app->RunFrames(2);
    EXPECT_EQ(Sent("/getRoomDetails"), 0u);
    EXPECT_EQ(ScreenNode().Find("TopBar/Header")->GetComponent<engine::Text>()->GetText(), "Practice");
    EXPECT_FALSE(ScreenNode().Find("RoomSelection")->ActiveSelf());
    // The button of the current player count is disabled; picking another count enables it again.
    EXPECT_FALSE(
        ScreenNode().Find("PlayerButtons/2 Players")->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 2);
    Tap("PlayerButtons/3 Players");
    Tap("ColorPanel/Red");
    EXPECT_TRUE(ScreenNode().Find("PlayerButtons/2 Players")->GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(ScreenNode().Find("ColorPanel/Red/Tick")->ActiveSelf());
    EXPECT_FALSE(ScreenNode().Find("ColorPanel/Blue/Tick")->ActiveSelf());
    Tap("Play");
    ASSERT_TRUE(RunUntil([&] { return InMatch(); }));
    const std::string stored = StoredMatch();
    EXPECT_NE(stored.find(R"("numberOfPlayers":3)"), std::string::npos) << stored;
    // Red is colour 3, and OFFLINE is game mode 0 in the record.
    EXPECT_NE(stored.find(R"("userChoosenColor":3)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("gameMode":0)"), std::string::npos) << stored;
}

}  // namespace
