// The waiting room against the dev server: stand-ins sit down and leave around the player, the wait
// runs out at a public table and in a tournament round, and a double tap on back leaves once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GlobalGameManager.h"
#include "engine/render/SdlRenderer.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "match/waiting/SearchingScreenManager.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;
using Names = std::vector<std::string>;

constexpr const char* kTimeOut = "Opponent waiting time out.";
constexpr const char* kWalkOver =
    "Opponent not found, but don't worry you will be considered as a winner for this round.";

SearchingScreenManager* Room() { return SearchingScreenManager::instance; }

std::string SlotName(int n) {
    if (!Room() || !Room()->currentTransform) return "<no waiting room>";
    engine::Node* node = Room()->currentTransform->Find(std::to_string(n) + "/Name");
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no slot " + std::to_string(n) + ">";
}

// The opponents' slots 1..3 of the four-player layout.
Names OpponentSlots() { return {SlotName(1), SlotName(2), SlotName(3)}; }

std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : ""; }

std::string Join(const Names& names) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : " | ") + name;
    return joined;
}

bool AtLudoMenu() {
    return MainMenuController::instance &&
           MainMenuController::instance->IsScreenActive(MainMenuScreens::LudoMenu);
}

bool Started() {
    return SocketController::instance &&
           SocketController::instance->socketState == SocketState::Game_Running && InGameManager::instance &&
           InGameManager::instance->isBoardInitialised;
}

bool CountingDown() { return Room() && Shown(Room()->remainingTime) != "00:00"; }

// Sits at the four-player table and waits for the server's first countdown number.
bool SitWhileTheServerCountsDown(OnlinePhone& phone) {
    return phone.SitAtTable(4, false) && phone.RunUntil(CountingDown, 10);
}

void UseOffscreenRenderer(OnlinePhone& phone) {
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
}

// Pictures for a person to look at, in waiting-room-screens/ beside the tests.
void Shoot(OnlinePhone& phone, const std::string& name) {
    std::filesystem::create_directories("waiting-room-screens");
    std::string error;
    EXPECT_TRUE(phone.App().GetRenderer().SaveScreenshot("waiting-room-screens/" + name + ".png", error))
        << error;
}

// --- the list grows and shrinks --------------------------------------------------------------------

// One step at a four-player table: a stand-in sits down or leaves, or the phone's player joins; then
// the opponents' slots the player sees ("" for a slot while the phone is not at the table yet).
struct Step {
    enum { Seat, Leave, PhoneJoins } what;
    std::string name;
    Names slots;
};

struct ListCase {
    const char* title;
    std::vector<Step> steps;
    const char* screenshot = nullptr;  // taken after the last step
};

constexpr const char* kSearching = "Searching...";

// A shorter list leaves the entries beyond it as they were: a player who left may still show.
const ListCase kListCases[] = {
    {"OwnEntryFirst",
     {{Step::PhoneJoins, "", {kSearching, kSearching, kSearching}},
      {Step::Seat, "Asha", {"Asha", kSearching, kSearching}},
      {Step::Seat, "Bala", {"Asha", "Bala", kSearching}},
      {Step::Leave, "Asha", {"Bala", "Bala", kSearching}},
      {Step::Seat, "Chitra", {"Bala", "Chitra", kSearching}}}},
    {"OwnEntryInTheMiddle",
     {{Step::Seat, "Asha", {}},
      {Step::PhoneJoins, "", {"Asha", kSearching, kSearching}},
      {Step::Seat, "Bala", {"Asha", "Bala", kSearching}},
      {Step::Leave, "Asha", {"Bala", "Bala", kSearching}}}},
    {"OwnEntryLast",
     {{Step::Seat, "Asha", {}},
      {Step::Seat, "Bala", {}},
      {Step::PhoneJoins, "", {"Asha", "Bala", kSearching}},
      {Step::Leave, "Asha", {"Bala", kSearching, kSearching}},
      {Step::Seat, "Chitra", {"Bala", "Chitra", kSearching}}},
     "four-players-dev-server"},
};

class WaitingRoomListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(WaitingRoomListTest, OpponentsFillTheSlotsInListOrderAroundTheOwnEntry) {
    DevServerProcess server({"--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500061");
    ASSERT_TRUE(phone.Seeded());
    if (GetParam().screenshot) UseOffscreenRenderer(phone);
    std::map<std::string, std::string> standIns;  // name -> user id
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(std::string(step.what == Step::PhoneJoins ? "phone joins"
                                 : step.what == Step::Seat     ? "seat "
                                                               : "leave ") +
                     step.name);
        if (step.what == Step::PhoneJoins) {
            ASSERT_TRUE(phone.SitAtTable(4, false)) << phone.Output();
        } else if (step.what == Step::Seat) {
            const auto reply =
                DevServerHooks(server).Post("seat", {{"roomId", "c4-10"}, {"name", step.name}});
            ASSERT_TRUE(reply.contains("userId")) << reply.dump();
            standIns[step.name] = reply["userId"].get<std::string>();
        } else {
            const auto reply =
                DevServerHooks(server).Post("seat", {{"leave", true}, {"userId", standIns.at(step.name)}});
            ASSERT_TRUE(reply.contains("userId")) << reply.dump();
        }
        if (step.slots.empty()) continue;
        EXPECT_TRUE(phone.RunUntil([&] { return OpponentSlots() == step.slots; }, 10))
            << "slots: " << Join(OpponentSlots()) << "\n"
            << phone.Output();
        EXPECT_EQ(SlotName(0), GlobalGameManager::instance->GetPlayerPersonalDetails().userName);
    }
    if (GetParam().screenshot) {
        phone.RunUntil([] { return false; }, 1.2);  // the online counter's first tick
        Shoot(phone, GetParam().screenshot);
    }
}

