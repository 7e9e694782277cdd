/*
 * Runs the menu scene: it opens and closes screens on stacked layers and keeps the player's record
 * fresh from the server. A screen request picks a layer, closes what else is open there, waits a
 * frame if the layer was occupied and then spawns the template. Server requests mostly leave
 * through Send and return through OnServerResponseFound, which closes the FetchingData screen and
 * passes the reply to its handler. The handlers edit the player record held by GlobalGameManager
 * in place, hand it to its setter and refresh the home texts. GlobalGameManager must be alive for
 * nearly all of this.
 */
#include "menu/MainMenuController.h"

#include <algorithm>
#include <utility>

#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/replies/LoginReply.h"
#include "core/net/replies/StartupReplies.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/UpdateDeviceIdData.h"
#include "core/net/requests/UserIdData.h"
#include "core/prefs/PlayerPrefsData.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "menu/MenuLinks.h"
#include "menu/home/MenuHandller.h"
#include "menu/login/LastSpinDate.h"
#include "menu/login/PlayerProgressReply.h"

namespace {

// The pending unlock is looked up and cancelled by this name, so scheduling and cancelling must
// use the same one.
constexpr const char* kUnlockButtonEvents = "UnlockButtonEvents";
constexpr double kButtonLockSeconds = 0.5;
constexpr const char* kDefaultAvatar = "user_icon/user";

// Dereferences without a test, so callers need a living GlobalGameManager.
// DownloadUserProfilePicture checks the instance itself instead of coming through here.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }

// The text sent as the login type when an account moves to this device. Phone leaves the switch
// and shares the final return with a value outside the enum.
const char* LoginTypeName(LoginType type) {
    switch (type) {
        case LoginType::facebook: return "facebook";
        case LoginType::google: return "google";
        case LoginType::phone: break;
    }
    return "phone";
}

// Replaces each single quote with a space, so "Player's phone" is sent as "Player s phone"; the
// length stays the same.
std::string WithoutQuotes(std::string name) {
    std::replace(name.begin(), name.end(), '\'', ' ');
    return name;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void RefreshHomePicture() {
    if (MenuHandller::instance) MenuHandller::instance->UpdateProfilePic();
}

}  // namespace

// ---- lifecycle and start-up ----

void MainMenuController::Awake() { instance = this; }

// Cleared only if it still points here: a newer controller may have registered itself before this
// one is destroyed, and its entry must survive.
void MainMenuController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The splash and the picture download belong to a fresh start of the application; otherwise the
// menu goes straight on to what follows the splash.
void MainMenuController::Start() {
    if (SoundManager::instance) SoundManager::instance->UpdateSounds(false);
    if (Game().IsGameJustOpened()) {
        DownloadUserProfilePicture();
        ShowScreen(MainMenuScreens::Splash);
        StartCoroutine(WaitAndDestroySplash());
    } else {
        OnSplashScreenDestroy();
    }
    // Sent on both paths without waiting for the splash or for a login, since neither request
    // needs a user id.
    Send(RequestType::GetMaintenance, "{}");
    Send(RequestType::GetSettings, "{}");
}

engine::Task MainMenuController::WaitAndDestroySplash() {
    co_await engine::WaitForSeconds{GameConstant::SPLASH_SCREEN_DELAY};
    DestroyScreen(MainMenuScreens::Splash);
    // A closed screen stays in its layer until the frame ends. Waiting one frame lets the splash
    // leave, so the next screen finds the layer empty.
    co_await engine::NextFrame{};
    OnSplashScreenDestroy();
}

void MainMenuController::OnSplashScreenDestroy() {
    // The resume probe of the match lives beside the manager for as long as the menu does.
    if (previousGameCheckObject.build)
        App().GetScene().Instantiate(previousGameCheckObject, GetNode().Parent());
    // An empty user id means nobody is logged in: the login page opens and no user data is
    // requested.
    if (Game().GetPlayerPersonalDetails().userId.empty()) {
        ShowRegistrionSubScreen(RegistrationScreens::Login);
        return;
    }
    FetchUserData(false, nullptr);
    // FetchUserData has just opened FetchingData on Layer2, so opening MainMenu on Layer1 leaves
    // it standing. With IsLoadLudo set the main menu is skipped and the stored scene callback runs
    // instead, if there is one.
    if (!Game().IsLoadLudo) {
        ShowScreen(MainMenuScreens::MainMenu);
    } else if (const auto& onSceneLoaded = Game().OnSceneLoaded()) {
        onSceneLoaded();
    }
}

// ---- screens and layers ----

ScreenLayers MainMenuController::GetScreenLayer(MainMenuScreens screenName) {
    // Screens of one layer replace each other, while those of different layers stand together.
    // Message, LoadingScreen and FetchingData have a layer each, so they can cover a menu screen
    // without closing it. A screen not named here lands on Layer1 and closes the one open there.
    switch (screenName) {
        case MainMenuScreens::Message: return ScreenLayers::Layer3;
        case MainMenuScreens::LoadingScreen: return ScreenLayers::Layer4;
        case MainMenuScreens::FetchingData: return ScreenLayers::Layer2;
        default: return ScreenLayers::Layer1;
    }
}

engine::Node* MainMenuController::Layer(ScreenLayers layer) const {
    return screenLayers[static_cast<size_t>(layer)].Get();
}

void MainMenuController::ToggleButtonLock(bool isLockButtons) {
    // Dropping the pending unlock first makes each new lock run its full time: locks at 0 and 0.3
    // seconds release at 0.8, not at 0.5.
    if (IsInvoking(kUnlockButtonEvents)) CancelInvoke(kUnlockButtonEvents);
    isButtonLock = isLockButtons;
    if (isLockButtons) Invoke(kUnlockButtonEvents, kButtonLockSeconds, [this] { isButtonLock = false; });
}

// Returns 2 if the wanted screen is already open, 1 if the layer holds other or closing screens,
// and 0 if it is empty or does not exist. It is more than a query, as it also closes the other
// screens. With MainMenu open, asking for Registration closes MainMenu and returns 1.
int MainMenuController::CheckPreviousScreenStatus(MainMenuScreens screenName) {
    engine::Node* layer = Layer(GetScreenLayer(screenName));
    if (!layer) return 0;
    bool found = false;
    bool any = false;
    for (const auto& child : layer->Children()) {
        auto* screen = child->GetComponent<ScreenScript>();
        if (!screen) continue;
        // A screen closed earlier in this frame still stands in the layer, but it is no longer shown.
        any = true;
        // A closing screen never counts as found, even if it is the wanted one; asking for it
        // again leads to a new instance a frame later.
        if (child->IsMarkedForDestroy()) continue;
        if (screen->mainMenuScreen == screenName) found = true;
        else screen->ToggleScreen(false);
    }
    return found ? 2 : (any ? 1 : 0);
}

void MainMenuController::ShowScreen(MainMenuScreens screenName, ScreenParameters otherParameters) {
    // Each outside call takes a fresh ticket for its layer, which outdates calls still waiting
    // there. The retry after a frame uses the other overload and keeps its ticket.
    ShowScreen(screenName, std::move(otherParameters), layerCalls_.Take(GetScreenLayer(screenName)));
}

void MainMenuController::ShowScreen(MainMenuScreens screenName, ScreenParameters otherParameters,
                                    LayerCallOrder::Ticket call) {
    ToggleButtonLock(true);
    // An open screen is kept as it stands and the new parameters are not applied. An occupied
    // layer is tried again next frame, and only an empty one gets the screen at once.
    switch (CheckPreviousScreenStatus(screenName)) {
        case 2: return;
        case 1: StartCoroutine(WaitAndShowScreen(screenName, std::move(otherParameters), call)); return;
        default: SpawnScreen(screenName, otherParameters);
    }
}

// Goes back through ShowScreen, so the layer is examined again and the wait repeats while
// something still stands in it. If B is requested while A closes, and C later in the same frame,
// both wait but only C holds the latest ticket; B is dropped without a message.
engine::Task MainMenuController::WaitAndShowScreen(MainMenuScreens screenName,
                                                   ScreenParameters otherParameters,
                                                   LayerCallOrder::Ticket call) {
    co_await engine::NextFrame{};
    // A later call for this layer has the last word.
    if (layerCalls_.IsLatest(GetScreenLayer(screenName), call))
        ShowScreen(screenName, std::move(otherParameters), call);
}

void MainMenuController::SpawnScreen(MainMenuScreens screenName, const ScreenParameters& otherParameters) {
    engine::Node* layer = Layer(GetScreenLayer(screenName));
    const engine::Template& tpl = screens[static_cast<size_t>(screenName)];
    // An absent layer or an empty template is logged and nothing opens; the caller gets no result
    // to test.
    if (!layer || !tpl.build) {
        App().Log().Error("no template for screen " + std::string(NameOf(screenName)));
        return;
    }
    engine::Node& created = App().GetScene().Instantiate(tpl, layer);
    if (auto* screen = created.GetComponent<ScreenScript>()) screen->ToggleScreen(true);
    // Registration takes its page from parameter 0. Without one, or with a value of another type,
    // no page is selected here.
    if (screenName == MainMenuScreens::Registration) {
        const auto* page =
            otherParameters.empty() ? nullptr : std::get_if<RegistrationScreens>(&otherParameters[0]);
        if (page) MenuLinks::Current().ShowRegistrationPage(created, *page);
        return;
    }
    if (screenName != MainMenuScreens::Message || otherParameters.empty()) return;
    auto* message = created.GetComponent<MessageScript>();
    // Both readers tolerate short or mistyped lists: an absent index or another type yields an
    // empty string or an empty function instead of throwing.
    auto text = [&](size_t i) {
        const auto* value =
            i < otherParameters.size() ? std::get_if<std::string>(&otherParameters[i]) : nullptr;
        return value ? *value : std::string();
    };
    auto action = [&](size_t i) {
        const auto* value =
            i < otherParameters.size() ? std::get_if<std::function<void()>>(&otherParameters[i]) : nullptr;
        return value ? *value : std::function<void()>();
    };
    // Parameter 0 decides how the rest is read. True means text, action, button label; false means
    // text, yes action, no action, yes label, no label. The ShowMessage overloads build their
    // lists in exactly this order, so change both sides together.
    const auto* single = std::get_if<bool>(&otherParameters[0]);
    if (!message || !single) return;
    if (*single) message->ShowSingleButtonPopUp(text(1), action(2), text(3));
    else message->ShowDualButtonPopUp(text(1), action(2), action(3), text(4), text(5));
}

void MainMenuController::DestroyScreen(MainMenuScreens screenName) {
    // While the join flag is set, a request to close a screen starts the friends-mode join instead
    // and returns without closing the named screen.
    if (Game().joinrequiestfromsearch) {
        StartFriendsModeJoin();
        return;
    }
    // The name only selects the layer, and every screen in it is closed. DestroyScreen(MainMenu)
    // therefore also closes a Registration screen, because both live on Layer1.
    engine::Node* layer = Layer(GetScreenLayer(screenName));
    if (!layer) return;
    for (const auto& child : layer->Children())
        if (auto* screen = child->GetComponent<ScreenScript>()) screen->ToggleScreen(false);
}

void MainMenuController::StartFriendsModeJoin() {
    GlobalGameManager& game = Game();
    MatchDetails& match = game.GetMatchDetails();
    match.gameMode = GameMode::PlAY_WITH_FRIENDS;
    if (game.CheckUserVerification()) {
        match.isQuickMode = false;
        ShowScreen(MainMenuScreens::ColorSelection);
    }
    // Must be cleared here, or the next DestroyScreen would start another join instead of closing
    // its layer.
    game.joinrequiestfromsearch = false;
    game.Request_show_window = true;
    match.isRoomCreator = false;
    StartCoroutine(WaitAndLoadInGameScene());
}

void MainMenuController::ShowMessage(const std::string& messageToShow, std::function<void()> callBackMethod,
                                     const std::string& okButtonText) {
    // The leading true selects the single-button popup in SpawnScreen.
    ShowScreen(MainMenuScreens::Message, {true, messageToShow, std::move(callBackMethod), okButtonText});
}

void MainMenuController::ShowMessage(const std::string& messageToShow, std::function<void()> onClickOnYes,
                                     std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                     const std::string& noButtontext) {
    ShowScreen(MainMenuScreens::Message, {false, messageToShow, std::move(onClickOnYes),
                                          std::move(onClickOnNo), yesButtonText, noButtontext});
}

void MainMenuController::ShowRegistrionSubScreen(RegistrationScreens registrationScreen) {
    ShowScreen(MainMenuScreens::Registration, {registrationScreen});
}

// Searches from the highest layer down, so a Message over the main menu is reported before the
// menu itself. With no screen open at all the answer is MainMenu, not an error.
MainMenuScreens MainMenuController::GetDestroyableScreen() const {
    for (int layer = kScreenLayersCount - 1; layer >= 0; --layer) {
        engine::Node* node = Layer(static_cast<ScreenLayers>(layer));
        if (!node) continue;
        for (const auto& child : node->Children())
            if (auto* screen = child->GetComponent<ScreenScript>()) return screen->mainMenuScreen;
    }
    return MainMenuScreens::MainMenu;
}

// A screen that is already closing does not count, so the pointer returned is to one still in use,
// or null.
ScreenScript* MainMenuController::GetScreen(MainMenuScreens screenName) const {
    engine::Node* layer = Layer(GetScreenLayer(screenName));
    if (!layer) return nullptr;
    for (const auto& child : layer->Children()) {
        auto* screen = child->GetComponent<ScreenScript>();
        if (screen && !child->IsMarkedForDestroy() && screen->mainMenuScreen == screenName) return screen;
    }
    return nullptr;
}

void MainMenuController::LoadInGameScene() { StartCoroutine(WaitAndLoadInGameScene()); }

// The wait lets the rest of the current frame finish before the loading screen opens on Layer4 and
// the scene change begins.
engine::Task MainMenuController::WaitAndLoadInGameScene() {
    co_await engine::EndOfFrame{};
    ShowScreen(MainMenuScreens::LoadingScreen);
    Game().LoadScene(GameScenes::InGame, nullptr);
}

void MainMenuController::UpdateAllTexts() {
    if (MenuHandller::instance) MenuHandller::instance->UpdateText();
}

// ---- login refresh ----

void MainMenuController::Send(RequestType requestType, const std::string& body) {
    // Without WebServices the request is dropped silently and no reply handler will run.
    if (!WebServices::instance) return;
    // The reply can arrive after the menu scene is gone. The handler holds a Ref, which is then
    // null, and the reply is ignored.
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<MainMenuController>(this)](RequestType type, const std::string& reply,
                                                       bool showError, const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        });
}

