// The menu's resume probe against the dev server: the online counts reach the waiting room, a running
// table left stored by an earlier run is offered and resumed or forfeited, an unknown table is dropped
// in silence, a guest only counts, and a dropped probe asks again without asking the player twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/links/LiveResumeProbeLinks.h"
#include "core/records/MatchDetails.h"
#include "core/state/GlobalGameManager.h"
#include "engine/render/SdlRenderer.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"
#include "match/resume/CheckPreviousGameStatus.h"
#include "match/waiting/SearchingScreenManager.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;
using Lines = std::vector<std::string>;

// The scripts compare this text with what is on screen, so its wording has to match the app's
// prompt letter for letter, odd grammar included.
constexpr const char* kOffer = "Previous match is not ended yet, do you wants to continue from last match?";
// A received message is listed as the event name, a space and its argument as JSON. Tests compare
// whole lists against this line, so one extra message from the probe fails them.
constexpr const char* kCountLine = R"(onlinePlayerCount "")";

// Read afresh on each call because the instance goes away once the probe has finished; the tests
// take a null here as the sign that it is done.
CheckPreviousGameStatus* Probe() { return CheckPreviousGameStatus::instance; }

bool ProbeConnected() { return Probe() && Probe()->socketManager && Probe()->socketManager->IsConnected(); }

// Gives an empty string while disconnected, so a caller looking for a new id must also check
// ProbeConnected, or the gap between two connections would pass for a new socket.
std::string ProbeSocketId() { return ProbeConnected() ? Probe()->socketManager->Id() : ""; }

// Matches from the start of the line only, so an event name alone finds the message whatever its
// argument: "userReconnect" matches "userReconnect {...}".
bool Has(const Lines& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with(start); });
}

std::string Join(const Lines& lines) {
    std::string joined;
    for (const auto& line : lines) joined += line + "\n";
    return joined;
}

// The home screen with the stored player; the balance is whatever the server holds by then.
bool AtHome(OnlinePhone& phone) { return phone.Run("realtime on\nuntil \"Stored Name\" 10\n"); }

// From the home screen to the waiting room of the cheapest two-player table, as a player taps.
bool SitAtTwoPlayerTable(OnlinePhone& phone) {
    // Each until holds the script back until the next screen has its content; the room can only be
    // tapped once the list showing player counts has arrived.
    return phone.Run(
        "wait 0.6\npress online2\nuntil \"Players : \" 10\ntap Room_c2-10\nuntil \"RANDOM MULTIPLAYER\" "
        "10\n");
}

bool OfferShown(OnlinePhone& phone) { return phone.Run("expect-text \"" + std::string(kOffer) + "\"\n"); }

// A resumed match counts as running only when the socket state and the board agree. Both instances
// are tested before use, since the menu can be up with no match objects at all.
bool Running() {
    return SocketController::instance &&
           SocketController::instance->socketState == SocketState::Game_Running && InGameManager::instance &&
           InGameManager::instance->isBoardInitialised;
}

// The table the dev server lists under that id; null when there is none.
nlohmann::json Table(const DevServerProcess& server, const std::string& tableId) {
    const auto reply = DevServerHooks(server).Get("tables");
    // A reply of another shape falls through to null instead of throwing inside the loop.
    if (reply.is_object() && reply.contains("tables"))
        for (const auto& table : reply["tables"])
            if (table.value("tableId", "") == tableId) return table;
    // This becomes a JSON null, on which value() throws, so callers either check is_object first,
    // as Seated does, or ask only for a table the server has just named.
    return nullptr;
}

// Being listed is not enough: the player's status must be "Active". A missing table, an unlisted
// player and one listed with another status all give false, so tests check for true before the
// forfeit to make the later false mean something.
bool Seated(const DevServerProcess& server, const std::string& tableId, const std::string& userId) {
    const auto table = Table(server, tableId);
    if (!table.is_object()) return false;
    for (const auto& player : table["players"])
        if (player.value("userId", "") == userId) return player.value("status", "") == "Active";
    return false;
}

