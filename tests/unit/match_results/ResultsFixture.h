#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "app/links/GameLinks.h"
#include "app/links/LiveBoardLinks.h"
#include "app/links/LiveManagerLinks.h"
#include "app/links/LiveMatchEndLinks.h"
#include "core/ManagerLinks.h"
#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "match/board/BoardLinks.h"
#include "match/board/InGameManager.h"
#include "match/board/InGameTemplate.h"
#include "match/board/PlayerScript.h"
#include "match/results/MatchEndLinks.h"
#include "match/ui/InGameUiManager.h"
#include "support/LocalHttpServer.h"
#include "unit/platform/HttpTestHelpers.h"
#include "unit/platform/TempDir.h"

namespace resultstest {

// The board reads and stores the application state's records, as it will once its links are wired.
class StateBoardLinks : public LiveBoardLinks {
public:
    MatchDetails& GetMatchDetails() override { return GlobalGameManager::instance->GetMatchDetails(); }
    void SetMatchDetails(const MatchDetails& md) override {
        GlobalGameManager::instance->SetMatchDetails(MatchDetails(md));
    }
    PlayerPersonalDetails GetPlayerPersonalDetails() override {
        return GlobalGameManager::instance->GetPlayerPersonalDetails();
    }
};

// The online match client as the match end sees it: an outgoing queue that never drains on its own
// (as when many messages wait ahead), and the calls in the order they came, with their times.
class FakeMatchClient : public LiveMatchEndLinks {
public:
    struct Call {
        std::string what;
        double time;
    };

    explicit FakeMatchClient(engine::Application& app) : app_(app) {}

    bool alive = false;
    std::vector<std::string> queue;    // waiting to be sent, oldest first
    std::vector<std::string> emitted;  // handed to the connection
    std::vector<Call> calls;

    bool MatchClientAlive() override { return alive; }
    void MatchClientSetStateNull() override { Record("state NULL"); }
    void MatchClientLeaveTable() override {
        Record("LeaveTable");
        queue.push_back("leftFromTable");
    }
    void MatchClientSendQueuedLeaveTable() override {
        Record("SendQueuedLeaveTable");
        auto found = std::find(queue.begin(), queue.end(), "leftFromTable");
        if (found == queue.end()) return;
        queue.erase(found);
        emitted.push_back("leftFromTable");
    }
    void MatchClientResetConnection() override {
        Record("ResetConnection");
        queue.clear();
    }
    double TimeOf(const std::string& what) const {
        for (const auto& c : calls)
            if (c.what == what) return c.time;
        return -1;
    }

private:
    void Record(std::string what) { calls.push_back({std::move(what), app_.Time().Time()}); }
    engine::Application& app_;
};

// The menu's screen manager: which screen the menu was asked to open.
class MenuLinks : public LiveManagerLinks {
public:
    std::vector<MainMenuScreens> shown;
    void MenuShowScreen(MainMenuScreens screen) override { shown.push_back(screen); }
};

// A headless application with the application state, the REST client against a local server that
// answers every call, and an in-game template made of the board and the in-game canvas.
class ResultsTest : public ::testing::Test {
protected:
    ResultsTest()
        : server_([](const testing_support::HttpRequestSeen& r) {
              testing_support::HttpReply reply;
              reply.body =
                  r.target.starts_with(kPictures) ? EncodedPicture(2, 2, true) : R"({"status":true})";
              return reply;
          }),
          settings_(Settings(server_.Url(""))),
          app(Options(dir_.Path()), settings_),
          client(app),
          boardScope_(boardLinks_),
          clientScope_(client),
          menuScope_(menu),
          capture(app.Log()) {
        GameLinks::Install();  // the seams without a stand-in here reach the live targets
        app.Network().SetServers({server_.Url("")});
        GameConstant::Configure(app.Config());
        auto& scene = app.GetScene();
        scene.CreateRoot("WebServices", true).AddComponent<WebServices>();
        state = &scene.CreateRoot("GlobalGameManager", true).AddComponent<GlobalGameManager>(Templates());
        app.RunFrame();
        state->SetUserId("U1");
        state->GetPlayerPersonalDetails().userName = "Asha";
    }