// A coins-only refresh stays in the background: no FetchingData screen and no progress request.
// Callback and mode are members shared by all login requests, so a second call before the first
// reply replaces both.
void MainMenuController::FetchUserData(bool isUpdateCoin, std::function<void()> onDataFound) {
    loginSuccessCallBackMethod = std::move(onDataFound);
    isUpdateCoinsOnly = isUpdateCoin;
    Send(RequestType::Login,
         RequestBody(LoginData::ForPlayer(Game().GetPlayerPersonalDetails(), App().Device().UniqueId())));
    if (!isUpdateCoin) {
        ShowScreen(MainMenuScreens::FetchingData);
        FetchPlayerProgressData();
    }
}

void MainMenuController::FetchPlayerProgressData() {
    Send(RequestType::GetplayerProgressData,
         RequestBody(UserIdData{Game().GetPlayerPersonalDetails().userId}));
}

void MainMenuController::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                               bool isShowErrorMessage, const std::string& errorMessage) {
    // This reply is left out before the line below, so it does not close FetchingData.
    if (requestType == RequestType::UpdatePlayerProgressData) return;
    // Closed before the handlers run, so that a message or page they open comes after it.
    // FetchUserData sends two requests, and whichever answers first ends the screen.
    DestroyScreen(MainMenuScreens::FetchingData);
    switch (requestType) {
        case RequestType::Login: OnLoginReply(serverResponse, isShowErrorMessage, errorMessage); return;
        case RequestType::UpdateDeviceId: OnUpdateDeviceReply(serverResponse, errorMessage); return;
        case RequestType::GetplayerProgressData: OnProgressReply(serverResponse, errorMessage); return;
        case RequestType::GetMaintenance: OnMaintenanceReply(serverResponse, errorMessage); return;
        case RequestType::GetSettings: OnSettingsReply(serverResponse, errorMessage); return;
        default: return;
    }
}