INSTANTIATE_TEST_SUITE_P(StandIns, WaitingRoomListTest, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Seats filled one by one until the table is full: the server starts the match and the room closes.
TEST(WaitingRoomFullTable, TheLastSeatTakenStartsTheMatch) {
    DevServerProcess server({"--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500062");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(SitWhileTheServerCountsDown(phone)) << phone.Output();
    for (const char* name : {"Asha", "Bala", "Chitra"})
        ASSERT_TRUE(
            DevServerHooks(server).Post("seat", {{"roomId", "c4-10"}, {"name", name}}).contains("userId"));
    EXPECT_TRUE(phone.RunUntil([] { return Started() && !Room(); }, 15)) << phone.Output();
}

// --- the wait runs out -----------------------------------------------------------------------------

// Nobody comes to a public table: the countdown runs to the time-out, then the player is back at the
// menu. A picture of the two-player room is taken on the way.
TEST(WaitingRoomTimeOut, ThePublicTableCountsDownToTheTimeOutAndLeavesToTheMenu) {
    DevServerProcess server({"--no-bots", "--bot-wait", "5"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500063");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    // The seconds the countdown showed, each once, in order.
    std::vector<int> countdown;
    ASSERT_TRUE(phone.RunUntil(
        [&] {
            if (!Room()) return false;
            const std::string shown = Shown(Room()->remainingTime);
            const int seconds = shown.starts_with("00:") ? std::atoi(shown.c_str() + 3) : -1;
            if (seconds > 0 && (countdown.empty() || countdown.back() != seconds)) {
                countdown.push_back(seconds);
                if (countdown.size() == 2) Shoot(phone, "two-players-dev-server");
            }
            return Shown(Room()->messageField) == kTimeOut;
        },
        20))
        << phone.Output();
    EXPECT_GE(countdown.size(), 2u);
    EXPECT_TRUE(std::is_sorted(countdown.rbegin(), countdown.rend())) << testing::PrintToString(countdown);
    EXPECT_EQ(SlotName(1), kSearching);
    EXPECT_TRUE(phone.RunUntil(AtLudoMenu, 10)) << phone.Output();
}

// A tournament round with no opponent: the same countdown, then the walk-over notice, whose OK leaves
// to the menu; the server counts the round as won.
TEST(WaitingRoomTimeOut, ATournamentRoundWithoutOpponentGivesTheWalkOver) {
    DevServerProcess server({"--no-bots", "--bot-wait", "3"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500064");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    const DevServerHooks hooks(server);
    const nlohmann::json me = {{"userId", phone.UserId()}, {"tournamentId", "1"}};
    const auto registration = hooks.PostRoute(server.TournamentPort(), "/tournamentRegistration", me);
    ASSERT_NE(registration.dump().find("Registration Success"), std::string::npos) << registration.dump();
    ASSERT_TRUE(
        hooks.Post("tournament", {{"tournamentId", "1"}, {"startInSeconds", 0}}).value("status", false));

    GlobalGameManager& game = *GlobalGameManager::instance;
    game.noplayer = false;
    MatchDetails& match = game.GetMatchDetails();
    match.gameMode = GameMode::TOURNAMENT;
    match.roomId = "1";
    match.numberOfPlayers = 2;
    match.currentTournamentRound = 1;
    match.entryAmount = "10";
    match.winnigAmount = "70";
    game.SetMatchDetails(match);
    MainMenuController::instance->LoadInGameScene();

    ASSERT_TRUE(phone.RunUntil(CountingDown, 15)) << phone.Output();
    ASSERT_TRUE(phone.Run(std::string("until \"") + kWalkOver + "\" 10\n")) << phone.Output();
    EXPECT_EQ(Shown(Room()->messageField), kTimeOut);
    ASSERT_TRUE(phone.Run("press ok\n")) << phone.Output();
    EXPECT_TRUE(phone.RunUntil(AtLudoMenu, 10)) << phone.Output();
    const auto rounds = hooks.PostRoute(server.TournamentPort(), "/getTournamentListByUserId", me);
    EXPECT_NE(rounds.dump().find(R"("roundStatus":"Win")"), std::string::npos) << rounds.dump();
}

// --- leaving ---------------------------------------------------------------------------------------

// Back reached twice: the player leaves, and the server hears "leftFromTable" once.
TEST(WaitingRoomBack, ADoubleTapLeavesTheTableOnce) {
    DevServerProcess server({"--no-bots", "--bot-wait", "90"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500065");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(SitWhileTheServerCountsDown(phone)) << phone.Output();
    // After the first tap the loading screen covers the button, so a finger's second tap stops there;
    // only a second call from code still reaches the handler, which must not leave twice.
    ASSERT_TRUE(phone.Run("tap SearchingScreen/TopBar/Back\n")) << phone.Output();
    EXPECT_FALSE(phone.Run("tap SearchingScreen/TopBar/Back\n"));
    EXPECT_NE(phone.Output().find("SearchingScreen/TopBar/Back is covered by Layer4/LoadingScreen"),
              std::string::npos)
        << phone.Output();
    ASSERT_NE(Room(), nullptr);
    Room()->OnClickOnBackButton();
    ASSERT_TRUE(phone.RunUntil(AtLudoMenu, 10)) << phone.Output();
    phone.RunUntil([] { return false; }, 1.0);  // anything sent late
    const auto received = DevServerHooks(server).Get("received?userId=" + phone.UserId());
    const auto& events = received.value("received", nlohmann::json::array());
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const nlohmann::json& e) { return e.value("event", "") == "leftFromTable"; }),
              1)
        << received.dump();
}

}  // namespace
