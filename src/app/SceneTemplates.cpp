#include "app/SceneTemplates.h"

#include <utility>

#include "account/profile/templates/PlayerProfileMenuTemplate.h"
#include "account/profile/templates/ProfileFormTemplate.h"
#include "account/profile/templates/ProfileListTemplate.h"
#include "account/settings/SettingsScreenTemplate.h"
#include "account/templates/RegistrationScreenTemplate.h"
#include "engine/app/Settings.h"
#include "match/board/InGameTemplate.h"
#include "match/resume/ResumeProbeTemplate.h"
#include "match/snake/SnakeLadderTemplate.h"
#include "menu/templates/MainMenuSceneTemplate.h"
#include "menu/templates/MenuScreenTemplates.h"
#include "wallet/templates/PayoutScreenTemplate.h"

namespace {

engine::Template MainMenu(const engine::Settings& settings) {
    auto screens = MenuScreenTemplates::All();
    screens[static_cast<int>(MainMenuScreens::PlayerProfileMenu)] = PlayerProfileMenuTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Profile)] = settings.GetString("profileScreen") == "form"
                                                              ? ProfileFormTemplate::Make()
                                                              : ProfileListTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Registration)] = RegistrationScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Settings)] = SettingsScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::PayoutManagement)] = PayoutScreenTemplate::Make();
    return MainMenuSceneTemplate::Make(std::move(screens), ResumeProbeTemplate::Make());
}

}  // namespace

GlobalGameManager::Templates SceneTemplates::Make(const engine::Settings& settings) {
    return {.sceneTemplates = {MainMenu(settings), InGameTemplate::Make(0), SnakeLadderTemplate::Make()},
            .inGameTemplates = {InGameTemplate::Make(0), InGameTemplate::Make(1), InGameTemplate::Make(2),
                                InGameTemplate::Make(3)}};
}