void MainMenuController::OnLoginReply(const std::string& serverResponse, bool isShowErrorMessage,
                                      const std::string& errorMessage) {
    // The tests run from transport to content: a reported error, an unreadable reply, a refusal,
    // and only then an accepted login. An error about the Internet also starts the loop that
    // retries once the network is back.
    if (isShowErrorMessage && !errorMessage.empty()) {
        ShowMessage(errorMessage, nullptr, "OK");
        if (Contains(errorMessage, "Internet")) CheckNetworkConnection();
        return;
    }
    const LoginReply reply(serverResponse);
    // Text that is no JSON object (a proxy's error page) is a server failure like an empty reply.
    if (!reply.Readable()) {
        if (isShowErrorMessage) ShowMessage("Something went wrong on server", nullptr, "OK");
        return;
    }
    if (!reply.Accepted()) {
        OnLoginRefused(reply.RefusalText(), isShowErrorMessage);
        return;
    }
    GlobalGameManager& game = Game();
    game.SetUserId(reply.UserId());
    PlayerPersonalDetails& player = game.GetPlayerPersonalDetails();
    player.isMobileVerified = true;
    reply.CopyRefreshFields(player);
    // Optional fields change nothing when the reply lacks them; an amount not yet sent stays as it
    // was.
    if (auto amount = reply.ReferredAmount()) refferAmount = *amount;
    if (auto spin = reply.LastSpinDate()) SetSpinDates(*spin);
    // Computed after the copy, because the total has to come from the wallets of this reply.
    player.coins = LoginReply::WalletTotal(player.mainWallet, player.winWallet);
    UpdateBalanceEvent.Raise(player.mainWallet);
    // The callback runs for coins-only refreshes alone; a full refresh stores one but does not
    // call it.
    if (isUpdateCoinsOnly && loginSuccessCallBackMethod) loginSuccessCallBackMethod();
    SendReferralCredit();
    // The fields were changed in place through a reference, so the finished record goes through
    // its setter only now, after the total is in it.
    game.SetPlayerPersonalDetails(game.GetPlayerPersonalDetails());
    UpdateAllTexts();
}

