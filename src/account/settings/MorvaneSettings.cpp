/*
 * Drives the panel's switches and links, with one small handler per button. A switch handler
 * passes a pointer to its `SettingsData` member to `Flip`, which changes the record, redraws that
 * switch and stores the whole record, so the switches share one path. `Start` must run before any
 * of this, because it fetches the record that `Flip` and `Show` dereference.
 */
#include "account/settings/MorvaneSettings.h"

#include <string>

#include "core/native/NativeFunctionalityIntegration.h"
#include "core/net/GameConstant.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MainMenuController.h"

namespace {

// Dereferenced without a check: the panel relies on the game manager existing for as long as it is
// used.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }

}  // namespace

void MorvaneSettings::Start() {
    // Comes first because `ShowAll` at the end reads through this pointer.
    settingsData = &Game().GetSettingsData();
    Bind(musicButton, "music", &MorvaneSettings::OnclickMusic);
    Bind(notificationButton, "notification", &MorvaneSettings::OnclickNotification);
    Bind(gameChatButton, "gameChat", &MorvaneSettings::OnClickOnGameChat);
    Bind(OnlineStatus, "onlineStatus", &MorvaneSettings::OnClickOnOnlineSTatus);
    Bind(BuddyRequest, "buddyRequest", &MorvaneSettings::OnClickOnBuddyRequest);
    Bind(FriendsNotification, "friendsNotification", &MorvaneSettings::OnClickOnFriendsNotification);
    Bind(FacebookLogout, "facebookLogout", &MorvaneSettings::OnClickOnFacebookLogout);
    Bind(BackButton, "back", &MorvaneSettings::OnCLickOnBack);
    // Keeping the stored password is only safe for a social login, which has none.
    if (FacebookLogout)
        FacebookLogout->GetNode().SetActive(Game().GetPlayerPersonalDetails().loginType != LoginType::phone);
    ShowAll();
}

// A button that was not assigned is skipped, so a panel may leave some of them out.
void MorvaneSettings::Bind(const engine::Ref<engine::Button>& button, const char* eventName, Handler handler) {
    if (button) button->Bind(eventName, Call(handler));
}

std::function<void(const std::string&)> MorvaneSettings::Call(Handler handler) {
    // The `Ref` is tested at each tap, so a button that outlives the panel does nothing. The event
    // name is ignored, as the handler is already fixed.
    return [self = engine::Ref<MorvaneSettings>(this), handler](const std::string&) {
        if (MorvaneSettings* s = self.Get()) (s->*handler)();
    };
}

void MorvaneSettings::ShowAll() const {
    for (Switch field : {&SettingsData::isMusicOn, &SettingsData::notification, &SettingsData::gameChat,
                         &SettingsData::vibration, &SettingsData::OnlineStatus, &SettingsData::BuddyRequest,
                         &SettingsData::FriendsNotification})
        Show(field);
}

// Finds the widget by comparing member pointers. The first four switches swap between two sprites;
// the last three show or hide a tick. A new switch needs a line here and an entry in `ShowAll`,
// otherwise its change is stored but never drawn.
void MorvaneSettings::Show(Switch field) const {
    const bool on = settingsData->*field;
    auto picture = [&](const engine::Ref<engine::Image>& image) {
        if (image) image->SetSprite(on ? onSprite : offSprite);
    };
    auto tick = [&](const engine::Ref<engine::Node>& node) {
        if (node) node->SetActive(on);
    };
    if (field == &SettingsData::isMusicOn) picture(musicImage);
    if (field == &SettingsData::notification) picture(notification);
    if (field == &SettingsData::gameChat) picture(gameChat);
    if (field == &SettingsData::vibration) picture(vibration);
    if (field == &SettingsData::OnlineStatus) tick(statusTick);
    if (field == &SettingsData::BuddyRequest) tick(buddyTick);
    if (field == &SettingsData::FriendsNotification) tick(friendsTick);
}

void MorvaneSettings::Flip(Switch field) {
    // The record changes first because `Show` and `SetSettingsData` both read the new value from
    // it. With music on, a tap makes the field false, draws `offSprite` and stores false.
    settingsData->*field = !(settingsData->*field);
    Show(field);
    Game().SetSettingsData(*settingsData);
    // Runs after a change to any switch, not just music, and is skipped when there is no sound
    // manager.
    if (SoundManager::instance) SoundManager::instance->UpdateSounds(false);
}

void MorvaneSettings::OnclickMusic() { Flip(&SettingsData::isMusicOn); }
void MorvaneSettings::OnclickNotification() { Flip(&SettingsData::notification); }
void MorvaneSettings::OnClickOnGameChat() { Flip(&SettingsData::gameChat); }
void MorvaneSettings::OnClickOnOnlineSTatus() { Flip(&SettingsData::OnlineStatus); }
void MorvaneSettings::OnClickOnBuddyRequest() { Flip(&SettingsData::BuddyRequest); }
void MorvaneSettings::OnClickOnFriendsNotification() { Flip(&SettingsData::FriendsNotification); }

void MorvaneSettings::OnClickOnVirbation() {
    Flip(&SettingsData::vibration);
    // Reads the field after `Flip`, so the sound manager receives the new value, not the old one.
    if (SoundManager::instance) SoundManager::instance->SetVibrate(settingsData->vibration);
}

void MorvaneSettings::tandc() { App().Phone().OpenUrl(GameConstant::TERMS_AND_CONDITIONS_URL); }

void MorvaneSettings::pp() { App().Phone().OpenUrl(GameConstant::PRIVACY_POLICY_URL); }

void MorvaneSettings::shareroomcode() {
    // `native` can be null, in which case the tap has no effect.
    if (auto* native = NativeFunctionalityIntegration::SharedInstance(App()))
        native->ShareReferalCode(Game().GetPlayerPersonalDetails().referralCode);
}

void MorvaneSettings::OnCLickOnBack() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::LudoMenu);
}

// Logs out through the wiping call, whereas the social logout below uses plain `LogOut`. Both do
// it before changing the page.
void MorvaneSettings::logout() {
    Game().LogOutAndWipe();
    ShowLoginPage();
}

void MorvaneSettings::OnClickOnFacebookLogout() {
    Game().LogOut();
    ShowLoginPage();
}

// Without a menu controller the logout still stands; just the page stays as it was.
void MorvaneSettings::ShowLoginPage() const {
    if (MainMenuController::instance)
        MainMenuController::instance->ShowRegistrionSubScreen(RegistrationScreens::Login);
}
