/*
 * Produces the table of menu screen templates, indexed by MainMenuScreens. Every slot first gets a
 * bare template, and the screens with a template of their own then replace theirs, so the result
 * has no empty slot. Nothing is built here: the templates only describe the screens, and their
 * nodes appear when a template is run on a root.
 */
#include "menu/templates/MenuScreenTemplates.h"

#include "core/ui/MessageScreenTemplate.h"
#include "menu/buddy/BuddyScreenTemplate.h"
#include "menu/history/GameHistoryTemplate.h"
#include "menu/home/GameMenuTemplate.h"
#include "menu/home/HomeScreenTemplate.h"
#include "menu/howto/HowToPlayTemplate.h"
#include "menu/leaderboard/LeaderBoardTemplate.h"
#include "menu/local/LocalPlayerSelectionTemplate.h"
#include "menu/notice/NotificationsTemplate.h"
#include "menu/selection/ColorSelectionScreenTemplate.h"
#include "menu/store/StoreScreenTemplate.h"
#include "menu/support/SupportScreenTemplate.h"
#include "menu/templates/BareScreenTemplate.h"
#include "menu/templates/InfoScreenTemplate.h"
#include "menu/templates/OverlayScreenTemplate.h"
#include "menu/templates/SplashScreenTemplate.h"
#include "menu/tournament/TournamentScreenTemplate.h"

std::array<engine::Template, MainMenuController::kScreenCount> MenuScreenTemplates::All() {
    std::array<engine::Template, MainMenuController::kScreenCount> screens;
    // Relies on the screen ids running from 0 to kScreenCount - 1 without gaps, since the index is
    // cast straight to an id. A screen added to the enum but not set below still opens, as an
    // empty root that carries its id.
    for (int i = 0; i < MainMenuController::kScreenCount; ++i)
        screens[i] = BareScreenTemplate::Make(static_cast<MainMenuScreens>(i));
    // Writes to the slot given by the id's number: Support is 8, so its template replaces the bare
    // one in screens[8]. The order of the calls does not matter as long as each id is set once; a
    // second call for the same id would win. Templates that take an id must be given the same one
    // as the slot, or the screen would be tagged as another.
    auto set = [&screens](MainMenuScreens id, engine::Template tpl) {
        screens[static_cast<int>(id)] = std::move(tpl);
    };
    set(MainMenuScreens::Splash, SplashScreenTemplate::Make());
    set(MainMenuScreens::MainMenu, HomeScreenTemplate::Make());
    set(MainMenuScreens::LocalPlayerSelection, LocalPlayerSelectionTemplate::Make());
    set(MainMenuScreens::ColorSelection, ColorSelectionScreenTemplate::Make(MainMenuScreens::ColorSelection));
    set(MainMenuScreens::OfflineColorSelection,
        ColorSelectionScreenTemplate::Make(MainMenuScreens::OfflineColorSelection));
    set(MainMenuScreens::Message, MessageScreenTemplate::Make(ScreenCategory::MainMenu));
    set(MainMenuScreens::LoadingScreen,
        OverlayScreenTemplate::Make(MainMenuScreens::LoadingScreen, "Loading..."));
    set(MainMenuScreens::FetchingData,
        OverlayScreenTemplate::Make(MainMenuScreens::FetchingData, "Fetching your data..."));
    set(MainMenuScreens::LudoMenu, GameMenuTemplate::Make());
    set(MainMenuScreens::Tournament, TournamentScreenTemplate::Make());
    set(MainMenuScreens::Notifications, NotificationsTemplate::Make());
    set(MainMenuScreens::HowToPlay, HowToPlayTemplate::Make());
    set(MainMenuScreens::AssetStore, StoreScreenTemplate::Make());
    set(MainMenuScreens::BuddyScreen, BuddyScreenTemplate::Make());
    set(MainMenuScreens::LeaderBoard, LeaderBoardTemplate::Make());
    set(MainMenuScreens::History, GameHistoryTemplate::Make());
    set(MainMenuScreens::Support, SupportScreenTemplate::Make());
    set(MainMenuScreens::Privacy,
        InfoScreenTemplate::Make(MainMenuScreens::Privacy, "Privacy",
                                 "We keep your mobile number, name and game history to run your account and "
                                 "your matches. Your password is stored only in your phone's protected "
                                 "storage."));
    return screens;
}
