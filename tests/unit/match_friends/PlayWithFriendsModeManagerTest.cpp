// The private-room screen: the creator's wait for a connection, the joiner's room list and code pad,
// the room details and their prize, the balance check, and the time-out on a details reply.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "match/friends/PlayWithFriendsModeManager.h"
#include "unit/match_friends/FriendsFixture.h"

namespace friendstest {
namespace {

// The commissions come both as numbers and as a string, and each row has a different one: 20 for
// the public room, 10 and 5 for the private ones. A prize therefore shows which row was used.
constexpr const char* kRoomList =
    R"({"status":true,"result":[{"roomId":"c2-10","isPrivate":"No","commision":20},)"
    R"({"roomId":"pc2-10","isPrivate":"Yes","commision":"10"},{"roomId":"pq2-10","isPrivate":"Yes","commision":5}]})";

// Builds a details reply as an array with one object. The stake is a string and the player count a
// number, and the defaults describe a successful reply for the listed room pc2-10.
std::string Details(const std::string& betValue, int players, const std::string& roomId = "pc2-10",
                    const std::string& success = "1") {
    return R"([{"success":")" + success + R"(","roomId":")" + roomId + R"(","betValue":")" + betValue +
           R"(","players":)" + std::to_string(players) + R"(,"gameMode":"Classic","tableId":"400001"}])";
}

class PlayWithFriends : public FriendsTest {
protected:
    // The match details must be filled in before the screen is shown, since the role decides
    // whether it asks for a room list or waits for the client's connection.
    PlayWithFriendsModeManager& Open(bool creator) {
        links.match.gameMode = GameMode::PlAY_WITH_FRIENDS;
        links.match.isRoomCreator = creator;
        links.match.entryAmount = "10.00";
        ui.ShowScreen(InGameScreens::LoadingScreen);
        ui.ShowScreen(InGameScreens::PlayWithFriends);
        Frames(2);
        EXPECT_TRUE(PlayWithFriendsModeManager::instance);
        return *PlayWithFriendsModeManager::instance;
    }
    // A joiner's screen once the room list came: the code page.
    PlayWithFriendsModeManager& OpenJoinPage(const std::string& roomList = kRoomList) {
        PlayWithFriendsModeManager& screen = Open(false);
        // The count covers every call recorded so far, so a test that opens the page in a loop has
        // to clear the calls between rounds.
        EXPECT_EQ(links.Count("RequestRoomList"), 1u);
        if (links.roomList) links.roomList(RequestType::GetRoomDetails, roomList, true, "");
        Frames(20);  // the lock taken by the page change passes
        return screen;
    }
    // The enum value is the index into the screen's pages. With no screen instance an empty
    // reference is used, and the page counts as not shown.
    bool PageShown(PlayWithFriendsScreens page) const {
        const auto* screen = PlayWithFriendsModeManager::instance;
        const auto& node = screen ? screen->screens[static_cast<size_t>(page)] : engine::Ref<engine::Node>{};
        return node && node->ActiveInHierarchy();
    }
    std::string Code() const {
        const auto* screen = PlayWithFriendsModeManager::instance;
        return screen && screen->OTP ? screen->OTP->GetText() : "<none>";
    }
};

// --- the creator ----------------------------------------------------------------------------------

TEST_F(PlayWithFriends, CreatorSendsAtTheFirstCheckThatFindsTheClientConnected) {
    // Taken before the screen opens, so the 3 seconds expected below are measured from the
    // creator's first check.
    const double start = app.Time().Time();
    Open(true);
    Wait(2.5);  // checks at 0, 1 and 3 s: the client connects between the second and the third
    EXPECT_EQ(links.Count("createPrivateRoom"), 0u);
    links.connected = true;
    Wait(1);
    ASSERT_EQ(links.Count("createPrivateRoom"), 1u);
    // The last recorded time belongs to the create request if nothing was recorded after it. The
    // margin of 0.1 allows for the frames on which the checks fall.
    EXPECT_NEAR(links.times.back() - start, 3.0, 0.1);
    EXPECT_EQ(links.Count("RequestRoomList"), 0u) << "a creator asks for no room list";
    EXPECT_TRUE(Shown(InGameScreens::LoadingScreen));

    // The request went out at about 3 s and some 3.5 s have passed, so ten more seconds go beyond
    // the ten-second limit on a details reply.
    Wait(10);  // the server never answers
    EXPECT_FALSE(Shown(InGameScreens::LoadingScreen));
    EXPECT_TRUE(Script("expect-text Room details not found\npress ok\n")) << out.str();
}

