#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/links/LiveInGameLinks.h"
#include "app/links/LiveManagerLinks.h"
#include "core/ManagerLinks.h"
#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/InGameUiManager.h"

namespace matchuitest {

// The in-game template is the live one and the settings record is kept here.
class FakeManagerLinks : public LiveManagerLinks {
public:
    SettingsData settings;
    bool IsInGameTemplate() override { return true; }
    SettingsData GetSettingsData() override { return settings; }
};

// What the in-game screens reach outside themselves, recorded. Sending a message shows it at once, as
// the match client does.
class FakeInGameLinks : public LiveInGameLinks {
public:
    explicit FakeInGameLinks(FakeManagerLinks& manager) : manager_(manager) {}

    struct Sent {
        std::string receiverId, title, desc;
        bool operator==(const Sent&) const = default;
    };

    MatchDetails match;
    std::string ownUserId = "me";
    bool previousTable = false;
    bool openRoomsRequested = false;
    std::optional<std::string> giftTarget;
    std::map<std::string, SeatOverlay> seats;
    BalanceEvent balance;
    std::vector<Sent> sent;
    std::vector<std::string> calls;
    int settingsStored = 0;

    MatchDetails GetMatchDetails() override { return match; }
    void SetSettingsData(const SettingsData& s) override {
        manager_.settings = s;
        ++settingsStored;
    }
    std::string OwnUserId() override { return ownUserId; }
    bool IsPreviousMatchTableFound() override { return previousTable; }
    bool IsOpenRoomsListRequested() override { return openRoomsRequested; }
    BalanceEvent::Connection SubscribeBalance(std::function<void(const std::string&)> listener) override {
        return balance.Add(std::move(listener));
    }
    void WaitAndLeaveTable(MainMenuScreens screen) override {
        calls.push_back("WaitAndLeaveTable " + std::string(NameOf(screen)));
    }
    void ShowWinnerScreen() override { calls.push_back("ShowWinnerScreen"); }
    std::optional<std::string> TargetPlayerForGift() override { return giftTarget; }
    std::optional<SeatOverlay> FindSeat(const std::string& userId) override;
    void SendMessage(const std::string& receiverId, const std::string& title,
                     const std::string& desc) override;

private:
    FakeManagerLinks& manager_;
};

// A fresh headless application with the in-game canvas built on a template root, a sound manager with
// music and a click, and the fake links in place. The manager starts on the first frame.
class MatchUiTest : public ::testing::Test {
protected:
    MatchUiTest();

    void Frames(int count) { app.RunFrames(count); }
    // Runs `step` inside the next frame (in its scheduler step), as the game's own code runs.
    void InFrame(std::function<void()> step);
    // Runs frames until `seconds` of application time have passed.
    void Wait(double seconds);
    // The live (not closing) screen ids of a layer, in order.
    std::vector<InGameScreens> Screens(ScreenLayers layer) const;
    size_t Clicks() const;
    // A seat with a hidden chat bubble (first child: its text) at a world position.
    engine::Node& AddSeat(const std::string& userId, engine::Vec2 giftPos);
    // Gives an id that the canvas leaves to other screens a plain template, so it can be shown.
    void StubScreen(InGameScreens screen);

    engine::Application app;
    engine::Logger::Capture log{app.Log()};
    FakeManagerLinks managerLinks;
    FakeInGameLinks links{managerLinks};
    ManagerLinks::Scoped scopedManager{managerLinks};
    InGameLinks::Scoped scopedInGame{links};
    SoundManager& sound;
    engine::Node& root;
    InGameUiManager& ui;
};

}  // namespace matchuitest
