#pragma once

#include "core/records/SettingsData.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The in-game settings screen: music, notification, vibration and chat switches, each stored as soon
// as it is flipped. Its buttons are bound when the screen starts; it lives as long as its screen.
class SetingsInGame : public engine::Behaviour {
public:
    SettingsData settingsData;  // taken at start
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> notificationButton;
    engine::Ref<engine::Button> vibrationButton;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> gameChatButton;
    engine::Ref<engine::Image> musicImage;
    engine::Ref<engine::Image> notification;
    engine::Ref<engine::Image> vibration;
    engine::Ref<engine::Image> gameChat;
    engine::SpriteRef onSprite;
    engine::SpriteRef offSprite;

    void Start() override;

private:
    using Switch = bool SettingsData::*;

    void Bind(const engine::Ref<engine::Button>& button, const char* eventName, Switch field,
              const engine::Ref<engine::Image>& image);
    void Flip(Switch field, const engine::Ref<engine::Image>& image);
    void ShowSwitch(bool on, const engine::Ref<engine::Image>& image) const;
    void OnClickOnBack();
};
