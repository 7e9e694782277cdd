#pragma once

#include <functional>
#include <string>

#include "core/ui/InGameScreens.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

// The look the in-game sheets share: a shade over the table that takes stray taps, and a white panel
// with a purple title band and a round close button. Template code only.
class ScreenFrame {
public:
    static constexpr engine::Color kPurple = engine::Color::FromHex(0x5b2a86);
    static constexpr engine::Color kInk = engine::Color::FromHex(0x3b2a1a);
    static constexpr engine::Color kShade = engine::Color::FromHex(0x000000, 0.6f);

    // Makes root the screen `screen` and returns its panel ("Panel"). The close button ("Close") sends
    // closeEvent to onClose; without onClose it is left for the screen's component to bind.
    static engine::Node& Build(engine::Node& root, InGameScreens screen, const std::string& title,
                               engine::Vec2 panelSize, engine::Vec2 panelAt, const std::string& closeEvent,
                               std::function<void(const std::string&)> onClose);
    // Only the screen component and a full-screen root, for screens without a panel.
    static void MakeScreen(engine::Node& root, InGameScreens screen);
};
