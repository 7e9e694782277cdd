#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "match/snake/SnakeLadderGameManager.h"
#include "match/snake/SnakeLadderTemplate.h"
#include "match/snake/TokenScriptSnake.h"
#include "unit/platform/TempDir.h"

namespace snaketest {

// A fresh headless application with a sound manager (it logs every effect it plays) and the
// snake-and-ladder scene, started.
class SnakeLadderTest : public ::testing::Test {
protected:
    SnakeLadderTest() : app(Options(dir_.Path()), engine::Settings{}) {
        app.GetScene().CreateRoot("SoundManager", true).AddComponent<SoundManager>();
        LoadBoard();
    }

    // A fresh scene; the last one goes first, as leaving it for the menu does, so the new builder takes
    // `instance`.
    void LoadBoard() {
        if (scene) {
            app.GetScene().LoadScene({"Elsewhere", [](engine::Node&) {}});
            app.RunFrame();
        }
        scene = &app.GetScene().LoadScene(SnakeLadderTemplate::Make());
        app.RunFrame();
    }

    SnakeLadderGameManager& Board() { return *SnakeLadderGameManager::instance; }
    TokenScriptSnake& Token() { return *Board().token; }
    engine::Vec2 Square(int position) { return Board().bordNumnersList.at(position)->LocalPosition(); }
    engine::Vec2 TokenAt() { return Token().GetNode().LocalPosition(); }

    // The token already on the board at a position, as earlier walks would have left it.
    void Place(int position) {
        Token().tokenPos = position;
        Token().isFirstMove = false;
        Token().GetNode().SetLocalPosition(Square(position));
    }
    void Key(const std::string& name) {
        app.GetInput().QueueKeyDown(name);
        app.RunFrame();
        app.GetInput().QueueKeyUp(name);
    }
    // Taps the scene's button bound to the event.
    void Tap(const std::string& event) {
        for (engine::Button* button : scene->GetComponentsInChildren<engine::Button>())
            if (button->eventName == event) {
                button->Click();
                return;
            }
        ADD_FAILURE() << "no button " << event;
    }
    // Runs frames until the walk and its jump have ended; false after `seconds` of virtual time.
    bool WalkEnds(double seconds = 5) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            if (!Token().IsWalking()) return true;
            app.RunFrame();
        }
        return !Token().IsWalking();
    }
    void Wait(double seconds) {
        const double until = app.Time().Time() + seconds;
        while (app.Time().Time() + 1e-9 < until) app.RunFrame();
    }
    // Runs frames until the effect plays (at most `seconds`); the effects heard on the way, in order.
    std::vector<std::string> RunUntilSound(const std::string& name, double seconds = 3) {
        std::vector<std::string> heard;
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            app.RunFrame();
            for (std::string& sound : Sounds()) heard.push_back(std::move(sound));
            if (!heard.empty() && heard.back() == name) break;
        }
        return heard;
    }
    // The effects played since the last call, in order.
    std::vector<std::string> Sounds() {
        static constexpr std::string_view kPrefix = "play sound name = ";
        std::vector<std::string> names;
        for (const std::string& line : log.Lines())
            if (auto at = line.find(kPrefix); at != std::string::npos)
                names.push_back(line.substr(at + kPrefix.size()));
        log.Clear();
        return names;
    }

private:
    static engine::ApplicationOptions Options(const std::string& dir) {
        engine::ApplicationOptions o;
        o.dataDir = dir;
        o.seed = 7;
        return o;
    }
    TempDir dir_;

protected:
    engine::Application app;
    engine::Logger::Capture log{app.Log()};
    engine::Node* scene = nullptr;
};

}  // namespace snaketest
