/*
 * Assembles the templates that GlobalGameManager starts with. The menu's screen table begins with
 * the defaults from MenuScreenTemplates, has chosen slots replaced by the screens of other
 * subsystems, and is then moved into the main menu scene. The two enum arguments decide which
 * variant fills the Profile slot and the two set-up slots.
 */
#include "app/SceneTemplates.h"

#include <utility>

#include "account/profile/templates/PlayerProfileMenuTemplate.h"
#include "account/profile/templates/ProfileFormTemplate.h"
#include "account/profile/templates/ProfileListTemplate.h"
#include "account/profilehub/templates/ProfileHubTemplate.h"
#include "account/settings/SettingsScreenTemplate.h"
#include "account/templates/RegistrationScreenTemplate.h"
#include "match/board/InGameTemplate.h"
#include "match/resume/ResumeProbeTemplate.h"
#include "match/snake/SnakeLadderTemplate.h"
#include "menu/selection/CarouselSelectionScreenTemplate.h"
#include "menu/templates/MainMenuSceneTemplate.h"
#include "menu/templates/MenuScreenTemplates.h"
#include "wallet/history/TransactionHistoryTemplate.h"
#include "wallet/kyc/templates/KycScreenTemplate.h"
#include "wallet/referral/ReferRecordTemplate.h"
#include "wallet/templates/PayoutScreenTemplate.h"
#include "wallet/redeem/RedeemScreenTemplate.h"

namespace {

// List leaves the switch and shares the final return, so every path yields a template. Having no
// default label lets a compiler warn when a new enumerator is not handled.
engine::Template ProfileScreenTemplate(SceneTemplates::ProfileScreen profileScreen) {
    switch (profileScreen) {
        case SceneTemplates::ProfileScreen::Form: return ProfileFormTemplate::Make();
        case SceneTemplates::ProfileScreen::Hub: return ProfileHubTemplate::Make();
        case SceneTemplates::ProfileScreen::List: break;
    }
    return ProfileListTemplate::Make();
}

// Slots are indexed by MainMenuScreens. A screen that is not assigned here keeps its entry from
// All(), so the replacements have to follow that call.
engine::Template MainMenu(SceneTemplates::SetUpScreen setUpScreen,
                          SceneTemplates::ProfileScreen profileScreen) {
    auto screens = MenuScreenTemplates::All();
    screens[static_cast<int>(MainMenuScreens::Wallet)] = RedeemScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::PlayerProfileMenu)] = PlayerProfileMenuTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Profile)] = ProfileScreenTemplate(profileScreen);
    // List needs no branch, since the entries from All() stay in place. Carousel replaces both the
    // online and the offline slot, and passes the id so that each template knows which screen it
    // is for.
    if (setUpScreen == SceneTemplates::SetUpScreen::Carousel)
        for (auto id : {MainMenuScreens::ColorSelection, MainMenuScreens::OfflineColorSelection})
            screens[static_cast<int>(id)] = CarouselSelectionScreenTemplate::Make(id);
    screens[static_cast<int>(MainMenuScreens::Registration)] = RegistrationScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::Settings)] = SettingsScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::PayoutManagement)] = PayoutScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::KYC)] = KycScreenTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::TransactionHistory)] = TransactionHistoryTemplate::Make();
    screens[static_cast<int>(MainMenuScreens::RefferRecord)] = ReferRecordTemplate::Make();
    // The table is moved, so nothing may read screens after this.
    return MainMenuSceneTemplate::Make(std::move(screens), ResumeProbeTemplate::Make());
}

}  // namespace

// Entries are told apart only by position: menu, in-game, snake board in the first list, and
// in-game variants 0 to 3 in the second, where index n holds Make(n). Variant 0 is made twice,
// once for each list.
GlobalGameManager::Templates SceneTemplates::Make(SetUpScreen setUpScreen, ProfileScreen profileScreen) {
    return {.sceneTemplates = {MainMenu(setUpScreen, profileScreen), InGameTemplate::Make(0),
                               SnakeLadderTemplate::Make()},
            .inGameTemplates = {InGameTemplate::Make(0), InGameTemplate::Make(1), InGameTemplate::Make(2),
                                InGameTemplate::Make(3)}};
}