// The case is chosen by pieces of the server's text, so different wording there falls through to
// the last branch. The first three cases act even when error messages are switched off, as the
// player has to respond to them.
void MainMenuController::OnLoginRefused(const std::string& refusal, bool isShowErrorMessage) {
    PlayerPersonalDetails& player = Game().GetPlayerPersonalDetails();
    if (Contains(refusal, "Device Id not matched")) {
        // The lambda keeps a copy of the player as refused. If the record changes while the
        // question is open, Yes still moves the account that was asked about.
        ShowMessage(
            "This account is already used on another device, Do you want to close other device session and "
            "continue with this device ?",
            [self = engine::Ref<MainMenuController>(this), held = player] {
                if (self) self->MoveLoginToThisDevice(held);
            },
            nullptr, "Yes", "No");
    } else if (Contains(refusal, "User Not Verified")) {
        player.isMobileVerified = false;
        ShowRegistrionSubScreen(RegistrationScreens::OTP_Verification);
    } else if (Contains(refusal, "User is blocked by admin")) {
        ShowMessage(
            refusal + " Please contact us to unblock your account",
            [self = engine::Ref<MainMenuController>(this)] {
                if (!self) return;
                self->App().Phone().OpenUrl(GameConstant::GAME_PORTAL_URL);
                self->StartCoroutine(self->WaitAndCloseApplication());
            },
            "Contact Us");
    } else if (!refusal.empty() && isShowErrorMessage) {
        // The message sits on Layer3 and the login page on Layer1, so both open together and the
        // page is there once the message closes.
        ShowMessage("Authorization failed " + refusal + " please login again to continue.", nullptr, "OK");
        ShowRegistrionSubScreen(RegistrationScreens::Login);
    }
}

