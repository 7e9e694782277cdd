/*
 * Runs the settings panel both in the menu and during a match; `currentScene`, read in `Start`,
 * decides whose button lock is used and where "back" leads. Named taps pass through
 * `OnClickOnButton`, which takes the lock, lets `Dispatch` act and plays the click. Board, token
 * and theme choices have their own methods, which take no lock. The switches are stored in the
 * game manager's settings record, the choices as numbers in the preferences.
 */
#include "account/settings/SettingsManager.h"

#include "core/net/GameConstant.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/BuildVersion.h"
#include "engine/app/Settings.h"
#include "engine/scene/Node.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ui/InGameUiManager.h"
#include "menu/MainMenuController.h"

namespace {

// The element of a list of choices, or null when the number has no element (a stored theme that only
// the tiles offer, a token set from an older version).
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // The range is tested as `int` before the cast, because -1 cast to `size_t` would become a
    // huge index. With four elements, 3 is the last valid number and 4 gives null.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

}  // namespace

void SettingsManager::Start() {
    GlobalGameManager& game = *GlobalGameManager::instance;
    currentScene = game.GetSceneName();
    settingsData = &game.GetSettingsData();
    ShowSwitch(settingsData->isMusicOn, musicImage);
    ShowSwitch(settingsData->isSfxOn, sfxImage);
    if (versionText) versionText->SetText(std::string("app - ") + engine::BuildVersion::Text());
    const engine::Preferences& prefs = App().Prefs();
    // Restoring uses the same methods as a tap, so it also plays the click and writes the number
    // back. With nothing stored, choice 0 is marked and saved.
    OnSelectedBoard(prefs.GetInt(kThemeKey, 0));
    OnSelectedToken(prefs.GetInt(kTokenSetKey, 0));
}

// Takes the lock of whichever manager runs the current scene. It returns false, changing nothing,
// when that manager is absent or its lock is already held.
bool SettingsManager::TakeLock() const {
    if (currentScene == GameScenes::InGame) {
        InGameUiManager* screens = InGameUiManager::instance;
        if (!screens || screens->ISButtonLock()) return false;
        screens->ToggleButtonLock(true);
        return true;
    }
    MainMenuController* menu = MainMenuController::instance;
    if (!menu || menu->ISButtonLock()) return false;
    menu->ToggleButtonLock(true);
    return true;
}

void SettingsManager::OnClickOnButton(const std::string& eventName) {
    // A tap that finds the lock held is dropped whole, without action or click. An unknown event
    // gets further: it takes the lock, is logged and still clicks.
    if (!TakeLock()) return;
    if (!Dispatch(eventName)) App().Log().Info("Unhandled event in SettingsManager = " + eventName);
    PlayClick();
}

// The result tells whether the name was known, not whether anything happened: "support" returns
// true even with no menu controller to show it.
bool SettingsManager::Dispatch(const std::string& eventName) {
    GlobalGameManager& game = *GlobalGameManager::instance;
    if (eventName == "music") {
        settingsData->isMusicOn = !settingsData->isMusicOn;
        ShowSwitch(settingsData->isMusicOn, musicImage);
        game.SetSettingsData(*settingsData);
        if (SoundManager::instance) SoundManager::instance->UpdateSounds(false);
    } else if (eventName == "sfx") {
        // Unlike music, this makes no `UpdateSounds` call; the new value is just drawn and stored.
        settingsData->isSfxOn = !settingsData->isSfxOn;
        ShowSwitch(settingsData->isSfxOn, sfxImage);
        game.SetSettingsData(*settingsData);
    } else if (eventName == "themeSelect") {
        ShowPanel(false);
    } else if (eventName == "closeTheme") {
        ShowPanel(true);
    } else if (eventName == "back") {
        OnBack();
    } else if (eventName == "support") {
        if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::Support);
    } else if (eventName == "leaderboard") {
        if (MainMenuController::instance)
            MainMenuController::instance->ShowScreen(MainMenuScreens::LeaderBoard);
        App().Outside().analytics.LogEvent("Settings", {{"Leaderboard", ""}});
    } else if (eventName == "terms_conditions") {
        OpenPage(GameConstant::TERMS_AND_CONDITIONS_URL, "Terms&Conditions");
    } else if (eventName == "privacy_policy") {
        OpenPage(GameConstant::PRIVACY_POLICY_URL, "Privacy_Policy");
    } else if (eventName == "rules") {
        // The address comes from the configuration. If it is empty nothing opens, and the null
        // parameter means no analytics event is sent.
        OpenPage(App().Config().GetString("rulesArticleUrl"), nullptr);
    } else {
        return false;
    }
    return true;
}

// In a match, the settings screen is removed. In the menu it goes back one level at a time: from
// the theme list to the settings, and from there to the home screen.
void SettingsManager::OnBack() {
    if (currentScene == GameScenes::InGame) {
        if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(InGameScreens::Settings);
        return;
    }
    if (themeScreen && themeScreen->ActiveSelf()) {
        ShowPanel(true);
        return;
    }
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
}

void SettingsManager::ShowPanel(bool settings) {
    if (settingScreen) settingScreen->SetActive(settings);
    if (themeScreen) themeScreen->SetActive(!settings);
}

void SettingsManager::ShowSwitch(bool on, const engine::Ref<engine::Image>& image) const {
    if (image) image->SetSprite(on ? onSprite : offSprite);
}

// The two halves are independent, so an empty address still logs its event.
void SettingsManager::OpenPage(const std::string& url, const char* analyticsParameter) {
    if (!url.empty()) App().Phone().OpenUrl(url);
    if (analyticsParameter) App().Outside().analytics.LogEvent("Settings", {{analyticsParameter, ""}});
}

void SettingsManager::StoreChoice(const char* key, int value) {
    engine::Preferences& prefs = App().Prefs();
    prefs.SetInt(key, value);
    prefs.Save();
}

void SettingsManager::PlayClick() const {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

// All boards are made tappable before the chosen one is disabled, so moving from 1 to 2 frees 1
// without having to know the old number. A number with no board is still stored, and then none is
// disabled.
void SettingsManager::OnSelectedBoard(int themeNumber) {
    PlayClick();
    for (const auto& board : boardObject)
        if (board) board->SetInteractable(true);
    StoreChoice(kThemeKey, themeNumber);
    if (engine::Button* chosen = At(boardObject, themeNumber)) chosen->SetInteractable(false);
}

void SettingsManager::OnSelectedToken(int tokennumber) {
    PlayClick();
    for (const auto& token : selectedToken)
        if (token) token->SetInteractable(true);
    StoreChoice(kTokenSetKey, tokennumber);
    if (engine::Button* chosen = At(selectedToken, tokennumber)) chosen->SetInteractable(false);
    // The token set is also handed to the game manager, even when no button matches the number.
    GlobalGameManager::instance->UseTokenSet(tokennumber);
}

// Marks the choice by hiding the tile's "Button" child. It writes the same key as
// `OnSelectedBoard`, so the later of the two choices counts. With four boards, a theme 6 picked
// here stays stored, but the next `Start` finds no board to mark.
void SettingsManager::OnSelectTheme(int themeNumber) {
    for (const auto& tile : themeObjectes)
        if (engine::Node* button = tile ? tile->Find("Button") : nullptr) button->SetActive(true);
    PlayClick();
    StoreChoice(kThemeKey, themeNumber);
    if (engine::Node* tile = At(themeObjectes, themeNumber))
        if (engine::Node* button = tile->Find("Button")) button->SetActive(false);
}