    // Sets the match up and swaps to the in-game template.
    void StartMatch(GameMode mode, int players, bool quick = false) {
        MatchDetails& md = state->GetMatchDetails();
        md.gameMode = mode;
        md.numberOfPlayers = players;
        md.isQuickMode = quick;
        md.entryAmount = "10.00";
        md.winnigAmount = "36.00";
        state->LoadScene(GameScenes::InGame);
        app.RunFrame();
        ASSERT_NE(InGameManager::instance, nullptr);
        ASSERT_NE(InGameUiManager::instance, nullptr);
    }
    // An online table as the server seats it: the local player and the others with their ids.
    void SeatOnlinePlayers(const std::vector<std::string>& ids) {
        MatchDetails& md = state->GetMatchDetails();
        std::vector<PlayerDetails> players;
        for (const auto& id : ids) {
            PlayerDetails& player = players.emplace_back();
            player.userId = id;
            player.userName = "name-" + id;
        }
        md.playerDetails = players;
        Board().Init(md);
        app.RunFrame();
    }
    void Finish(const std::vector<std::string>& winners) {
        MatchDetails& md = state->GetMatchDetails();
        md.winnersList = winners;
    }

    InGameManager& Board() { return *InGameManager::instance; }
    InGameUiManager& Ui() { return *InGameUiManager::instance; }
    engine::Node* WinnerScreen() {
        engine::Node* layer = Ui().GetLayers()[0].Get();
        return layer ? layer->Find("WinnerScreen") : nullptr;
    }
    int WinnerScreens() {
        int count = 0;
        for (const auto& child : Ui().GetLayers()[0]->Children())
            if (child->Name() == "WinnerScreen" && !child->IsMarkedForDestroy()) ++count;
        return count;
    }
    int Count(GameMode mode, MatchCounters counter) {
        return state->GetPlayerProgressData().Count(mode, counter);
    }
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 30 + 0.5)); }
    // Runs frames until the condition holds or the wall-clock bound passes (replies of the local server).
    template <class F>
    bool RunUntil(F&& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // The address of a player's picture on the local server, which answers it with a small PNG.
    std::string PictureUrl(const std::string& userId) { return server_.Url(kPictures + userId + ".png"); }
    std::vector<testing_support::HttpRequestSeen> Uploads() {
        std::vector<testing_support::HttpRequestSeen> found;
        for (const auto& r : server_.Requests())
            if (r.target == "/updateplayerProgress") found.push_back(r);
        return found;
    }
    // The in-game template's result screen becomes `screen` (the ranked list instead of the panels).
    static inline engine::Template winnerScreen;

private:
    static constexpr const char* kPictures = "/pictures/";
    static engine::Settings Settings(const std::string& url) {
        engine::Settings s;
        engine::DeclareEngineSettings(s);
        DeclareGameSettings(s);
        s.Set("credentialStore", "file");
        s.Set("apiBaseUrl", url);
        return s;
    }
    static engine::ApplicationOptions Options(const std::string& dir) {
        engine::ApplicationOptions o;
        o.dataDir = dir;
        o.seed = 7;
        return o;
    }
    static GlobalGameManager::Templates Templates() {
        const engine::Template inGame{
            "InGame0", [](engine::Node& root) {
                InGameTemplate::Build(root, 0);
                if (winnerScreen.build)
                    root.GetComponentInChildren<InGameUiManager>()
                        ->screens[static_cast<size_t>(InGameScreens::WinnerScreen)] = winnerScreen;
            }};
        return {.sceneTemplates = {engine::Template{"MainMenu", [](engine::Node&) {}}, inGame},
                .inGameTemplates = {inGame, inGame, inGame, inGame}};
    }

    TempDir dir_;
    testing_support::LocalHttpServer server_;
    engine::Settings settings_;

protected:
    engine::Application app;
    FakeMatchClient client;
    MenuLinks menu;

private:
    StateBoardLinks boardLinks_;
    BoardLinks::Scoped boardScope_;
    MatchEndLinks::Scoped clientScope_;
    ManagerLinks::Scoped menuScope_;

protected:
    engine::Logger::Capture capture;
    GlobalGameManager* state = nullptr;

    void TearDown() override { winnerScreen = {}; }
};

}  // namespace resultstest
