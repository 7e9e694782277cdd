#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/GameSetup.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "unit/platform/TempDir.h"

namespace coretest {

// A data directory that outlives the applications started on it, so a test can prepare the store,
// start the game on it and read back what it stored.
class GameTest : public ::testing::Test {
protected:
    engine::Settings GameSettings() const {
        engine::Settings s;
        engine::DeclareEngineSettings(s);
        DeclareGameSettings(s);
        s.Set("credentialStore", "file");
        for (const auto& [key, value] : overrides) s.Set(key, value);
        return s;
    }

    std::unique_ptr<engine::Application> NewApp() {
        engine::ApplicationOptions options;
        options.dataDir = dir.Path();
        return std::make_unique<engine::Application>(options, GameSettings());
    }

    // Writes raw preferences before the game starts; "firsttime4" is set unless asked not to.
    void Prepare(const std::function<void(engine::Preferences&, engine::CredentialStore&)>& fill,
                 bool markFirstRunDone = true) {
        engine::Logger log;
        engine::Logger::Capture quiet(log);
        engine::CredentialStore credentials(dir.Path(), "file", log);
        engine::Preferences prefs(dir.Path(), log, credentials);
        if (markFirstRunDone) prefs.SetInt("firsttime4", 1);
        fill(prefs, credentials);
        prefs.Save();
    }

    // Starts the game as main() does and runs its first frame.
    engine::Application& StartGame() {
        StopGame();
        app = NewApp();
        capture = std::make_unique<engine::Logger::Capture>(app->Log());
        SetUpGame(*app);
        // Core's tests run without the menu, whose start-up sends requests of its own.
        GlobalGameManager::instance->sceneTemplates[static_cast<int>(GameScenes::MainMenu)] = {"MainMenu",
                                                                                               nullptr};
        app->RunFrame();
        return *app;
    }

    // Runs frames until the condition holds or the wall-clock bound passes (network replies).
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds bound = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    std::string Stored(const std::string& key) { return app->Prefs().GetString(key, "<absent>"); }

    TempDir dir;
    std::vector<std::pair<std::string, nlohmann::json>> overrides;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Logger::Capture> capture;

    // Ends the running game as the app's exit does (the capture first: it belongs to the app's log).
    void StopGame() {
        capture.reset();
        app.reset();
    }
    void TearDown() override { StopGame(); }
};

}  // namespace coretest
