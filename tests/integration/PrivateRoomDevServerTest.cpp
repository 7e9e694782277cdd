// Private rooms against the dev server, as a player taps through them: a creator opens a room, shares
// it and a stand-in fills it; a creator whose connection is refused at first; a joiner types a code;
// the open-rooms list with its filters, a join request and approvals pushed by the server; and a
// join request pushed to a creator. Pictures of the pages and the list go to private-room-screens/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GlobalGameManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "match/board/InGameManager.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/friends/pendingprivatematchplayer.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "match/waiting/SearchingScreenManager.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// Null while the friends scene isn't loaded, so the helpers below test it before use. Tests that
// go through it directly first wait for one of its pages to show.
PlayWithFriendsModeManager* Friends() { return PlayWithFriendsModeManager::instance; }
SocketController* Client() { return SocketController::instance; }

// Usable as a RunUntil condition from the first tap on: before the manager exists it answers false
// instead of failing.
bool PageShown(PlayWithFriendsScreens page) {
    // The conditional yields a temporary, and binding it to a const reference keeps the node held
    // until the function returns.
    const auto& node =
        Friends() ? Friends()->screens[static_cast<size_t>(page)] : engine::Ref<engine::Node>{};
    // Activity is taken through the hierarchy, so a page switched on under a hidden parent doesn't
    // count as shown.
    return node && node->ActiveInHierarchy();
}

// Returns a bracketed marker when the manager, the node or its text is absent, so a failed
// EXPECT_EQ names what was missing. The page itself must be present in screens; the path is looked
// up below it.
std::string PageText(PlayWithFriendsScreens page, const std::string& path) {
    if (!Friends()) return "<no private-room screen>";
    engine::Node* node = Friends()->screens[static_cast<size_t>(page)]->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no " + path + ">";
}

// With no UI manager every screen counts as inactive, so an EXPECT_FALSE on it also holds then.
bool ScreenActive(InGameScreens screen) {
    return InGameUiManager::instance && InGameUiManager::instance->IsScreenActive(screen);
}

// What the match server received from the phone's current connection, one "event text" a line.
std::vector<std::string> Sent(const DevServerProcess& server, const OnlinePhone& phone) {
    // No client means no connection to ask about, and the answer is an empty list. Because the
    // lookup goes by socket_id, messages sent under an earlier socket id are not in the result.
    if (!Client()) return {};
    return DevServerHooks(server).Received(phone.UserId(), Client()->socket_id);
}

// Keeps the server's order, so element 0 is the first such message from this connection. Check the
// size or call UntilSent before indexing, since no match gives an empty list.
std::vector<std::string> SentOf(const DevServerProcess& server, const OnlinePhone& phone,
                                const std::string& event) {
    std::vector<std::string> lines;
    // The added space makes the whole event name match: "joinPrivateRoom" finds "joinPrivateRoom
    // {...}" but not a longer event name that begins the same way.
    for (const auto& line : Sent(server, phone))
        if (line.starts_with(event + " ")) lines.push_back(line);
    return lines;
}

// Polls the server at most every 0.2 s until it has `count` messages `event` from the phone.
bool UntilSent(OnlinePhone& phone, const DevServerProcess& server, const std::string& event, size_t count = 1,
               double seconds = 10) {
    // Starting at the present moment lets the first call look at once instead of after 0.2 s.
    auto nextLook = std::chrono::steady_clock::now();
    return phone.RunUntil(
        [&] {
            // RunUntil evaluates this condition over and over while the phone runs. The time gate
            // keeps most of those calls from becoming a request to the server.
            if (std::chrono::steady_clock::now() < nextLook) return false;
            // Set before the request goes out, so the 0.2 s runs from the start of one look to the
            // start of the next.
            nextLook = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            // At least, not exactly: a duplicate message passes here. A test that forbids
            // duplicates compares the size of SentOf itself.
            return SentOf(server, phone, event).size() >= count;
        },
        seconds);
}

// Needed before Shoot can save a picture. The tests that take pictures call it after seeding and
// before the first tap; the others leave the renderer alone.
void UseOffscreenRenderer(OnlinePhone& phone) {
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
}

void Shoot(OnlinePhone& phone, const std::string& name) {
    // Relative to the working directory of the test run. A directory that already exists is no
    // error, so each picture can ask for it.
    std::filesystem::create_directories("private-room-screens");
    std::string error;
    // An EXPECT, so a picture that can't be written fails the test but the remaining steps still
    // run.
    EXPECT_TRUE(phone.App().GetRenderer().SaveScreenshot("private-room-screens/" + name + ".png", error))
        << error;
}

