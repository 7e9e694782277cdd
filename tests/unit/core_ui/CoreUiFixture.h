#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ManagerLinks.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"

namespace coreuitest {

// What the sound manager, the pop-up and the back key reach, recorded: the settings record, a screen
// manager with one pop-up layer and a 0.5 s button lock, the match and the screens' back handlers,
// each alive as a test says.
class FakeLinks : public ManagerLinks {
public:
    explicit FakeLinks(engine::Application& app, engine::Node& popUpLayer) : app_(app), layer_(popUpLayer) {}

    std::vector<std::string> calls;
    bool inGame = false;
    bool managerAlive = true;
    bool handlerAlive = true;  // every single screen's back handler
    bool walletScreenActive = false;
    MainMenuScreens menuScreen = MainMenuScreens::MainMenu;  // answered when no pop-up stands
    InGameScreens inGameScreen = InGameScreens::LoadingScreen;

    // The live (not yet destroyed) screens in the pop-up layer.
    size_t PopUps() const;

    SettingsData settings;

    bool IsInGameTemplate() override { return inGame; }
    SettingsData GetSettingsData() override { return settings; }

    bool MenuAlive() override { return !inGame && managerAlive; }
    bool MenuISButtonLock() override { return Locked(); }
    void MenuToggleButtonLock(bool on) override { Lock(on); }
    MainMenuScreens MenuGetDestroyableScreen() override;
    void MenuShowScreen(MainMenuScreens screen) override;
    void MenuDestroyScreen(MainMenuScreens screen) override;
    void MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                         std::function<void()> onClickOnNo, const std::string& yesButtonText,
                         const std::string& noButtonText) override;

    bool InGameAlive() override { return inGame && managerAlive; }
    bool InGameISButtonLock() override { return Locked(); }
    void InGameToggleButtonLock(bool on) override { Lock(on); }
    InGameScreens InGameGetDestroyableScreen() override;
    void InGameDestroyOldScreen(InGameScreens screen) override;
    void InGameManagerLoadMainMenu(MainMenuScreens screen) override;

    bool PlayWithFriendsModeManagerOnClickOnBackKey() override { return Handler("PlayWithFriends back"); }
    bool RegistrationManagerOnClickOnBackButtonForRegistrationScreens() override {
        return Handler("Registration back");
    }
    bool PlayerProfileMenuHandllerOnClickOnBackKey() override { return Handler("PlayerProfileMenu back"); }
    bool TournamentManagerOnClickOnBackButton() override { return Handler("Tournament back"); }
    bool PayoutWalletScreenActive() override { return walletScreenActive; }
    void WalletManagerOnClickOnBack() override { calls.push_back("Wallet back"); }

private:
    bool Locked() const { return app_.Time().Time() < lockedUntil_; }
    void Lock(bool on) { lockedUntil_ = on ? app_.Time().Time() + 0.5 : 0; }
    bool Handler(const std::string& call);
    void ClearLayer();

    engine::Application& app_;
    engine::Node& layer_;
    double lockedUntil_ = 0;
};

// A fresh headless application with a canvas holding the pop-up layer, and the fake links in place.
class CoreUiTest : public ::testing::Test {
protected:
    CoreUiTest();

    void Frames(int count) { app.RunFrames(count); }
    // Runs frames until `seconds` of application time have passed.
    void Wait(double seconds);
    void PressBack();

    engine::Application app;
    engine::Logger::Capture log{app.Log()};
    engine::Node& canvas;
    engine::Node& layer;
    FakeLinks links{app, layer};
    ManagerLinks::Scoped scoped{links};
};

}  // namespace coreuitest
