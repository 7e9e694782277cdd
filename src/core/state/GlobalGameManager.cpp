/*
 * Holds the player's records in memory, keeps their stored copies in step and swaps the scene
 * templates. Awake binds the preference store and reads the records before Start loads the menu,
 * so the first scene finds them ready. The record setters replace the copy in memory and then save
 * it; the progress setter can also send it to the server. Touching the progress data also starts
 * two background requests that refresh the referral totals.
 */
#include "core/state/GlobalGameManager.h"

#include "core/ManagerLinks.h"
#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/replies/Transaction_data.h"
#include "core/net/replies/TypedReply.h"
#include "core/net/requests/ProgressData.h"
#include "core/state/ReferralEarnings.h"
#include "core/util/LogRedactor.h"
#include "engine/app/Application.h"
#include "engine/json/AsciiJsonWriter.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/store/Preferences.h"

namespace {

// Preference key of the chosen index into inGameTemplates.
constexpr const char* kTokenSetKey = "tokennumber";
constexpr const char* kDefaultProfileSprite = "user_icon/user";

// The form of both summary requests. Built outside the coroutines: g++ 12 cannot keep a braced list
// of string literals in a coroutine frame.
engine::HttpFields UserIdForm(std::string userId) { return {{"userId", std::move(userId)}}; }

// The "/referall_count" reply.
struct ReferralCountReply {
    int32_t referal_count = 0;

    static RecordRead<ReferralCountReply> Read(std::string_view text) {
        return ReadTypedReply<ReferralCountReply>(text,
                                                  [](engine::TypedJsonReader& r, ReferralCountReply& c) {
                                                      r.Int("referal_count", c.referal_count);
                                                  });
    }
};

}  // namespace

GlobalGameManager::GlobalGameManager(Templates templates)
    : sceneTemplates(std::move(templates.sceneTemplates)),
      inGameTemplates(std::move(templates.inGameTemplates)) {}

void GlobalGameManager::Awake() {
    instance = this;
    // Must come before the reads below, which go through PlayerPrefsData; OnDestroy drops the
    // binding again.
    prefsBinding_.emplace(App());
    ReadStoredRecords();
    FitCamera();
    isLoadingFirstTime_ = true;
}

// Each record is handled by itself: one that can't be read is replaced by its defaults and saved
// at once, so the next launch finds readable text, and the other three are untouched.
void GlobalGameManager::ReadStoredRecords() {
    const std::string defaultAvatar = App().Config().GetString("defaultAvatarUrl");
    if (auto personal = PlayerPrefsData::GetPlayerPersonalDetails(); personal.Ok()) {
        playerPersonalDetails_ = std::move(*personal.record);
    } else {
        // The text holds personal data, so it passes through the redactor before it reaches the
        // log.
        App().Log().Error(
            "Error while parsing player personal details = " +
            LogRedactor::Redact(PlayerPrefsData::GetString(PrefsKey::PlayerPersonalDetails, "")) +
            " exception = " + personal.error);
        playerPersonalDetails_ = PlayerPersonalDetails::Defaults(defaultAvatar);
        PlayerPrefsData::SavePlayerPersonalDetails(playerPersonalDetails_);
    }
    // An empty stored text counts as a success, so a first launch doesn't take the failure branch.
    if (auto progress = PlayerPrefsData::GetPlayerProgressData(""); progress.Ok()) {
        playerProgressData_ = std::move(*progress.record);
    } else {
        playerProgressData_ = PlayerProgressData{};
        PlayerPrefsData::SaveData(PrefsKey::PlayerProgressData, playerProgressData_.ToText());
    }
    if (auto settings = PlayerPrefsData::GetSettingsData(); settings.Ok()) {
        settingsData_ = *settings.record;
    } else {
        settingsData_ = SettingsData{};
        PlayerPrefsData::SaveData(PrefsKey::SettingsData,
                                  engine::AsciiJsonWriter::Write(settingsData_.ToJson()));
    }
    if (auto match = PlayerPrefsData::GetMatchDetails(); match.Ok()) {
        matchDetails_ = std::move(*match.record);
    } else {
        matchDetails_ = MatchDetails{};
        PlayerPrefsData::SaveData(PrefsKey::MatchDetails,
                                  engine::AsciiJsonWriter::Write(matchDetails_.ToJson()));
    }
}