void MainMenuController::MoveLoginToThisDevice(const PlayerPersonalDetails& heldAtRefusal) {
    const engine::DeviceInfo& device = App().Device();
    UpdateDeviceIdData body;
    // Assigns only the LoginData base of the body; the fields added by UpdateDeviceIdData are
    // filled one by one below.
    static_cast<LoginData&>(body) = LoginData::ForPlayer(heldAtRefusal, device.UniqueId());
    body.LoginType = LoginTypeName(heldAtRefusal.loginType);
    body.device.deviceName = WithoutQuotes(device.DeviceName());
    body.device.deviceOs = device.OperatingSystem();
    body.device.deviceRam = std::to_string(device.MemoryMb());
    body.device.deviceModel = WithoutQuotes(device.DeviceName());
    body.device.deviceProcessor = device.Processor();
    ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::UpdateDeviceId, RequestBody(body));
}

void MainMenuController::OnUpdateDeviceReply(const std::string& serverResponse,
                                             const std::string& errorMessage) {
    // Comes before the checks, so the loading screen opened by MoveLoginToThisDevice goes away on
    // failure too.
    DestroyScreen(MainMenuScreens::LoadingScreen);
    if (!errorMessage.empty() || serverResponse.empty()) return;
    const LoginReply reply(serverResponse);
    const std::string message = reply.Message();
    // Success is recognised by the message text. Any other message is shown to the player as it
    // came, and the record stays unchanged.
    if (!Contains(message, "Device Id updated successfully")) {
        ShowMessage(message.empty() ? "Server response not found." : message, nullptr, "OK");
        return;
    }
    GlobalGameManager& game = Game();
    game.SetUserId(reply.UserId());
    PlayerPersonalDetails& player = game.GetPlayerPersonalDetails();
    reply.CopyDeviceMoveFields(player);
    if (auto amount = reply.ReferredAmount()) refferAmount = *amount;
    player.coins = LoginReply::WalletTotal(player.mainWallet, player.winWallet);
    game.SetPlayerPersonalDetails(game.GetPlayerPersonalDetails());
    UpdateAllTexts();
    SendReferralCredit();
}