// From the home screen to the friends set-up screen, as the player taps.
bool OpenFriendsSetUp(OnlinePhone& phone) {
    // The chain stops at the first step that fails and returns false; callers then print the
    // phone's output, which shows how far it came.
    return phone.WaitForHome() && phone.Run("wait 0.6\npress play_with_friends2\nuntil \"Players : \" 10\n");
}

// A creator taps the two-player private table and waits for the room's code page.
bool CreateRoom(OnlinePhone& phone, double seconds = 15) {
    // The node is named after the table it stands for: two players, entry 10, as the later
    // joinPrivateRoom message confirms. A caller that expects delays can pass a longer limit.
    return OpenFriendsSetUp(phone) && phone.Run("tap Room_pc2-10\n") &&
           phone.RunUntil([] { return PageShown(PlayWithFriendsScreens::RoomCode); }, seconds);
}

// A joiner taps JOIN ROOM on the set-up screen and waits for the code page.
bool OpenJoinPage(OnlinePhone& phone) {
    // JoinRoom is where a joiner types a code; RoomCode, used by CreateRoom, is where a creator
    // reads one.
    return OpenFriendsSetUp(phone) && phone.Run("press join_room\n") &&
           phone.RunUntil([] { return PageShown(PlayWithFriendsScreens::JoinRoom); }, 10);
}

// Turns a code into one press per digit: "42" gives "press digit_4" and "press digit_2" on two
// lines. An empty code gives an empty script.
std::string TypeCode(const std::string& code) {
    std::string lines;
    // The literal is made a std::string first, because adding a char to a plain literal would move
    // the pointer instead of appending the digit.
    for (char digit : code) lines += std::string("press digit_") + digit + "\n";
    return lines;
}

// Each press takes off one digit, so the count has to match what the field holds for it to end up
// empty. BackDigits(3) clears a typed "999".
std::string BackDigits(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "press digit_back\n";
    return lines;
}

// Gives a marker instead of an empty string when the field is absent, so a check for an emptied
// field can't pass merely because the page is gone.
std::string RoomCodeField() { return Friends() && Friends()->OTP ? Friends()->OTP->GetText() : "<no field>"; }

// Opens a room through the server's test hook, without a phone, so a joiner has something to find.
// The reply carries the "tableId" that serves as the room's code; the creator counts as its first
// waiting player.
nlohmann::json OpenRoom(const DevServerProcess& server, const std::string& roomId, int players,
                        const std::string& creator) {
    return DevServerHooks(server).Post("private-room",
                                       {{"roomId", roomId}, {"players", players}, {"name", creator}});
}

// --- the creator --------------------------------------------------------------------------------------

