/*
 * Turns a press of the back key into one navigation step. Update picks the handler by the current
 * template. Each handler leaves at once when its screen manager is gone or the button lock is
 * held; otherwise it takes the lock, so that a further press is ignored while the lock lasts,
 * plays the click and switches on the screen the manager reports. Some screens get the first say
 * on the key and others lead straight to a fixed parent screen.
 */
#include "core/ui/BackButtonHandller.h"

#include <string>

#include "core/ManagerLinks.h"
#include "core/sound/SoundManager.h"
#include "core/ui/MessageScript.h"
#include "engine/app/Application.h"

namespace {

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

// On a pop-up the back key counts as the message's default action, so the message decides what
// follows.
void RunPopUpDefault() {
    if (MessageScript::instance) MessageScript::instance->ExecuteDefaultMethod();
}

}  // namespace

void BackButtonHandller::Update() {
    if (!App().GetInput().BackKeyDown()) return;
    if (ManagerLinks::Current().IsInGameTemplate()) OnBackInGame();
    else OnBackInMainMenu();
}

void BackButtonHandller::OnBackInGame() {
    auto& links = ManagerLinks::Current();
    // The order matters: the lock is asked for only once the manager is known to be alive.
    if (!links.InGameAlive() || links.InGameISButtonLock()) return;
    links.InGameToggleButtonLock(true);
    PlayClick();
    const InGameScreens screen = links.InGameGetDestroyableScreen();
    switch (screen) {
        case InGameScreens::JoinRequest_msg:
        case InGameScreens::Gift:
        case InGameScreens::Chat:
        case InGameScreens::Settings: links.InGameDestroyOldScreen(screen); return;
        case InGameScreens::Message: RunPopUpDefault(); return;
        case InGameScreens::PlayWithFriends:
            // True means the mode manager used the key itself; only on false does the key leave
            // for the Ludo menu.
            if (links.PlayWithFriendsModeManagerOnClickOnBackKey()) return;
            links.InGameManagerLoadMainMenu(MainMenuScreens::LudoMenu);
            return;
        case InGameScreens::SearchingScreen:
        case InGameScreens::WinnerScreen: links.InGameManagerLoadMainMenu(MainMenuScreens::LudoMenu); return;
        // Screens without a back action, such as LoadingScreen, end here: the key is logged and
        // nothing is navigated.
        default: App().Log().Info("cannot use backKey here inGameScreenName " + std::string(NameOf(screen)));
    }
}

void BackButtonHandller::OnBackInMainMenu() {
    auto& links = ManagerLinks::Current();
    if (!links.MenuAlive() || links.MenuISButtonLock()) return;
    links.MenuToggleButtonLock(true);
    const MainMenuScreens screen = links.MenuGetDestroyableScreen();
    PlayClick();
    switch (screen) {
        case MainMenuScreens::MainMenu: {
            // The pop-up may run the lambda long after this call has returned, so it captures the
            // application and holds no pointer to this handler.
            engine::Application& app = App();  // outlives every pop-up of its scene
            links.MenuShowMessage(
                "Are you sure you want to exit?", [&app] { app.RequestQuit(); }, nullptr, "Yes", "No");
            return;
        }
        case MainMenuScreens::ColorSelection:
        case MainMenuScreens::Settings:
        case MainMenuScreens::LeaderBoard:
        case MainMenuScreens::OfflineColorSelection:
        case MainMenuScreens::LudoMenu:
        case MainMenuScreens::LocalPlayerSelection: links.MenuShowScreen(MainMenuScreens::MainMenu); return;
        case MainMenuScreens::Message: RunPopUpDefault(); return;
        case MainMenuScreens::Profile: links.MenuShowScreen(MainMenuScreens::PlayerProfileMenu); return;
        case MainMenuScreens::Registration:
            links.RegistrationManagerOnClickOnBackButtonForRegistrationScreens();
            return;
        case MainMenuScreens::PlayerProfileMenu:
            // The profile menu is offered the key first; false hands it back, and the main menu
            // opens.
            if (!links.PlayerProfileMenuHandllerOnClickOnBackKey())
                links.MenuShowScreen(MainMenuScreens::MainMenu);
            return;
        case MainMenuScreens::Tournament: links.TournamentManagerOnClickOnBackButton(); return;
        case MainMenuScreens::PayoutManagement:
            // An active wallet page inside the payout screen takes the key before the payout
            // screen itself is left.
            if (links.PayoutWalletScreenActive()) links.WalletManagerOnClickOnBack();
            else links.MenuShowScreen(MainMenuScreens::MainMenu);
            return;
        case MainMenuScreens::KYC:
        // These go up one level only: from KYC the first press opens PayoutManagement, and another
        // from there can reach MainMenu.
        case MainMenuScreens::TransactionHistory:
            links.MenuShowScreen(MainMenuScreens::PayoutManagement);
            return;
        case MainMenuScreens::AssetStore:
        case MainMenuScreens::BuddyScreen: links.MenuShowScreen(MainMenuScreens::LudoMenu); return;
        default: App().Log().Info("cannot use backKey here ");
    }
}
