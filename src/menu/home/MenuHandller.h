#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "menu/home/SocialLinkReply.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The home screen (menu screen MainMenu): the player's name, balance, e-mail and picture, the side menu,
// and the one dispatcher every home and side-menu button calls; the game menu (LudoMenu) carries one
// too, for its mode cards and its way back home. Game launches leave the player's
// choices in GlobalGameManager and MatchDetails for the set-up screen they open. Lives as long as its
// screen (destroyed by any other Layer1 screen); its launch tasks die with it. The social links it
// fetches outlive it.
class MenuHandller : public engine::Behaviour {
public:
    static inline MenuHandller* instance = nullptr;
    // The last links the server gave, for every home screen of the run.
    static inline std::optional<social_link> social_link_;

    // Template references.
    engine::Ref<engine::Text> userNameText, currentBalanceText, EmailText;  // EmailText optional
    engine::Ref<engine::Image> userImage;
    engine::Ref<engine::Node> SideMenuTransform;   // its picture is the backdrop behind the panel
    engine::Ref<engine::Node> LocalSlideMenu;      // the panel that slides
    std::array<engine::Vec2, 2> SdieMenuXPoses{};  // [0] closed, [1] open; only x is used
    // The home countdown's text (its own component drives it); "spin" waits while it reads "Next ...".
    engine::Ref<engine::Text> spinCountdownText;

    bool isSdemMenuOn = false;

    static constexpr double kSideMenuSlideSeconds = 0.3;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void UpdateText();
    void UpdateProfilePic();
    void whatsapp_btn();
    void telegram_btn();
    // The snake-and-ladder board in place of the menu; no lock, no click.
    void youtube_btn();
    void ToggleSidemenu();

private:
    // A game launch or screen event; false when the name is not one of them.
    bool OnLaunchEvent(const std::string& eventName);
    bool OnScreenEvent(const std::string& eventName);
    engine::Task getsocial_linq();
    engine::Task online_click_btn(std::string eventName);
    engine::Task playwithcomputer_click_btn();
    engine::Task ShowSideMenuNextFrame(bool open);
    void ApplySideMenu(bool open);
    void OpenPage(const std::string& url);
    void LogOutAndWipe();
};