// Scales the camera's size by the window's height-to-width ratio relative to 1.5. At 720 by 1080 a
// size of 6 stays 6; at 720 by 1440 it becomes 6 / 1.5 * 2 = 8. The result replaces the size it is
// computed from, so a second call would scale it again.
void GlobalGameManager::FitCamera() {
    engine::Camera* camera = engine::Camera::Main(App().GetScene());
    const auto& view = App().View();
    // A zero width would divide by zero below.
    if (!camera || view.WindowWidth() <= 0) return;
    camera->orthographicSize =
        static_cast<float>(static_cast<double>(camera->orthographicSize) / 1.5 *
                           (static_cast<double>(view.WindowHeight()) / view.WindowWidth()));
}

void GlobalGameManager::Start() {
    LoadScene(GameScenes::MainMenu);
    App().GetRenderer().KeepScreenAwake();
    // Without a stored choice the first token set is used. It comes after the menu is loaded,
    // which is fine because it changes only the InGame entry.
    UseTokenSet(App().Prefs().GetInt(kTokenSetKey, 0));
}

// Puts the chosen set in the InGame slot for the next LoadScene; a match already on screen keeps
// its look. With three sets, 3 or -1 falls back to set 0, so inGameTemplates must not be empty.
void GlobalGameManager::UseTokenSet(int tokenSet) {
    const bool known = tokenSet >= 0 && tokenSet < static_cast<int>(inGameTemplates.size());
    sceneTemplates[static_cast<int>(GameScenes::InGame)] = inGameTemplates[known ? tokenSet : 0];
}

void GlobalGameManager::OnDestroy() {
    // Leaves instance alone if another manager has replaced this one.
    if (instance == this) instance = nullptr;
    prefsBinding_.reset();
}

// Replaces the live scene with a new copy of the template. The callback is only stored here, not
// run, and it replaces the one from the previous load even when it is empty.
void GlobalGameManager::LoadScene(GameScenes gameScene, std::function<void()> callback) {
    auto& scene = App().GetScene();
    // Null on the first load, or when the scene is already gone.
    if (engine::Node* live = previousScene_.Get()) scene.Destroy(*live);
    engine::Node& created = scene.Instantiate(sceneTemplates[static_cast<int>(gameScene)]);
    created.SetLocalPosition({0, 0});
    created.SetLocalRotation(0);
    previousScene_ = &created;
    onSceneLoaded_ = std::move(callback);
    // Set last, so code that runs during Instantiate still sees the former scene here.
    currentScene_ = gameScene;
}

// The new details are in place and saved before the menu is asked for the picture.
void GlobalGameManager::SetPlayerPersonalDetails(PlayerPersonalDetails details) {
    playerPersonalDetails_ = std::move(details);
    PlayerPrefsData::SavePlayerPersonalDetails(playerPersonalDetails_);
    ManagerLinks::Current().MenuDownloadUserProfilePicture();
}

// More than a getter: each call starts both referral requests, so avoid it in per-frame code.
// Changes made through the returned reference stay in memory until SetPlayerProgressData saves
// them.
PlayerProgressData& GlobalGameManager::GetPlayerProgressData() {
    StartEarningsSummary();
    return playerProgressData_;
}

// Passing no data saves the record as it stands, which suits a caller that has changed it through
// GetPlayerProgressData.
void GlobalGameManager::SetPlayerProgressData(std::optional<PlayerProgressData> dataToAssign,
                                              bool isReflectToServer) {
    StartEarningsSummary();
    if (dataToAssign) playerProgressData_ = std::move(*dataToAssign);
    // Serialized once, so the server and the store receive the same text.
    const std::string text = playerProgressData_.ToText();
    if (isReflectToServer && WebServices::instance) {
        const ProgressData body{.userId = playerPersonalDetails_.userId, .playerProgress = text};
        WebServices::instance->SendRequest(RequestType::UpdatePlayerProgressData, RequestBody(body), true,
                                           true);
    }
    // Saved locally whether or not a request was sent, without waiting for a reply.
    PlayerPrefsData::SaveData(PrefsKey::PlayerProgressData, text);
}

// Saves only; chat listeners are not told from here.
void GlobalGameManager::SetSettingsData(SettingsData settings) {
    settingsData_ = settings;
    PlayerPrefsData::SaveData(PrefsKey::SettingsData, engine::AsciiJsonWriter::Write(settingsData_.ToJson()));
}