TEST(PrivateRoomCreator, OpensSharesAndFillsTheRoom) {
    DevServerProcess server({"--private-wait", "120"});
    // Checked before the phone is made, since everything after it talks to this server. Every test
    // here starts its own server and uses its own phone number, so no rooms or messages carry
    // over.
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500071");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    // Returns once the code page is up, which is why the creation message can be read next without
    // polling.
    ASSERT_TRUE(CreateRoom(phone)) << phone.Output();

    const auto created = SentOf(server, phone, "createPrivateRoom");
    // Asserted because element 0 is read next; it also rules out a second creation from the one
    // tap. The comparison covers the entire line, so field order and numbers sent as strings
    // matter too.
    ASSERT_EQ(created.size(), 1u);
    // The set-up screen names the last private room of its list; the server prices the room by entry.
    EXPECT_EQ(created[0], R"(createPrivateRoom {"players":"2","gameMode":"Classic","betValue":"10.00",)"
                          R"("roomId":"pq4-50","isFree":"No","playerType":"Real"})");
    // Copied now, while the page is up: the manager may be gone once the waiting screen has
    // replaced this one.
    const std::string code = Friends()->roomCode;
    ASSERT_FALSE(code.empty());
    // One code has to agree in four places: the manager, the page, the global manager and the
    // client's TABLE_ID.
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomCode, "RoomCode/Text"), code);
    // The page shows the entry as "10", while the message above carries the same amount as
    // "10.00".
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomCode, "Entry/Text"), "10");
    EXPECT_EQ(GlobalGameManager::instance->roomCode, code);
    EXPECT_EQ(Client()->TABLE_ID, code);
    // A condition that stays false makes RunUntil run its full 0.6 s, giving the page time to draw
    // before the picture. Its false result is expected and therefore ignored.
    phone.RunUntil([] { return false; }, 0.6);
    Shoot(phone, "room-code-page");

    ASSERT_TRUE(phone.Run("press share_room_code\nwait 0.6\n")) << phone.Output();
    EXPECT_NE(phone.Output().find(code), std::string::npos) << "the share text carries the code";

    ASSERT_TRUE(phone.Run("press play_room_code\nexpect-text Searching...\n")) << phone.Output();
    // Waits for the message to arrive, so element 0 exists on the next line.
    ASSERT_TRUE(UntilSent(phone, server, "joinPrivateRoom")) << phone.Output();
    // Unlike the creation message, this one names the tapped room, "pc2-10", and gives the value
    // as "10". The table is identified by the code, so creator and joiners meet in the same room.
    EXPECT_EQ(SentOf(server, phone, "joinPrivateRoom")[0],
              R"(joinPrivateRoom {"userId":")" + phone.UserId() +
                  R"(","roomId":"pc2-10","players":"2","color":"Blue","type":"Real","gameMode":"Classic",)"
                  R"("value":"10","tableId":")" +
                  code + R"(","isFree":"No","playerType":"Real"})");

    // Fills the second of two seats through the hook, which completes the table. A "userId" in the
    // reply tells that the seat was really taken.
    const auto seated = DevServerHooks(server).Post("seat", {{"tableId", code}, {"name", "Asha"}});
    ASSERT_TRUE(seated.contains("userId")) << seated.dump();
    EXPECT_TRUE(phone.RunUntil(
        [] {
            // Both must hold: the searching screen has gone and the client is in a running game.
            // Either alone could be true for a moment during the change of screens. The client is
            // tested for null because this runs throughout that change.
            return !SearchingScreenManager::instance && Client() &&
                   Client()->socketState == SocketState::Game_Running;
        },
        15))
        << phone.Output();
}

TEST(PrivateRoomCreator, CreatesTheRoomAtTheFirstCheckThatFindsTheClientConnected) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500072");
    ASSERT_TRUE(phone.Seeded());
    // The set-up screen is reached before connections are refused, so the refusal falls on the
    // creation of the room and not on the way to it.
    ASSERT_TRUE(OpenFriendsSetUp(phone)) << phone.Output();
    // A reply without "status" counts as a failure through the default of false.
    ASSERT_TRUE(DevServerHooks(server).Post("refuse", {{"seconds", 5}}).value("status", false));
    ASSERT_TRUE(phone.Run("tap Room_pc2-10\n")) << phone.Output();
    // The limit is well above the 5 s of refusal, leaving room for the client's later checks to
    // find the connection back.
    ASSERT_TRUE(phone.RunUntil([] { return PageShown(PlayWithFriendsScreens::RoomCode); }, 30))
        << phone.Output();
    // Repeated checks while disconnected must not pile up into several rooms: a single tap ends in
    // a single creation message.
    EXPECT_EQ(SentOf(server, phone, "createPrivateRoom").size(), 1u);
    // The loading screen shown during the retries has to be gone once the code page is up.
    EXPECT_FALSE(ScreenActive(InGameScreens::LoadingScreen));
}

