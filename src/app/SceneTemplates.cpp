#include "app/SceneTemplates.h"

#include <utility>

#include "account/settings/SettingsScreenTemplate.h"
#include "account/templates/RegistrationScreenTemplate.h"
#include "match/board/InGameTemplate.h"
#include "match/resume/ResumeProbeTemplate.h"
#include "match/snake/SnakeLadderTemplate.h"
#include "menu/templates/MainMenuSceneTemplate.h"
#include "menu/templates/MenuScreenTemplates.h"
#include "wallet/kyc/templates/KycScreenTemplate.h"
#include "wallet/templates/PayoutScreenTemplate.h"

namespace {

engine::Template MainMenu() {
    auto screens = MenuScreenTemplates::All();
    screens[static_cast<int>(MainMenuScreens::Registration)] = RegistrationScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Settings)] = SettingsScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::PayoutManagement)] = PayoutScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::KYC)] = KycScreenTemplate::Make();
    return MainMenuSceneTemplate::Make(std::move(screens), ResumeProbeTemplate::Make());
}

}  // namespace

GlobalGameManager::Templates SceneTemplates::Make() {
    return {.sceneTemplates = {MainMenu(), InGameTemplate::Make(0), SnakeLadderTemplate::Make()},
            .inGameTemplates = {InGameTemplate::Make(0), InGameTemplate::Make(1), InGameTemplate::Make(2),
                                InGameTemplate::Make(3)}};
}
