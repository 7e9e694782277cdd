#pragma once

#include <string>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/ui/UiBuilder.h"

// Binds a template's button to its screen component through a handle, so a tap that arrives after the
// screen is gone does nothing. Stateless.
class MenuButton {
public:
    // The tap calls script.OnClickOnButton(eventName).
    template <class Script>
    static engine::UiBuilder& Bind(engine::UiBuilder& button, const std::string& eventName, Script& script) {
        return Call(button, eventName, script,
                    [](Script& s, const std::string& name) { s.OnClickOnButton(name); });
    }

    // The tap calls call(script, eventName).
    template <class Script, class F>
    static engine::UiBuilder& Call(engine::UiBuilder& button, const std::string& eventName, Script& script,
                                   F call) {
        return button.OnClick(eventName, [self = engine::Ref<Script>(&script),
                                          call = std::move(call)](const std::string& name) {
            if (Script* s = self.Get()) call(*s, name);
        });
    }
};