void MainMenuController::SendReferralCredit() {
    // Tested before the amount is taken out, so without WebServices it stays in refferAmount for a
    // later call.
    if (refferAmount <= 0 || !WebServices::instance) return;
    // Taken out before sending: a later reply without a new amount must not credit the same one again.
    const float amount = std::exchange(refferAmount, 0.0f);
    // Bypasses Send because the reply handler needs the amount of this very request, which it
    // carries as a captured copy.
    WebServices::instance->SendRequest(
        RequestType::UpdateReferBalance, RequestBody(UserIdData{Game().GetPlayerPersonalDetails().userId}),
        true, true,
        [self = engine::Ref<MainMenuController>(this), amount](RequestType, const std::string& reply, bool,
                                                               const std::string& error) {
            if (!self) return;
            self->DestroyScreen(MainMenuScreens::FetchingData);
            self->OnReferralCreditReply(amount, reply, error);
        });
}

void MainMenuController::OnReferralCreditReply(float amount, const std::string& serverResponse,
                                               const std::string& errorMessage) {
    if (!errorMessage.empty() || serverResponse.empty() || !StartupReplies::SuccessIsOne(serverResponse)) {
        App().Log().Info("Unable to update refer balance");
        return;
    }
    GlobalGameManager& game = Game();
    PlayerPersonalDetails& player = game.GetPlayerPersonalDetails();
    // Both figures grow because coins is the total that includes mainWallet. With 100 in the main
    // wallet, 50 in the win wallet and a credit of 10, coins goes from 150 to 160 and mainWallet
    // from 100 to 110.
    player.coins = DecimalText::GeneralNumber(amount + DecimalText::FloatOrZero(player.coins));
    player.mainWallet = DecimalText::GeneralNumber(amount + DecimalText::FloatOrZero(player.mainWallet));
    game.SetPlayerPersonalDetails(game.GetPlayerPersonalDetails());
    UpdateAllTexts();
}

void MainMenuController::SetSpinDates(const std::string& lastSpinDate) {
    const auto date = LastSpinDate::Parse(lastSpinDate);
    // An unreadable date is logged and leaves the earlier spin times and the flag untouched;
    // spintimeset is raised only once both times are in place.
    if (!date) {
        App().Log().Error("unreadable lastSpinDate = " + lastSpinDate);
        return;
    }
    GlobalGameManager& game = Game();
    game.lastSpinDatatime = *date;
    game.currentSpinDatatime = LastSpinDate::LocalNow();
    game.spintimeset = true;
}

void MainMenuController::OnProgressReply(const std::string& serverResponse, const std::string& errorMessage) {
    if (!errorMessage.empty() || serverResponse.empty()) return;
    // Progress that cannot be read keeps the stored record, yet the fields taken from the player
    // are still filled in below.
    if (auto progress = PlayerProgressReply::Read(serverResponse))
        Game().SetPlayerProgressData(*progress, false);
    UpdatePlayerProgressData();
}

