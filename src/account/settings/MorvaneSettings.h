#pragma once

#include <functional>
#include <string>

#include "core/records/SettingsData.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

// The menu's panel of switches (music, notifications, game chat, vibration, online status, buddy
// requests, friends' notifications), the terms and privacy links, the referral share and the two
// logouts. Switches take no lock and play no click; each change is stored at once. Its buttons are
// bound when it starts; it lives as long as its screen.
class MorvaneSettings : public engine::Behaviour {
public:
    SettingsData* settingsData = nullptr;  // the record GlobalGameManager holds, taken at start
    engine::Ref<engine::Image> musicImage, notification, vibration, gameChat;
    engine::SpriteRef onSprite, offSprite;
    engine::Ref<engine::Button> musicButton, notificationButton, vibrationButton, gameChatButton, OnlineStatus,
        BuddyRequest, FriendsNotification, FacebookLogout, BackButton;
    engine::Ref<engine::Node> statusTick, buddyTick, friendsTick;

    using Handler = void (MorvaneSettings::*)();

    void Start() override;
    // A button handler that calls `handler` while this panel lives; for the buttons the template binds.
    std::function<void(const std::string&)> Call(Handler handler);

    void OnclickMusic();
    void OnclickNotification();
    void OnClickOnGameChat();
    void OnClickOnVirbation();
    void OnClickOnOnlineSTatus();
    void OnClickOnBuddyRequest();
    void OnClickOnFriendsNotification();
    void tandc();
    void pp();
    void shareroomcode();
    void OnCLickOnBack();
    void logout();
    void OnClickOnFacebookLogout();

private:
    using Switch = bool SettingsData::*;

    void Bind(const engine::Ref<engine::Button>& button, const char* eventName, Handler handler);
    // Inverts the field, shows it and stores the record.
    void Flip(Switch field);
    void Show(Switch field) const;
    void ShowAll() const;
    void ShowLoginPage() const;
};