// A join request pushed to the creator in the waiting room asks for an answer; Reject sends nothing.
// One for another table asks nothing.
TEST(PrivateRoomCreator, PushedJoinRequestForItsTableAsksAndRejectSendsNothing) {
    DevServerProcess server({"--private-wait", "120"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500073");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(CreateRoom(phone)) << phone.Output();
    ASSERT_TRUE(phone.Run("press play_room_code\nexpect-text Searching...\n")) << phone.Output();
    ASSERT_TRUE(UntilSent(phone, server, "joinPrivateRoom")) << phone.Output();
    const std::string code = Friends() ? Friends()->roomCode : Client()->TABLE_ID;
    const std::string table = Client()->TABLE_ID;
    DevServerHooks hooks(server);
    // Sends the event as if another player's phone had caused it. The table id goes out as a
    // number here, so the string passed in must be numeric.
    auto push = [&](const std::string& tableId, const std::string& name) {
        return hooks.Post("push", {{"userId", phone.UserId()},
                                   {"event", "receiveJoinRequest"},
                                   {"args",
                                    {{{"tableIdTOJoin", std::stoll(tableId)},
                                      {"senderUserName", name},
                                      {"senderSocketId", "someone-else"}}}}});
    };
    // Any id but the creator's own will do; adding one, such as 1234 to 1235, guarantees that it
    // differs.
    push(std::to_string(std::stoll(table) + 1), "Stranger");
    // Silence can be judged only after the push has had time to arrive, hence the second of
    // waiting.
    ASSERT_TRUE(phone.Run("wait 1\nexpect-no-text Stranger\n")) << phone.Output();
    // The same push with the right table does bring up the question, which shows that the silence
    // before came from the table id.
    push(table, "Ravi");
    // The last second of waiting gives an answer sent by mistake the time to reach the server
    // before the list of messages is read.
    ASSERT_TRUE(
        phone.Run("until \"Ravi want to join your table\" 5\nexpect-text Accept\npress no\nwait 0.6\n"
                  "expect-no-text Ravi\nwait 1\n"))
        << phone.Output();
    EXPECT_TRUE(SentOf(server, phone, "approveJoinRequest").empty());
    EXPECT_TRUE(SearchingScreenManager::instance) << "the waiting room stays";
}

// --- the joiner ---------------------------------------------------------------------------------------

TEST(PrivateRoomJoiner, TypesACodeSeesTheRoomAndIsRefusedWithTooLittleBalance) {
    DevServerProcess server({"--private-wait", "120"});
    ASSERT_TRUE(server.Running()) << server.Log();
    // Opened before the phone starts, so the code exists by the time the joiner types it.
    const auto room = OpenRoom(server, "pc2-10", 2, "Asha");
    ASSERT_TRUE(room.contains("tableId")) << room.dump();
    const std::string code = room["tableId"].get<std::string>();
    OnlinePhone phone(server, "9876500074");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    ASSERT_TRUE(OpenJoinPage(phone)) << phone.Output();

    // Eleven presses, one more than the field takes. The first ten must stay as typed.
    ASSERT_TRUE(phone.Run(TypeCode("12345678901"))) << phone.Output();
    EXPECT_EQ(RoomCodeField(), "1234567890") << "the 11th digit is ignored";
    phone.RunUntil([] { return false; }, 0.6);
    Shoot(phone, "join-room-page");
    ASSERT_TRUE(phone.Run(BackDigits(10))) << phone.Output();
    EXPECT_EQ(RoomCodeField(), "");

    // With the field empty, the request for a code is expected within 3 s. Closing the message
    // matters, since the next presses are meant for the page beneath.
    ASSERT_TRUE(phone.Run("press submit_room_code\nuntil \"Please enter room code\" 3\npress ok\nwait 0.6\n"))
        << phone.Output();
    // A code that no room has. The field still holds the three digits afterwards, which is why the
    // next script begins by taking them back.
    ASSERT_TRUE(phone.Run(TypeCode("999") + "press submit_room_code\nuntil \"Room details not found\" 5\n"
                                            "press ok\nwait 0.6\n"))
        << phone.Output();
    EXPECT_TRUE(PageShown(PlayWithFriendsScreens::JoinRoom)) << "the page stays";

    ASSERT_TRUE(phone.Run(BackDigits(3) + TypeCode(code) + "press submit_room_code\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return PageShown(PlayWithFriendsScreens::RoomDetails); }, 10))
        << phone.Output();
    // Two entries of 10 less the commission of 0.1: 2 x 10 x 0.9 = 18.
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomDetails, "Winning/Text"), "18.00");
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomDetails, "Entry/Text"), "10");
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomDetails, "Coin/Text"), "100");
    EXPECT_EQ(GlobalGameManager::instance->GetMatchDetails().numberOfPlayers, 2);
    EXPECT_DOUBLE_EQ(Friends()->commission, 0.1);
    phone.RunUntil([] { return false; }, 0.6);
    Shoot(phone, "room-details-page");

    // One hundredth below the entry of 10, set in the client's own copy. It tests the smallest
    // shortfall without touching the balance on the server.
    GlobalGameManager::instance->GetPlayerPersonalDetails().coins = "9.99";
    ASSERT_TRUE(
        phone.Run("wait 0.6\npress play_details\n"
                  "until \"You dont have sufficient balance to play, please recharge your account.\" 3\n"
                  "press ok\nwait 1\n"))
        << phone.Output();
    // The shortfall is caught on the phone, before a join request goes out.
    EXPECT_TRUE(SentOf(server, phone, "joinPrivateRoom").empty());
    EXPECT_TRUE(PageShown(PlayWithFriendsScreens::RoomDetails));
}

