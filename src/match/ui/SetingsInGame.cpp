/*
 * Runs the in-game settings switches on a local copy of SettingsData. Start fetches the copy and
 * binds each switch through a pointer to its bool member, so Bind, Flip and ShowSwitch serve all
 * four. A tap flips the copy, redraws the switch and passes the whole record on through
 * InGameLinks. Flips and the back button both go through TakeTap and so share the in-game button
 * lock.
 */
#include "match/ui/SetingsInGame.h"

#include "core/ManagerLinks.h"
#include "core/sound/SoundManager.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/InGameUiManager.h"

namespace {
// Without a screen manager there is no lock to test, so the tap is accepted.
bool TakeTap() { return !InGameUiManager::instance || InGameUiManager::instance->TakeLockedTap(); }
}  // namespace

void SetingsInGame::Start() {
    // Must come before the Bind calls, since each one draws its switch from this copy at once.
    settingsData = ManagerLinks::Current().GetSettingsData();
    Bind(musicButton, "music", &SettingsData::isMusicOn, musicImage);
    Bind(notificationButton, "notification", &SettingsData::notification, notification);
    Bind(vibrationButton, "vibration", &SettingsData::vibration, vibration);
    Bind(gameChatButton, "gameChat", &SettingsData::gameChat, gameChat);
    if (BackButton) BackButton->Bind("back", [this](const std::string&) { OnClickOnBack(); });
}

void SetingsInGame::Bind(const engine::Ref<engine::Button>& button, const char* eventName, Switch field,
                         const engine::Ref<engine::Image>& image) {
    ShowSwitch(settingsData.*field, image);
    // The handler outlives this call, so it captures its own copies of field and image.
    if (button) button->Bind(eventName, [this, field, image](const std::string&) { Flip(field, image); });
}

void SetingsInGame::Flip(Switch field, const engine::Ref<engine::Image>& image) {
    if (!TakeTap()) return;
    settingsData.*field = !(settingsData.*field);
    ShowSwitch(settingsData.*field, image);
    InGameLinks::Current().SetSettingsData(settingsData);
    // Applying the switch, not stopping the music: turning music on in a match must start it.
    if (SoundManager::instance) {
        SoundManager::instance->UpdateSounds(false);
        if (field == &SettingsData::vibration) SoundManager::instance->SetVibrate(settingsData.vibration);
    }
    if (field == &SettingsData::gameChat) settingsData.CallChatEVent();
}

void SetingsInGame::ShowSwitch(bool on, const engine::Ref<engine::Image>& image) const {
    if (image) image->SetSprite(on ? onSprite : offSprite);
}

void SetingsInGame::OnClickOnBack() {
    // Back obeys the same lock as the switches: a tap that comes while the lock from a flip is
    // still set is dropped.
    if (!TakeTap()) return;
    if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(InGameScreens::Settings);
}