TEST_F(PlayWithFriends, CreatorRebuildsTheClientEveryFifthCheckAndAsksAtTheThirtyFirst) {
    Open(true);
    // The thirty-first check comes at 31*30/2 = 465 s, so 464 s stops just short of it and the
    // message must not be there yet. The 1.5 s added below pass it.
    Wait(464);
    std::vector<double> rebuilt;
    // Rounding removes the small delay between a check's due time and the frame that runs it.
    // Checks 5, 10, 15, 20, 25 and 30 rebuild the client; the fifth falls at 5*4/2 = 10 s.
    for (size_t i = 0; i < links.calls.size(); ++i)
        if (links.calls[i] == "ReConnect") rebuilt.push_back(std::round(links.times[i]));
    // Check k comes k(k-1)/2 seconds after the start.
    EXPECT_EQ(rebuilt, (std::vector<double>{10, 45, 105, 190, 300, 435}));
    EXPECT_TRUE(Script("expect-no-text Unable to connect\n")) << out.str();
    Wait(1.5);
    EXPECT_FALSE(Shown(InGameScreens::LoadingScreen));
    ASSERT_TRUE(Script("expect-text Unable to connect to server please check your internet connection\n"))
        << out.str();
    // The client has to be connected before Yes is pressed, because two frames leave time for the
    // immediate check but not for one a second later.
    links.connected = true;
    ASSERT_TRUE(Script("press yes\nframes 2\n")) << out.str();
    EXPECT_EQ(links.Count("createPrivateRoom"), 1u) << "Yes starts again with a check at once";
}

// --- the joiner -----------------------------------------------------------------------------------