// Reads the preferences database from outside the app through the sqlite3 command line tool, which
// must be on the path. A failed command gives an empty string, and so does a missing key.
std::string StoredMatchRecord(const std::string& dataDir) {
    const std::string out = dataDir + "/stored-match";
    const std::string command = "sqlite3 '" + dataDir +
                                "/prefs.sqlite3' \"SELECT value FROM prefs WHERE key='MatchDetails'\" >'" +
                                out + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(out);
    // Stream buffer iterators keep whitespace, so the text still ends with the newline sqlite3
    // prints; search in it rather than compare it whole.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stores the match record an online match at that table would have left.
void StoreTable(const std::string& dataDir, const std::string& tableId) {
    // Room, player count and mode describe the same c4-10 table that RunningTable seats the player
    // at, so the record and the server agree.
    MatchDetails match;
    match.roomId = "c4-10";
    match.tableId = tableId;
    match.numberOfPlayers = 4;
    match.gameMode = GameMode::ONLINE;
    const std::string sql = dataDir + "/store-match.sql";
    // The stream is a temporary, destroyed at the end of this statement, which flushes and closes
    // the file before sqlite3 reads it. The text goes between single SQL quotes unchanged, so it
    // must contain none itself.
    std::ofstream(sql) << "INSERT INTO prefs VALUES ('MatchDetails', 'string', '" << match.ToTypedText()
                       << "');\n";
    // A fatal assertion leaves only this function; the caller carries on with the failure
    // recorded.
    ASSERT_EQ(std::system(("sqlite3 '" + dataDir + "/prefs.sqlite3' <'" + sql + "'").c_str()), 0);
}

// The player sits at a four-player table without the phone, the bots fill it a second later and the
// match runs; the phone's record names that table.
struct RunningTable {
    // Both fields stay empty until the function returned by Setup has run, so read them only after
    // the phone has been set up.
    std::string tableId;
    std::string dataDir;
    // The returned function keeps a pointer to this object and a reference to the server. Both
    // must outlive its use, which is why the tests declare them before the phone.
    OnlinePhone::BeforeStart Setup(const DevServerProcess& server) {
        return [this, &server](const std::string& dir, const std::string& userId) {
            dataDir = dir;
            const auto reply = DevServerHooks(server).Post("seat", {{"roomId", "c4-10"}, {"userId", userId}});
            tableId = reply.value("tableId", "");
            ASSERT_FALSE(tableId.empty()) << reply.dump();
            // Polls up to 100 times with 0.1 s between, so it waits about ten seconds at most,
            // against a bot wait of one. The assertion below then tells a started match from a
            // timeout.
            for (int i = 0; i < 100 && Table(server, tableId).value("state", "") != "running"; ++i)
                std::system("sleep 0.1");
            ASSERT_EQ(Table(server, tableId).value("state", ""), "running");
            // Stored last, so the record never names a table whose match has not started.
            StoreTable(dir, tableId);
        };
    }
};

// Counts the prompts the probe puts up, passing each on to the menu.
class CountingLinks : public LiveResumeProbeLinks {
public:
    int prompts = 0;
    void MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                         std::function<void()> onClickOnNo, const std::string& yesButtonText,
                         const std::string& noButtonText) override {
        ++prompts;
        // The qualified name calls the base version; a plain call would come back here without
        // end. Passing the prompt on keeps it on screen, so tests can still look for its text.
        LiveResumeProbeLinks::MenuShowMessage(message, std::move(onClickOnYes), std::move(onClickOnNo),
                                              yesButtonText, noButtonText);
    }
};

// Bots come after one second so that setup is short, while turns of 120 seconds keep the seat
// nobody is playing from timing out before the phone answers the offer.
const std::vector<std::string> kRunningTableServer = {"--bot-wait", "1", "--turn-time", "120"};

}  // namespace