// --- the open-rooms list ------------------------------------------------------------------------------

struct OpenRooms {
    // Both members are table ids, not room names like "pc4-10". They stay empty if the server's
    // reply had no "tableId".
    std::string tenRupees;    // four seats, Asha and Bala waiting
    std::string fiftyRupees;  // two seats, Chitra waiting
};

// Gives two rooms but three waiting players, and so three rows in the list. The fifty-rupee room
// is opened first, which the list tests rely on for the order they expect.
OpenRooms SeedOpenRooms(const DevServerProcess& server) {
    OpenRooms rooms;
    rooms.fiftyRupees = OpenRoom(server, "pc2-50", 2, "Chitra").value("tableId", "");
    rooms.tenRupees = OpenRoom(server, "pc4-10", 4, "Asha").value("tableId", "");
    DevServerHooks(server).Post("seat", {{"tableId", rooms.tenRupees}, {"name", "Bala"}});
    return rooms;
}

// Reads the names from the rows on screen, top to bottom. A missing list gives an empty result, so
// it can be polled before the list opens.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    const auto* list =
        InGameUiManager::instance ? InGameUiManager::instance->canvas->Find("Layer3/pending") : nullptr;
    const engine::Node* rows = list ? list->Find("List/Viewport/Content") : nullptr;
    if (!rows) return names;
    for (const auto& row : rows->Children()) {
        // A row marked for destruction can still be among the children. Counting it would mix the
        // rows of the previous filter with the new ones.
        if (row->IsMarkedForDestroy()) continue;
        const engine::Node* name = row->Find("no");
        // A row without that node still adds an entry, so the number of names stays the number of
        // rows.
        names.push_back(name ? name->GetComponent<engine::Text>()->GetText() : "?");
    }
    return names;
}

using Names = std::vector<std::string>;

// Waits for exactly the three players of SeedOpenRooms, which must have run first. Seeding more or
// fewer means changing this number as well.
bool OpenTheList(OnlinePhone& phone) {
    return phone.WaitForHome() && phone.Run("wait 0.6\npress Request\n") &&
           phone.RunUntil([] { return ListedNames().size() == 3; }, 15);
}

TEST(PrivateRoomList, ListsEveryWaitingPlayerAndFiltersFromTheWholeList) {
    DevServerProcess server({"--private-wait", "120"});
    ASSERT_TRUE(server.Running()) << server.Log();
    SeedOpenRooms(server);
    OnlinePhone phone(server, "9876500075");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    ASSERT_TRUE(OpenTheList(phone)) << phone.Output();
    EXPECT_EQ(ListedNames(), (Names{"Chitra", "Asha", "Bala"}));
    EXPECT_FALSE(ScreenActive(InGameScreens::LoadingScreen));
    EXPECT_TRUE(ScreenActive(InGameScreens::PlayWithFriends)) << "under the list";
    // The prizes follow from entry, seats and the commission of a tenth: 2 x 50 x 0.9 = 90 and 4 x
    // 10 x 0.9 = 36.
    ASSERT_TRUE(phone.Run("expect-text 50\nexpect-text 90\nexpect-text 36\n")) << phone.Output();
    Shoot(phone, "open-rooms-list");

    ASSERT_TRUE(phone.Run("press 2p\nframes 2\n")) << phone.Output();
    EXPECT_EQ(ListedNames(), (Names{"Chitra"}));
    // Pressed while the two-player filter has left one row. All three coming back shows that
    // sorting starts from the full list and not from what was on screen.
    ASSERT_TRUE(phone.Run("press lth\nframes 2\n")) << phone.Output();
    EXPECT_EQ(ListedNames(), (Names{"Asha", "Bala", "Chitra"})) << "all rooms, cheapest first";
    // The two players at the same price keep their order in both directions.
    ASSERT_TRUE(phone.Run("press htl\nframes 2\n")) << phone.Output();
    EXPECT_EQ(ListedNames(), (Names{"Chitra", "Asha", "Bala"}));
    ASSERT_TRUE(phone.Run("press 4p\nframes 2\n")) << phone.Output();
    EXPECT_EQ(ListedNames(), (Names{"Asha", "Bala"}));
}

