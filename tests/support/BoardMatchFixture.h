#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/links/GameLinks.h"
#include "app/links/LiveBoardLinks.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "match/board/BoardLinks.h"
#include "match/board/DiceScript.h"
#include "match/board/InGameManager.h"
#include "match/board/InGameTemplate.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"

namespace boardtest {

// Stands in for the application state and the in-game screens while a board test runs: holds the match
// record and the logged-in player, and lets token taps through.
class TestLinks : public LiveBoardLinks {
public:
    MatchDetails matchDetails;
    PlayerPersonalDetails me;
    std::vector<std::string> names;
    bool canClickOnToken = true;
    bool timerGame = false;
    int storedMatchDetails = 0;
    int leaveRoomButtonShown = 0;

    MatchDetails& GetMatchDetails() override { return matchDetails; }
    void SetMatchDetails(const MatchDetails& md) override {
        if (&md != &matchDetails) matchDetails = md;
        ++storedMatchDetails;
    }
    PlayerPersonalDetails GetPlayerPersonalDetails() override { return me; }
    bool IsTimerGame() override { return timerGame; }
    std::vector<std::string> PlayersName() override { return names; }
    bool InGameCanClickOnToken() override { return canClickOnToken; }
    void InGameToggleLeaveRoomButton(bool isShow) override { leaveRoomButtonShown += isShow; }
    engine::SpriteRef InGameLifeSprite(bool filled) override { return filled ? "life/full" : "life/empty"; }
};

// A fresh headless application with its own data directory and the in-game template of a match set
// up in `links.matchDetails` (call StartMatch after filling it).
class BoardMatchTest : public ::testing::Test {
protected:
    BoardMatchTest() : dataDir_(MakeDataDir()), app(Options(dataDir_), engine::Settings{}), scoped_(links) {
        GameLinks::Install();  // the seams without a stand-in here reach the live targets
        links.me.userId = "U1";
        links.me.mobileNo = "9876543210";
        links.names = {"Asha", "Bala", "Chitra", "Dev"};
        // The app's main camera, as the start-up fits it to a 720 x 1280 screen.
        app.GetScene().CreateRoot("Main Camera", true).AddComponent<engine::Camera>().orthographicSize =
            5.0f / 1.5f * 1280.0f / 720.0f;
    }
    ~BoardMatchTest() override { std::filesystem::remove_all(dataDir_); }

    void StartMatch(GameMode mode, int players, BoardColors colour = BoardColors::BLUE, bool quick = false,
                    int tokenSet = 0) {
        links.matchDetails.gameMode = mode;
        links.matchDetails.numberOfPlayers = players;
        links.matchDetails.userChoosenColor = colour;
        links.matchDetails.isQuickMode = quick;
        app.GetScene().LoadScene(InGameTemplate::Make(tokenSet));
        app.RunFrame();
    }
    InGameManager& Manager() { return *InGameManager::instance; }
    PlayerScript* Seat(int i) { return Manager().playersScript[i].Get(); }
    TokenScript& Token(int seat, int id) { return *Seat(seat)->tokens[id]; }
    // Runs frames until the condition holds, at most `seconds` of virtual time; true when it held.
    template <class F>
    bool RunUntil(F&& condition, double seconds = 30) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            if (condition()) return true;
            app.RunFrame();
        }
        return condition();
    }
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 30)); }

private:
    static std::string MakeDataDir() {
        static int counter = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("ludo-board-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    static engine::ApplicationOptions Options(const std::string& dir) {
        engine::ApplicationOptions o;
        o.dataDir = dir;
        o.seed = 7;
        return o;
    }
    std::string dataDir_;

protected:
    TestLinks links;
    engine::Application app;

private:
    BoardLinks::Scoped scoped_;
};

}  // namespace boardtest