void MainMenuController::UpdatePlayerProgressData() {
    GlobalGameManager& game = Game();
    PlayerProgressData& progress = game.GetPlayerProgressData();
    const PlayerPersonalDetails& player = game.GetPlayerPersonalDetails();
    // The social id is overwritten each time, but a picture name only where none is set, so a
    // chosen avatar survives.
    progress.socialId = player.socialId;
    if (progress.profilePicture.empty())
        progress.profilePicture = player.loginType == LoginType::facebook ? "facebook" : "user";
}

void MainMenuController::OnMaintenanceReply(const std::string& serverResponse,
                                            const std::string& errorMessage) {
    if (!errorMessage.empty() || serverResponse.empty()) return;
    if (StartupReplies::IsUnderMaintenance(serverResponse)) App().Log().Info("--- show maintainance ---- ");
}

void MainMenuController::OnSettingsReply(const std::string& serverResponse, const std::string& errorMessage) {
    if (!errorMessage.empty() || serverResponse.empty()) return;
    const auto seconds = StartupReplies::SpinWheelSeconds(serverResponse);
    // Without a readable value the previous TotalSeconds stays in force.
    if (!seconds) return;
    Game().TotalSeconds = *seconds;
    App().Log().Info("total second by menu = " + std::to_string(*seconds));
}

void MainMenuController::CheckNetworkConnection() {
    // The flag allows one waiting loop at a time, however many logins fail meanwhile.
    if (!isCheckingNetworkConnection) StartCoroutine(WaitAndCheckNetworkConnection());
}

engine::Task MainMenuController::WaitAndCheckNetworkConnection() {
    isCheckingNetworkConnection = true;
    while (true) {
        // Waits before the first test, since the loop starts right after a failure. While
        // WebServices is absent it simply keeps waiting.
        co_await engine::WaitForSeconds{GameConstant::NETWORK_CHECK_DELAY};
        if (WebServices::instance && WebServices::instance->IsInternetAvailable()) break;
    }
    OnNetworkFound();
    isCheckingNetworkConnection = false;
}

// Runs the full refresh, with FetchingData and the progress request, whichever mode failed before.
void MainMenuController::OnNetworkFound() { FetchUserData(false, nullptr); }

engine::Task MainMenuController::WaitAndCloseApplication() {
    // Leaves a second between opening the portal page and quitting.
    co_await engine::WaitForSeconds{1.0};
    App().RequestQuit();
}

void MainMenuController::DownloadUserProfilePicture() {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!game || !WebServices::instance) return;
    const PlayerPersonalDetails& player = game->GetPlayerPersonalDetails();
    // A facebook account without a social id has nothing to download, so the default avatar is
    // final here.
    if (player.loginType == LoginType::facebook && player.socialId.empty()) {
        GlobalGameManager::userProfileSprite = kDefaultAvatar;
        RefreshHomePicture();
        return;
    }
    // Other accounts get a local avatar first: a stored name "user" gives user_icon/user, and so
    // does an empty or unreadable record. A successful download replaces it later.
    if (player.loginType != LoginType::facebook) {
        // The stored progress text, read without starting the earnings-summary requests.
        const auto progress = PlayerPrefsData::GetPlayerProgressData("");
        const std::string avatar = progress.Ok() ? progress.record->profilePicture : "";
        GlobalGameManager::userProfileSprite = avatar.empty() ? kDefaultAvatar : "user_icon/" + avatar;
    }
    // The player's own image address wins; otherwise one is put together from the configured base
    // and the social id.
    const std::string address = !player.imageUrl.empty()
                                    ? player.imageUrl
                                    : game->App().Config().GetString("socialPictureBaseUrl") +
                                          player.socialId + "/picture?type=large";
    // The callback captures nothing: the picture is static and the home screen is looked up on
    // arrival, so a late download is still kept after this menu is gone. An empty picture leaves
    // the current one in place.
    WebServices::instance->DownloadImage(address, "facebook",
                                         [](engine::SpriteRef picture, const std::string&) {
                                             if (picture.Empty()) return;
                                             GlobalGameManager::userProfileSprite = std::move(picture);
                                             RefreshHomePicture();
                                         });
    // Shows the picture known so far without waiting for the download.
    RefreshHomePicture();
}