TEST_F(PlayWithFriends, RoomListFailuresLeadBackToTheMenu) {
    // The error text is shown when there is one. A blank reply without an error and a reply whose
    // list is empty each have their own message.
    const struct {
        const char* reply;
        const char* error;
        const char* shown;
    } cases[] = {{"", "Couldn't connect to server", "Couldn't connect to server"},
                 {"", "", "Server response not found"},
                 {R"({"status":"true","result":[]})", "", "Serever response not valid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Without this the calls to leave the table would add up over the rounds, and the count of
        // one would fail in the second.
        links.calls.clear();
        Open(false);
        ASSERT_TRUE(links.roomList);
        links.roomList(RequestType::GetRoomDetails, c.reply, true, c.error);
        Frames(20);
        EXPECT_FALSE(Shown(InGameScreens::LoadingScreen));
        EXPECT_TRUE(Script(std::string("expect-text ") + c.shown + "\npress ok\nframes 2\n")) << out.str();
        EXPECT_EQ(links.Count("WaitAndLeaveTable:LudoMenu"), 1u);
        // The next round must open a new screen with its own room list request, so the old one is
        // destroyed and given two frames to go.
        ui.DestroyAllScreen();
        Frames(2);
    }
}

TEST_F(PlayWithFriends, PadKeepsTenDigitsAndTheBackDigitRemovesOne) {
    OpenJoinPage();
    ASSERT_TRUE(PageShown(PlayWithFriendsScreens::JoinRoom));
    std::string lines;
    // Eleven digits are pressed. The eleventh, a second 1, is dropped, and the code stays at
    // 1234567890 rather than shifting.
    for (char digit : std::string("12345678901")) lines += std::string("press digit_") + digit + "\n";
    ASSERT_TRUE(Script(lines)) << out.str();
    EXPECT_EQ(Code(), "1234567890");
    ASSERT_TRUE(Script("press digit_back\n")) << out.str();
    EXPECT_EQ(Code(), "123456789");
}

TEST_F(PlayWithFriends, SubmitAsksForACodeThenWaitsTenSecondsForTheDetails) {
    OpenJoinPage();
    ASSERT_TRUE(Script("press submit_room_code\nexpect-text Please enter room code\npress ok\nwait 0.6\n"))
        << out.str();
    // Count compares whole entries, so this looks for a details request made with an empty code.
    EXPECT_EQ(links.Count("getPrivateRoomDetails:"), 0u);
    ASSERT_TRUE(Script("press digit_4\npress digit_2\npress submit_room_code\n")) << out.str();
    EXPECT_EQ(links.Count("getPrivateRoomDetails:42"), 1u);
    EXPECT_TRUE(Shown(InGameScreens::LoadingScreen));
    // The two waits bracket the limit: at 9.8 s the loading screen is still up, and at 10.1 s it
    // is gone.
    Wait(9.8);
    EXPECT_TRUE(Shown(InGameScreens::LoadingScreen));
    Wait(0.3);
    EXPECT_FALSE(Shown(InGameScreens::LoadingScreen));
    EXPECT_TRUE(Script("wait 0.6\nexpect-text Room details not found\npress ok\nwait 0.6\n")) << out.str();
    EXPECT_TRUE(PageShown(PlayWithFriendsScreens::JoinRoom));

    // A reply that came in time ends the wait.
    ASSERT_TRUE(Script("press submit_room_code\n")) << out.str();
    PlayWithFriendsModeManager::instance->OnRoomDataFound(Details("10", 2));
    Wait(11);
    // The one expected line comes from the first request. A timer still running after the second
    // request's reply would have added another during the 11 s wait.
    size_t timeOuts = 0;
    for (const auto& line : log.Lines()) timeOuts += line.find("no room details within") != std::string::npos;
    EXPECT_EQ(timeOuts, 1u);
    EXPECT_TRUE(PageShown(PlayWithFriendsScreens::RoomDetails));
}

TEST_F(PlayWithFriends, RoomDetailsPriceThePrizeWithTheRoomsOwnCommission) {
    // The prize is the whole-rupee entry times the players, less the commission. For 10.50 and two
    // players the entry is 10, the pot 20, and 10 percent off leaves 18.00; 5 percent leaves 19.00
    // and 20 percent 16.00.
    const struct {
        const char* title;
        const char* roomList;  // null: the room list never came
        std::string details;
        int entry;
        const char* winning;
    } cases[] = {
        {"entry cut to whole rupees", kRoomList, Details("10.50", 2), 10, "18.00"},
        {"four players", kRoomList, Details("50", 4), 50, "180.00"},
        {"another private room's commission", kRoomList, Details("10", 2, "pq2-10"), 10, "19.00"},
        {"an unlisted room takes the last private row's", kRoomList, Details("10", 2, "zz"), 10, "19.00"},
        {"without the list, the set-up screen's commission", nullptr, Details("10", 2), 10, "16.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set again in each round because the screen can write a room's commission back through
        // the links. The last case, which has no list, needs 0.2 here to reach 16.00.
        links.commisionFriend = 0.2;
        PlayWithFriendsModeManager& screen = Open(false);
        if (c.roomList) links.roomList(RequestType::GetRoomDetails, c.roomList, true, "");
        screen.OnRoomDataFound(c.details);
        EXPECT_EQ(screen.entryAmount, c.entry);
        EXPECT_EQ(links.match.winnigAmount, c.winning);
        EXPECT_DOUBLE_EQ(links.commisionFriend, screen.commission);
        EXPECT_TRUE(PageShown(PlayWithFriendsScreens::RoomDetails));
        EXPECT_EQ(screen.roomCode, "400001");
        EXPECT_EQ(links.Count("SetTableId:400001"), 1u);
        links.calls.clear();
        ui.DestroyAllScreen();
        Frames(2);
    }
}

TEST_F(PlayWithFriends, AFailedDetailsReplyKeepsThePage) {
    PlayWithFriendsModeManager& screen = OpenJoinPage();
    // A reply marked unsuccessful, an empty array and text that is not valid JSON must all end the
    // same way: a message, the code page still shown, and no table id set.
    for (const std::string& reply :
         {Details("10", 2, "pc2-10", "0"), std::string("[]"), std::string("{broken")}) {
        screen.OnRoomDataFound(reply);
        EXPECT_TRUE(Script("wait 0.6\nexpect-text Room details not found\npress ok\nwait 0.6\n"))
            << reply << out.str();
        EXPECT_TRUE(PageShown(PlayWithFriendsScreens::JoinRoom));
        EXPECT_EQ(links.Count("SetTableId:400001"), 0u);
    }
}

TEST_F(PlayWithFriends, TheBalanceMustCoverTheWholeRupeeEntry) {
    // The stake of 10.75 counts as 10, so a balance of 10 is enough and 9.99 is not. A balance
    // that is empty or not a number refuses the join as well.
    const struct {
        const char* coins;
        bool joins;
    } cases[] = {{"9.99", false}, {"10", true}, {"10.00", true}, {"", false}, {"lots", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        links.coins = c.coins;
        PlayWithFriendsModeManager& screen = OpenJoinPage();
        screen.OnRoomDataFound(Details("10.75", 2));
        // Lets the lock taken by the change to the details page run out, or the press on the play
        // button could be ignored.
        Frames(20);
        ASSERT_TRUE(Script("press play_details\n")) << out.str();
        // Both outcomes are checked on the request and on the screen: a refused join sends nothing
        // and does not show the searching screen.
        EXPECT_EQ(links.Count("joinPrivateRoom:400001"), c.joins ? 1u : 0u);
        EXPECT_EQ(Shown(InGameScreens::SearchingScreen), c.joins);
        if (!c.joins)
            EXPECT_TRUE(Script(
                "expect-text You dont have sufficient balance to play, please recharge your account.\n"))
                << out.str();
        links.calls.clear();
        ui.DestroyAllScreen();
        Frames(2);
    }
}

TEST_F(PlayWithFriends, BackGoesFromTheDetailsToTheCodePageThenLeaves) {
    PlayWithFriendsModeManager& screen = OpenJoinPage();
    screen.OnRoomDataFound(Details("10", 2));
    Frames(20);
    screen.OnClickOnBackKey();  // what the back key calls while this screen is on top
    Frames(2);
    EXPECT_TRUE(PageShown(PlayWithFriendsScreens::JoinRoom));
    EXPECT_EQ(links.Count("WaitAndLeaveTable:LudoMenu"), 0u);
    // The page change caused by the first back takes the lock again, so it has to pass before the
    // second back is pressed.
    Frames(20);
    ASSERT_TRUE(Script("press back\nframes 2\n")) << out.str();
    EXPECT_EQ(links.Count("WaitAndLeaveTable:LudoMenu"), 1u);
}

}  // namespace
}  // namespace friendstest
