/*
 * Drives the screens that carry this component: it fills in the player's name, balance and picture
 * and turns button events into screens and game launches. A tap enters OnClickOnButton, which
 * takes the button lock and tries OnLaunchEvent, then OnScreenEvent. Launches write the chosen
 * mode and player count into GlobalGameManager before a screen opens, and the online and friends
 * launches do so across a short coroutine delay. The social links are fetched once from Start and
 * stay unset until a readable reply comes. The rest opens and closes the side menu.
 */
#include "menu/home/MenuHandller.h"

#include <utility>

#include "core/native/FireBaseAnalyticsIntegration.h"
#include "core/native/NativeFunctionalityIntegration.h"
#include "core/net/GameConstant.h"
#include "core/net/replies/LoginReply.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"

namespace {

constexpr double kOnlineLaunchDelay = 0.1;   // seconds before an online launch asks for a login
constexpr double kFriendsLaunchDelay = 0.5;  // the same for a friends' room

// Game and Menu dereference their singletons unchecked, so callers need both to exist. Code that
// can run without a menu controller tests MainMenuController::instance first.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }
MainMenuController& Menu() { return *MainMenuController::instance; }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// More than one screen can carry this component; the one that woke last is the instance.
void MenuHandller::Awake() { instance = this; }

void MenuHandller::OnEnable() { Game().istimer_game = false; }

// The controller may already be gone when the scene is torn down, hence the test.
void MenuHandller::OnDisable() {
    if (MainMenuController::instance) Menu().isComeFromRedeem = false;
}

void MenuHandller::OnDestroy() {
    // If a newer screen has already put itself in instance, the old one leaving must not clear it.
    if (instance == this) instance = nullptr;
}

void MenuHandller::Start() {
    Game().istimer_game = false;
    // Releases the lock that the tap leading to this screen may have left on.
    if (MainMenuController::instance) Menu().ToggleButtonLock(false);
    UpdateText();
    // In other scenes the picture keeps whatever sprite it was built with.
    if (Game().GetSceneName() == GameScenes::MainMenu) UpdateProfilePic();
    StartCoroutine(getsocial_linq());
    App().Outside().analytics.LogEvent(FireBaseAnalyticsIntegration::Main_Menu);
}

// Each text is optional, because not every screen has all three. The balance shown is the main and
// the win wallet taken together.
void MenuHandller::UpdateText() {
    const PlayerPersonalDetails& player = Game().GetPlayerPersonalDetails();
    if (userNameText) userNameText->SetText(player.userName);
    if (currentBalanceText)
        currentBalanceText->SetText("₹ " + LoginReply::WalletTotal(player.mainWallet, player.winWallet));
    if (EmailText) EmailText->SetText(player.emailId);
}

void MenuHandller::UpdateProfilePic() {
    if (userImage) userImage->SetSprite(GlobalGameManager::userProfileSprite);
}

engine::Task MenuHandller::getsocial_linq() {
    // Sent by the screen itself: no access token, no reachability test.
    const engine::HttpResponse response =
        co_await App().Http().Fetch(engine::HttpRequest::Get(GameConstant::BASE_URL + "/getsociallink"));
    App().Log().Info("get social link = " + response.body);
    // A failed request or an unreadable reply leaves social_link_ as it was, so the link buttons
    // do nothing if it was never filled.
    if (!response.Ok()) co_return;
    if (auto links = SocialLinkReply::Read(response.body)) social_link_ = std::move(*links);
}

// An empty address is ignored, which lets callers pass on a link or setting that is not filled in.
void MenuHandller::OpenPage(const std::string& url) {
    if (!url.empty()) App().Phone().OpenUrl(url);
}

void MenuHandller::whatsapp_btn() {
    if (social_link_) OpenPage(social_link_->facebook_url);
}

void MenuHandller::telegram_btn() {
    if (social_link_) OpenPage(social_link_->instagram_url);
}

void MenuHandller::youtube_btn() { Game().LoadScene(GameScenes::SnakeLadder); }

// ---- buttons ----

void MenuHandller::OnClickOnButton(const std::string& eventName) {
    App().Log().Info("Button Click Call event name " + eventName);
    if (!MainMenuController::instance) return;
    // Tested before the sound, so a tap that arrives while the lock is held is dropped silently.
    if (Menu().ISButtonLock()) {
        App().Log().Info("Button is lock");
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    // Taken before the dispatch, so that the lock is already on when a handler starts a delayed
    // launch or changes the screen.
    Menu().ToggleButtonLock(true);
    // A name neither function knows has no effect beyond the click sound and the lock.
    if (!OnLaunchEvent(eventName)) OnScreenEvent(eventName);
}

// Returns true when the name belongs to a launch, even if the verification check then refuses it;
// otherwise OnScreenEvent would go on searching for it. The mode written before a refused check
// stays in the match details.
bool MenuHandller::OnLaunchEvent(const std::string& eventName) {
    GlobalGameManager& game = Game();
    MatchDetails& match = game.GetMatchDetails();
    auto& analytics = App().Outside().analytics;
    if (eventName == "online2" || eventName == "online4" || eventName == "timer_game2" ||
        eventName == "timer_game4") {
        game.ludoGameName = eventName;
        game.istimer_game = false;
        // noplayer is true for four players and false for two, here and in the friends launch
        // below.
        game.noplayer = eventName == "online4" || eventName == "timer_game4";
        game.ludo_gameMode = "Classic";
        // The rest happens in the coroutine. For "timer_game4" it sets istimer_game to true and
        // numberOfPlayers to 4; for "online2" it gives false and 2.
        StartCoroutine(online_click_btn(eventName));
    } else if (eventName == "quick_play") {
        match.gameMode = GameMode::ONLINE;
        if (!game.CheckUserVerification()) return true;
        match.isQuickMode = true;
        Menu().ShowScreen(MainMenuScreens::ColorSelection);
        analytics.LogEvent(FireBaseAnalyticsIntegration::Online_Multiplayer);
    } else if (eventName == "play_with_friends2" || eventName == "play_with_friends4") {
        game.ludoGameName = "play_with_friends";
        game.noplayer = eventName == "play_with_friends4";
        game.ludo_gameMode = "Classic";
        game.istimer_game = false;
        StartCoroutine(playwithcomputer_click_btn());
    } else if (eventName == "Request") {
        match.gameMode = GameMode::PlAY_WITH_FRIENDS;
        if (game.CheckUserVerification()) {
            match.isQuickMode = false;
            Menu().ShowScreen(MainMenuScreens::ColorSelection);
        }
        game.Request_show_window = true;
        match.isRoomCreator = false;
        Menu().LoadInGameScene();
    } else if (eventName == "offline") {
        // Practice needs no verified player, so the colour selection opens at once.
        game.gameType = "offline";
        game.istimer_game = false;
        match.isQuickMode = false;
        match.gameMode = GameMode::OFFLINE;
        Menu().ShowScreen(MainMenuScreens::OfflineColorSelection);
        analytics.LogEvent(FireBaseAnalyticsIntegration::PracticeMode);
    } else if (eventName == "localplayer") {
        game.gameType = "localplayer";
        game.istimer_game = false;
        if (!game.CheckUserVerification()) return true;
        match.gameMode = GameMode::LOCAL_PLAYER;
        match.isQuickMode = false;
        Menu().ShowScreen(MainMenuScreens::LocalPlayerSelection);
    } else if (eventName == "tournament") {
        // Checked before the mode is written, so a refusal leaves the previous gameMode in place.
        if (!game.CheckUserVerification()) return true;
        match.gameMode = GameMode::TOURNAMENT;
        Menu().ShowScreen(MainMenuScreens::Tournament);
    } else {
        return false;
    }
    return true;
}

// Takes the name by value: the coroutine can outlive the caller's string, and a reference could
// dangle after the wait.
engine::Task MenuHandller::online_click_btn(std::string eventName) {
    GlobalGameManager& game = Game();
    const bool fourPlayers = eventName == "online4" || eventName == "timer_game4";
    game.istimer_game = eventName == "timer_game2" || eventName == "timer_game4";
    co_await engine::WaitForSeconds{kOnlineLaunchDelay};
    game.noplayer = fourPlayers;
    MatchDetails& match = game.GetMatchDetails();
    match.numberOfPlayers = fourPlayers ? 4 : 2;
    game.SetMatchDetails(match);
    // The details are fetched again after SetMatchDetails, so the mode goes into what the manager
    // now holds.
    game.GetMatchDetails().gameMode = GameMode::ONLINE;
    // Runs only after the delay. On a refusal the player count and mode are already stored, but no
    // screen opens and nothing is logged.
    if (!game.CheckUserVerification()) co_return;
    game.GetMatchDetails().isQuickMode = false;
    Menu().ShowScreen(MainMenuScreens::ColorSelection);
    App().Outside().analytics.LogEvent(FireBaseAnalyticsIntegration::Online_Multiplayer);
}

// Works like the online launch with a longer wait. The two-or-four choice is not made here:
// OnLaunchEvent has already stored it in noplayer.
engine::Task MenuHandller::playwithcomputer_click_btn() {
    co_await engine::WaitForSeconds{kFriendsLaunchDelay};
    GlobalGameManager& game = Game();
    game.GetMatchDetails().gameMode = GameMode::PlAY_WITH_FRIENDS;
    if (!game.CheckUserVerification()) co_return;
    game.GetMatchDetails().isQuickMode = false;
    Menu().ShowScreen(MainMenuScreens::ColorSelection);
    App().Outside().analytics.LogEvent(FireBaseAnalyticsIntegration::Play_With_Friends);
}

// Looks the name up in the two tables first and handles events with extra steps afterwards. To add
// a plain screen, one table row is enough: kSignedIn if the player must pass the verification
// check, kOpen if not.
bool MenuHandller::OnScreenEvent(const std::string& eventName) {
    GlobalGameManager& game = Game();
    MainMenuController& menu = Menu();
    // Screens that need a logged-in player, and those that do not.
    static const std::pair<const char*, MainMenuScreens> kSignedIn[] = {
        {"profile", MainMenuScreens::Profile},
        {"payout", MainMenuScreens::PayoutManagement},
        {"wallet", MainMenuScreens::PayoutManagement},
        {"leaderboard", MainMenuScreens::LeaderBoard}};
    static const std::pair<const char*, MainMenuScreens> kOpen[] = {
        {"history", MainMenuScreens::History},
        {"transaction", MainMenuScreens::TransactionHistory},
        {"privacy", MainMenuScreens::Privacy},
        {"LudoMenu", MainMenuScreens::LudoMenu},
        {"store", MainMenuScreens::AssetStore},
        {"howtoplay", MainMenuScreens::HowToPlay},
        {"notification", MainMenuScreens::Notifications},
        {"buddy", MainMenuScreens::BuddyScreen},
        {"back", MainMenuScreens::MainMenu},
        {"settings", MainMenuScreens::Settings}};
    for (const auto& [name, screen] : kSignedIn) {
        if (eventName != name) continue;
        if (game.CheckUserVerification()) {
            menu.ShowScreen(screen);
            if (eventName == "profile")
                App().Outside().analytics.LogEvent(FireBaseAnalyticsIntegration::Profile);
        }
        // Reached after a refused check too, so the name counts as handled and the search ends.
        return true;
    }
    for (const auto& [name, screen] : kOpen) {
        if (eventName != name) continue;
        menu.ShowScreen(screen);
        if (eventName == "settings")
            App().Outside().analytics.LogEvent(FireBaseAnalyticsIntegration::Settings);
        return true;
    }
    if (eventName == "payout_withdraw" || eventName == "payout_add") {
        if (!game.CheckUserVerification()) return true;
        // Both values are set before ShowScreen, so they are in place when the payout screen
        // opens: isopenaddmoney is true for "payout_add" and false for "payout_withdraw".
        game.SetDirect_wallet(true);
        game.isopenaddmoney = eventName == "payout_add";
        menu.ShowScreen(MainMenuScreens::PayoutManagement);
    } else if (eventName == "spin") {
        // The countdown label decides: text with "Next" in it keeps the wheel closed, while an
        // empty label, or a screen without one, lets it open.
        if (!spinCountdownText || !Contains(spinCountdownText->GetText(), "Next"))
            menu.ShowScreen(MainMenuScreens::SpinWheel);
    } else if (eventName == "logout") {
        LogOutAndWipe();
    } else if (eventName == "share") {
        // SharedInstance can give null, in which case the tap shares nothing.
        if (auto* native = NativeFunctionalityIntegration::SharedInstance(App()))
            native->ShareReferalCode(Game().GetPlayerPersonalDetails().referralCode);
    } else if (eventName == "tube") {
        OpenPage(App().Config().GetString("videoSiteUrl"));
    } else if (eventName == "SideMenu") {
        ToggleSidemenu();
    } else {
        return false;
    }
    return true;
}

// Wipes first and shows the login form after, so the form opens with the old player's session
// already ended.
void MenuHandller::LogOutAndWipe() {
    Game().LogOutAndWipe();
    Menu().ShowRegistrionSubScreen(RegistrationScreens::Login);
}

// ---- side menu ----

void MenuHandller::ToggleSidemenu() {
    // The flag changes before the slide starts, so a second tap during the movement turns the
    // panel round instead of waiting for it.
    isSdemMenuOn = !isSdemMenuOn;
    ApplySideMenu(isSdemMenuOn);
}

// Backdrop and panel are handled apart, and either may be absent. The backdrop switches at once,
// while the panel slides for kSideMenuSlideSeconds.
void MenuHandller::ApplySideMenu(bool open) {
    if (SideMenuTransform) {
        if (auto* backdrop = SideMenuTransform->GetComponent<engine::Image>()) backdrop->SetEnabled(open);
        SideMenuTransform->SetActive(open);
    }
    if (LocalSlideMenu) {
        engine::Node& panel = *LocalSlideMenu.Get();
        // Index 1 holds the open position and index 0 the closed one. Only x is taken from the
        // table; the panel keeps its current y.
        const engine::Vec2 to{SdieMenuXPoses[open ? 1 : 0].x, panel.LocalPosition().y};
        // Stops a slide still under way; otherwise two tweens would pull the panel to different
        // places after a quick double toggle.
        App().Tweens().Kill(panel);
        App().Tweens().LocalMove(panel, to, kSideMenuSlideSeconds);
    }
    StartCoroutine(ShowSideMenuNextFrame(open));
}

// Repeats the active state one frame later. The handle is tested again because the node may be
// destroyed during the wait.
engine::Task MenuHandller::ShowSideMenuNextFrame(bool open) {
    co_await engine::NextFrame{};
    if (SideMenuTransform) SideMenuTransform->SetActive(open);
}