TEST(ResumeProbeBalance, TheEntryOfTheUnfinishedMatchIsTakenOffTheShownBalanceInWholeRupees) {
    struct Case {
        const char* coins;
        int64_t entryPaise;
        const char* shown;
    } const cases[] = {
        {"105.5", 1000, "95"}, {"10.30", 30, "10"}, {"5", 1000, "-5"}, {"000", 0, "0"}, {"abc", 1000, "-10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPreviousGameStatus::BalanceAfterEntry(c.coins, c.entryPaise), c.shown) << c.coins;
}

// Nothing stored: the probe only counts, ignores counts that are not whole numbers, and the waiting room
// shows what it heard.
TEST(ResumeProbeDevServer, WithNoTableStoredOnlyTheCountsAreAskedAndReachTheWaitingRoom) {
    DevServerProcess server({"--no-bots", "--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    DevServerHooks hooks(server);
    // These three seats are the whole count expected below; the phone itself, still on the home
    // screen, does not add to it.
    for (const char* name : {"Asha", "Bala", "Chitra"})
        ASSERT_TRUE(hooks.Post("seat", {{"roomId", "c4-10"}, {"name", name}}).contains("userId"));
    OnlinePhone phone(server, "9876500081");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return GlobalGameManager::instance->ONLINE_PLAYERS == 3; }, 10))
        << phone.Output();
    const std::string socketId = ProbeSocketId();
    // Equality with a single line also proves that no userReconnect was sent.
    EXPECT_EQ(hooks.ReceivedOn(socketId), Lines{kCountLine});

    hooks.Post("push", {{"socketId", socketId},
                        {"event", "onlinePlayerCount"},
                        {"args", {{{"online", "many"}, {"private", 2.5}}}}});
    // The condition is never true, so this only keeps the app running for half a second, giving
    // the pushed message time to arrive before the unchanged counts are checked.
    phone.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(GlobalGameManager::instance->ONLINE_PLAYERS, 3);
    // A fraction is rejected whole: cutting 2.5 down to 2 would show up here.
    EXPECT_EQ(GlobalGameManager::instance->PRIVATE_TABLE_ONLINE_PLAYERS, 0);

    ASSERT_TRUE(SitAtTwoPlayerTable(phone)) << phone.Output();
    EXPECT_TRUE(phone.Run("until \"Online Players : 3\" 3\n")) << phone.Output();
}

TEST(ResumeProbeDevServer, YesResumesTheRunningTableWithoutTheWaitingRoomAndTheNextMatchJoinsAfresh) {
    DevServerProcess server(kRunningTableServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    RunningTable table;
    OnlinePhone phone(server, "9876500082", "", table.Setup(server));
    ASSERT_TRUE(phone.Seeded());
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
    ASSERT_TRUE(AtHome(phone)) << phone.Output();
    ASSERT_TRUE(phone.Run("until \"" + std::string(kOffer) + "\" 10\n")) << phone.Output();
    const std::string probeSocket = ProbeSocketId();
    // The order matters as well as the content: the probe names its stored table first and asks
    // for the counts second.
    EXPECT_EQ(DevServerHooks(server).ReceivedOn(probeSocket),
              (Lines{R"(userReconnect {"userId":")" + phone.UserId() + R"(","tableId":")" + table.tableId +
                         R"(","playerType":"Real"})",
                     kCountLine}));
    std::filesystem::create_directories("resume-probe-screens");
    std::string error;
    EXPECT_TRUE(phone.App().GetRenderer().SaveScreenshot("resume-probe-screens/offer.png", error)) << error;

    bool waitingRoomSeen = false;
    ASSERT_TRUE(phone.Run("wait 0.6\ntap Yes\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil(
        [&] {
            // Checked on every pass and remembered, because a waiting room that opened and closed
            // again before the match ran would leave no trace afterwards.
            waitingRoomSeen = waitingRoomSeen || SearchingScreenManager::instance;
            return Running();
        },
        20))
        << phone.Output();
    EXPECT_FALSE(waitingRoomSeen);
    // Narrowed to the match's own socket, so the userReconnect the probe sent earlier on its
    // socket cannot satisfy the check.
    const Lines resumed =
        DevServerHooks(server).Received(phone.UserId(), SocketController::instance->socketManager->Id());
    EXPECT_TRUE(Has(resumed, "userReconnect")) << Join(resumed);
    EXPECT_FALSE(Has(resumed, "joinRoom")) << Join(resumed);

    InGameManager::instance->LoadMainMenu(MainMenuScreens::MainMenu);
    // Leaving a match takes time; both halves are needed, the menu being there and the board being
    // gone, before the next taps make sense.
    ASSERT_TRUE(phone.RunUntil([] { return MainMenuController::instance && !InGameManager::instance; }, 10))
        << phone.Output();
    EXPECT_FALSE(GlobalGameManager::isPreviousMatchTableFound);
    ASSERT_TRUE(SitAtTwoPlayerTable(phone)) << phone.Output();
    ASSERT_TRUE(phone.RunUntil(
        [] {
            return SocketController::instance && SocketController::instance->socketManager &&
                   SocketController::instance->socketManager->IsConnected();
        },
        10));
    // Taken once connected and kept by value, so the polling below goes on asking about this one
    // connection.
    const std::string matchSocket = SocketController::instance->socketManager->Id();
    EXPECT_TRUE(phone.RunUntil(
        [&] { return Has(DevServerHooks(server).Received(phone.UserId(), matchSocket), "joinRoom"); }, 10))
        << Join(DevServerHooks(server).Received(phone.UserId(), matchSocket));
}

