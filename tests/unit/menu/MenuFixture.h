/*
 * Runs the whole game against a local HTTP server and a temporary data directory, so menu tests
 * can script the replies and check what was requested and shown. A test sets replies, delays,
 * extra settings and perhaps a stored player, calls StartGame, then drives frames with RunUntil or
 * Wait. The server's handler reads the same reply and delay maps that Reply and Delay write, so
 * each access takes the mutex. Calling StartGame again restarts the game on the same data
 * directory.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "menu/MainMenuController.h"
#include "support/LocalHttpServer.h"
#include "unit/platform/TempDir.h"

namespace menutest {

// The whole game started on a fresh data directory against a local server that answers each path
// with the reply a test sets (the last one set wins; unknown paths get "{}").
class MenuTest : public ::testing::Test {
protected:
    MenuTest()
        : server([this](const testing_support::HttpRequestSeen& r) {
              testing_support::HttpReply reply;
              std::lock_guard lock(mutex);
              auto it = replies.find(r.target);
              reply.body = it == replies.end() ? "{}" : it->second;
              // Delays are looked up apart from replies, so a path with only a delay still answers
              // "{}", just later.
              if (auto late = delays.find(r.target); late != delays.end()) reply.delay = late->second;
              return reply;
          }) {}

    void Reply(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(body);
    }
    // The replies of the path come that much later (real time).
    void Delay(const std::string& path, std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex);
        delays[path] = delay;
    }
    size_t Sent(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.target == path;
        return n;
    }

    // Stores a logged-in player (password "1234" in the credential file) before the game starts.
    void StorePlayer(const std::string& userId) {
        engine::Logger log;
        engine::Logger::Capture quiet(log);
        // The directory and the "file" store match what StartGame sets up, which lets the started
        // game find this player.
        engine::CredentialStore credentials(dir.Path(), "file", log);
        engine::Preferences prefs(dir.Path(), log, credentials);
        prefs.SetInt("firsttime4", 1);
        // The user id is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes.
        prefs.SetString(
            "PlayerPersonalDetails",
            R"({"userId":")" + userId +
                R"(","userName":"Asha","emailId":"","mobileNo":"9876543210","password":"",)"
                R"("referralCode":"","socialId":"","coins":"000","bonus":"000","winWallet":"000",)"
                R"("mainWallet":"000","loginType":0,"isKycApproved":false,"isMobileVerified":true})");
        prefs.Save();
        // The record's own password field stays empty; the password is stored under this separate
        // key.
        credentials.Put("PlayerPersonalDetails.password", "1234");
    }

    engine::Application& StartGame() {
        engine::Settings s;
        engine::DeclareEngineSettings(s);
        DeclareGameSettings(s);
        s.Set("credentialStore", "file");
        s.Set("apiBaseUrl", server.Url(""));
        s.Set("tournamentBaseUrl", server.Url(""));
        s.Set("defaultAvatarUrl", server.Url("/avatar.png"));
        // Applied last, so a test can override the values set above, including the server
        // addresses.
        for (const auto& [key, value] : moreSettings) s.Set(key, value);
        engine::ApplicationOptions options;
        options.dataDir = dir.Path();
        // The old game has to go first. Assigning to app directly would build the new application
        // while the old one still runs, and would then destroy the old logger under its capture.
        StopGame();
        app = std::make_unique<engine::Application>(options, std::move(s));
        // Attached before SetUpGame, so the log lines of the start-up are captured too.
        capture = std::make_unique<engine::Logger::Capture>(app->Log());
        SetUpGame(*app);
        app->RunFrames(2);
        return *app;
    }

    // A capture must go before the logger it listens to.
    void StopGame() {
        capture.reset();
        app.reset();
    }

    // Runs frames until the condition holds and returns false after ten seconds of real time, so
    // callers need to check the result. The condition is tested first, so one that already holds
    // runs no frame. The short sleep gives the server real time to answer.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Counts application time, unlike RunUntil, so it does not promise that a server reply has
    // arrived.
    void Wait(double seconds) {
        const double until = app->Time().Time() + seconds;
        while (app->Time().Time() + 1e-9 < until) app->RunFrame();
    }
    // Needs a live menu, as the instance is dereferenced unchecked; Shows tests it first and
    // answers false without one.
    MainMenuController& Menu() { return *MainMenuController::instance; }
    bool Shows(MainMenuScreens screen) {
        return MainMenuController::instance && Menu().IsScreenActive(screen);
    }

    std::map<std::string, nlohmann::json> moreSettings;  // applied by the next StartGame
    TempDir dir;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::chrono::milliseconds> delays;
    // Declared after the mutex and the maps its handler uses, so they are built before the server
    // and outlive it.
    testing_support::LocalHttpServer server;
    std::unique_ptr<engine::Application> app;
    // Declared after app, so it is destroyed before the logger it listens to even if StopGame is
    // never called.
    std::unique_ptr<engine::Logger::Capture> capture;
};

}  // namespace menutest
