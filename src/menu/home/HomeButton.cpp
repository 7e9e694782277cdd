/*
 * Turns a button tap into an event name for MenuHandller::OnClickOnButton, checking the captured
 * handle at the time of the tap.
 */
#include "menu/home/HomeButton.h"

#include "engine/scene/Object.h"
#include "menu/home/MenuHandller.h"

engine::UiBuilder& HomeButton::Bind(engine::UiBuilder& button, const std::string& eventName,
                                    MenuHandller& home) {
    return button.OnClick(eventName, [self = engine::Ref<MenuHandller>(&home)](const std::string& name) {
        if (self) self->OnClickOnButton(name);
    });
}