void GlobalGameManager::SetMatchDetails(MatchDetails match) {
    matchDetails_ = std::move(match);
    PlayerPrefsData::SaveData(PrefsKey::MatchDetails, matchDetails_.ToTypedText());
}

// An empty user id is what marks a guest. The answer returns at once; the login pop-up works
// through its own callback, so the caller must give up its action on false.
bool GlobalGameManager::CheckUserVerification() {
    if (!playerPersonalDetails_.userId.empty()) return true;
    // The pop-up needs the menu's screen manager; in the match, or without it, nothing shows.
    if (currentScene_ == GameScenes::MainMenu)
        ManagerLinks::Current().MenuShowMessage(
            "Please login to continue.",
            [] { ManagerLinks::Current().MenuShowRegistrionSubScreen(RegistrationScreens::Login); }, nullptr,
            "Login", "Cancel");
    return false;
}

// Changes memory only; the stored records stay as they were until something saves or wipes them.
void GlobalGameManager::LogOut() {
    auto& p = playerPersonalDetails_;
    p.userName = "Guest";
    p.userId = p.emailId = p.mobileNo = p.password = p.referralCode = p.socialId = "";
    p.coins = p.bonus = p.winWallet = p.mainWallet = "000";
    p.isKycApproved = false;
    playerProgressData_ = PlayerProgressData{};
    userProfileSprite = kDefaultProfileSprite;
}

void GlobalGameManager::LogOutAndWipe() {
    // Resets memory before the store, so a later save writes the guest's values and not the former
    // player's.
    LogOut();
    // The preference store erases the stored password with the keys.
    engine::Preferences& prefs = App().Prefs();
    // Clears the whole store, so the saved settings, match and token set go too; settingsData_ and
    // matchDetails_ keep their values in memory.
    prefs.DeleteAll();
    prefs.Save();
}

void GlobalGameManager::OnApplicationPause(bool paused) {
    App().Log().Error(paused ? "Application paused" : "Application resumed");
    if (paused) return;
    const GameMode mode = matchDetails_.gameMode;
    // These two modes have no match client to resume; the other three go on to it.
    if (mode == GameMode::OFFLINE || mode == GameMode::LOCAL_PLAYER) return;
    ManagerLinks::Current().MatchClientResumeGame();
}

void GlobalGameManager::OnApplicationQuit() {
    // The game is stopped first, so preferences it changes while stopping are included in the
    // save.
    ManagerLinks::Current().InGameManagerStopGame();
    App().Prefs().Save();
}

// Starts two independent requests that may finish in either order. Both take the user id by value,
// because they go on after this call returns and the record may change meanwhile.
void GlobalGameManager::StartEarningsSummary() {
    StartCoroutine(FetchReferralCount(playerPersonalDetails_.userId));
    StartCoroutine(FetchReferralEarnings(playerPersonalDetails_.userId));
}

engine::Task GlobalGameManager::FetchReferralCount(std::string userId) {
    const auto reply = co_await App().Http().Fetch(engine::HttpRequest::PostForm(
        GameConstant::BASE_URL + "/referall_count", UserIdForm(std::move(userId))));
    App().Log().Info("Referal count responce = " + reply.body);
    // An unreadable reply keeps the previous count.
    if (const auto count = ReferralCountReply::Read(reply.body); count.Ok())
        total_referal_count = count.record->referal_count;
}

engine::Task GlobalGameManager::FetchReferralEarnings(std::string userId) {
    App().Log().Info("transaction data api call satrt");
    const auto reply = co_await App().Http().Fetch(engine::HttpRequest::PostForm(
        GameConstant::Url(RequestType::GetTransactionHistoryData), UserIdForm(std::move(userId))));
    App().Log().Info("transaction responce = " + reply.body);
    const auto history = Transaction_data::Read(reply.body);
    // A failed, refused or empty history ends here and leaves the previous total in place.
    if (!history.Ok() || history.record->success != 1 || history.record->data.empty()) co_return;
    App().Log().Info("transaction lenth  =  " + std::to_string(history.record->data.size()));
    const auto rows = Transaction_data::MergeNewestFirst(history.record->data, false);
    ManagerLinks::Current().MenuDestroyScreen(MainMenuScreens::FetchingData);
    total_ref_earning = 0.0f;
    App().Log().Info("all data count  = " + std::to_string(rows.size()));
    // The sum replaces the total instead of adding to it, so repeated fetches don't count the same
    // earnings twice.
    total_ref_earning = ReferralEarnings::Sum(rows, App().Log());
}