TEST(ResumeProbeDevServer, NoForfeitsTheTableOnTheServerAndKeepsTheStoredRecord) {
    DevServerProcess server(kRunningTableServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    RunningTable table;
    OnlinePhone phone(server, "9876500083", "", table.Setup(server));
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(AtHome(phone)) << phone.Output();
    ASSERT_TRUE(phone.Run("until \"" + std::string(kOffer) + "\" 10\n")) << phone.Output();
    // Saved before the answer, because the probe disappears after No and its id could no longer be
    // read.
    const std::string probeSocket = ProbeSocketId();
    ASSERT_TRUE(Seated(server, table.tableId, phone.UserId()));

    ASSERT_TRUE(phone.Run("wait 0.6\ntap No\n")) << phone.Output();
    EXPECT_TRUE(phone.RunUntil([] { return !Probe(); }, 5)) << phone.Output();
    EXPECT_TRUE(Has(DevServerHooks(server).ReceivedOn(probeSocket), R"(leftFromTable "")"));
    EXPECT_FALSE(Seated(server, table.tableId, phone.UserId()));
    // The match is forgotten in memory only; the last check of this test finds the table's id
    // still in the stored preferences.
    EXPECT_EQ(GlobalGameManager::instance->GetMatchDetails().tableId, "");
    EXPECT_FALSE(GlobalGameManager::isPreviousMatchTableFound);
    EXPECT_NE(StoredMatchRecord(table.dataDir).find(table.tableId), std::string::npos);
}

TEST(ResumeProbeDevServer, AnUnknownTableIsForgottenWithoutAMessage) {
    DevServerProcess server({"--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    // Nobody is seated on this server, so the id in the record belongs to no table there.
    OnlinePhone phone(server, "9876500084", "",
                      [](const std::string& dir, const std::string&) { StoreTable(dir, "987654"); });
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    EXPECT_TRUE(phone.RunUntil([] { return !Probe(); }, 10)) << phone.Output();
    EXPECT_EQ(GlobalGameManager::instance->GetMatchDetails().tableId, "");
    EXPECT_TRUE(phone.Run("expect-no-text \"" + std::string(kOffer) + "\"\n")) << phone.Output();
}

TEST(ResumeProbeDevServer, AGuestWithATableStoredOnlyCounts) {
    DevServerProcess server({"--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    // The table is stored and the player's details are then deleted, both before the app reads its
    // preferences, so it starts with a match record but no player.
    OnlinePhone phone(server, "9876500085", "", [](const std::string& dir, const std::string&) {
        StoreTable(dir, "1");
        const std::string command =
            "sqlite3 '" + dir + "/prefs.sqlite3' \"DELETE FROM prefs WHERE key='PlayerPersonalDetails'\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
    });
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.RunUntil(ProbeConnected, 10)) << phone.Output();
    const std::string socketId = ProbeSocketId();
    // The first message shows the probe has begun to ask; the half second after it leaves room for
    // an unwanted userReconnect to turn up.
    ASSERT_TRUE(phone.RunUntil([&] { return !DevServerHooks(server).ReceivedOn(socketId).empty(); }, 5));
    phone.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(DevServerHooks(server).ReceivedOn(socketId), Lines{kCountLine});
    EXPECT_TRUE(Probe());
    // Unlike a table the server does not know, a guest's stored table is left in place, and the
    // probe stays alive.
    EXPECT_EQ(GlobalGameManager::instance->GetMatchDetails().tableId, "1");
}

TEST(ResumeProbeDevServer, ADroppedProbeAsksAgainButThePlayerIsAskedOnce) {
    DevServerProcess server(kRunningTableServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    RunningTable table;
    OnlinePhone phone(server, "9876500086", "", table.Setup(server));
    ASSERT_TRUE(phone.Seeded());
    CountingLinks counting;
    // Put in place before the script waits for the offer, so the first prompt is counted too. It
    // is declared after the counter it refers to and so is destroyed before it.
    CountingLinks::Scoped scoped(counting);
    ASSERT_TRUE(AtHome(phone)) << phone.Output();
    ASSERT_TRUE(phone.Run("until \"" + std::string(kOffer) + "\" 10\n")) << phone.Output();
    const std::string first = ProbeSocketId();
    ASSERT_TRUE(
        DevServerHooks(server).Post("drop", {{"socketId", first}, {"lost", true}}).value("dropped", 0) == 1);
    // Both conditions are needed: while disconnected the id is empty, which already differs from
    // the first one.
    ASSERT_TRUE(phone.RunUntil([&] { return ProbeConnected() && ProbeSocketId() != first; }, 15))
        << phone.Output();
    const std::string second = ProbeSocketId();
    ASSERT_TRUE(
        phone.RunUntil([&] { return Has(DevServerHooks(server).ReceivedOn(second), "userReconnect"); }, 5));
    // Time for a second prompt to appear, since the server's answer to the repeated question comes
    // after the question itself.
    phone.RunUntil([] { return false; }, 1);
    EXPECT_EQ(counting.prompts, 1);
    EXPECT_TRUE(OfferShown(phone)) << phone.Output();
}

// No while the connection is lost: the goodbye waits for the reconnection, which names the table again,
// and then forfeits it.
TEST(ResumeProbeDevServer, NoWhileDisconnectedLeavesTheTableOnceReconnected) {
    DevServerProcess server(kRunningTableServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    RunningTable table;
    OnlinePhone phone(server, "9876500087", "", table.Setup(server));
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(AtHome(phone)) << phone.Output();
    ASSERT_TRUE(phone.Run("until \"" + std::string(kOffer) + "\" 10\nwait 0.6\n")) << phone.Output();
    const std::string first = ProbeSocketId();
    ASSERT_EQ(DevServerHooks(server).Post("drop", {{"socketId", first}, {"lost", true}}).value("dropped", 0),
              1);
    // The server's reply to the drop can come before the phone notices it, so No is tapped only
    // once the probe itself reports being disconnected.
    ASSERT_TRUE(phone.RunUntil([] { return !ProbeConnected(); }, 5));
    ASSERT_TRUE(phone.Run("tap No\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return !Probe(); }, 10)) << phone.Output();
    // Nothing was sent on the lost socket, so the seat given up below must have been left through
    // the later connection.
    EXPECT_FALSE(Has(DevServerHooks(server).ReceivedOn(first), "leftFromTable"));
    EXPECT_FALSE(Seated(server, table.tableId, phone.UserId()));
}