// A tapped row asks that player; approvals for another table do nothing, the one for the asked table
// opens the room's details.
TEST(PrivateRoomList, ARequestedRoomOpensOnItsApprovalOnly) {
    DevServerProcess server({"--private-wait", "120"});
    ASSERT_TRUE(server.Running()) << server.Log();
    const OpenRooms rooms = SeedOpenRooms(server);
    OnlinePhone phone(server, "9876500076");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(OpenTheList(phone)) << phone.Output();

    // Each row's button carries its table id, so the test can pick the room whatever its position
    // in the list.
    ASSERT_TRUE(phone.Run("press request_" + rooms.fiftyRupees + "\nexpect-text Connecting\n"))
        << phone.Output();
    ASSERT_TRUE(UntilSent(phone, server, "sendJoinRequest")) << phone.Output();
    const auto request = SentOf(server, phone, "sendJoinRequest")[0];
    // No quote before the id, so it must be sent as a number. The comma after it keeps a longer id
    // with the same beginning from matching.
    EXPECT_NE(request.find(R"("tableIdTOJoin":)" + rooms.fiftyRupees + ","), std::string::npos) << request;
    EXPECT_NE(request.find(R"("senderUserId":)" + phone.UserId() + ","), std::string::npos) << request;
    // A second press on the same row tells the player to wait.
    ASSERT_TRUE(phone.Run("press request_" + rooms.fiftyRupees +
                          "\nuntil \"Please wait for the players\" 2\n"
                          "press message_box_ok\nframes 2\n"))
        << phone.Output();

    DevServerHooks hooks(server);
    auto approve = [&](const std::string& tableId) {
        hooks.Post("push", {{"userId", phone.UserId()},
                            {"event", "approveJoinRequest"},
                            {"args", {{{"tableId", tableId}}}}});
    };
    approve(rooms.tenRupees);  // asked nobody there
    // Gives the approval time to arrive; the two checks after it would pass trivially if they ran
    // at once.
    ASSERT_TRUE(phone.Run("wait 1.5\n")) << phone.Output();
    EXPECT_TRUE(ScreenActive(InGameScreens::pending));
    EXPECT_TRUE(SentOf(server, phone, "getPrivateRoomDetails").empty());

    // The same event with the asked table's id now opens the details, so the earlier approval was
    // ignored for its id and not lost on the way.
    approve(rooms.fiftyRupees);
    ASSERT_TRUE(phone.RunUntil([] { return PageShown(PlayWithFriendsScreens::RoomDetails); }, 10))
        << phone.Output();
    EXPECT_FALSE(ScreenActive(InGameScreens::pending));
    EXPECT_EQ(PageText(PlayWithFriendsScreens::RoomDetails, "Winning/Text"), "90.00");
    // From here on the path is that of a joiner who typed a code: play on the details page leads
    // to the waiting room and sends joinPrivateRoom.
    ASSERT_TRUE(phone.Run("wait 0.6\npress play_details\nexpect-text Searching...\n")) << phone.Output();
    EXPECT_TRUE(UntilSent(phone, server, "joinPrivateRoom")) << phone.Output();
}

// --- outside friends mode -----------------------------------------------------------------------------

TEST(PrivateRoomOutsideFriendsMode, PushedApprovalsAndRequestsChangeNothingAtAnOnlineTable) {
    DevServerProcess server({"--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500077");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    // The approval names the very table the phone sits at. A wrong id therefore can't be the
    // reason it is ignored; what remains is the mode.
    const std::string table = Client()->TABLE_ID;
    DevServerHooks hooks(server);
    hooks.Post(
        "push",
        {{"userId", phone.UserId()}, {"event", "approveJoinRequest"}, {"args", {{{"tableId", table}}}}});
    hooks.Post("push",
               {{"userId", phone.UserId()},
                {"event", "receiveJoinRequest"},
                {"args", {{{"tableIdTOJoin", 1}, {"senderUserName", "Ravi"}, {"senderSocketId", "x"}}}}});
    // After both pushes have had time to arrive, the player must still be waiting for opponents,
    // with no question, loading screen or change of screen.
    ASSERT_TRUE(phone.Run("wait 1.5\nexpect-no-text Ravi\nexpect-text Searching...\n")) << phone.Output();
    EXPECT_FALSE(ScreenActive(InGameScreens::LoadingScreen));
    EXPECT_FALSE(ScreenActive(InGameScreens::JoinRequest_msg));
    EXPECT_TRUE(SearchingScreenManager::instance);
}

}  // namespace
