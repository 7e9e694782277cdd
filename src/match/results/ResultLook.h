#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

// The look the two result screens share: a deep purple backdrop with a glow, a white card, a gold
// heading, the win and loss tallies and the home button. Template code only.
class ResultLook {
public:
    static constexpr engine::Color kGold = engine::Color::FromHex(0xf7b71d);
    static constexpr engine::Color kGreen = engine::Color::FromHex(0x2f9e44);
    static constexpr engine::Color kRed = engine::Color::FromHex(0xd9363e);
    static constexpr engine::Color kMuted = engine::Color::FromHex(0x7a6a8a);
    static constexpr engine::Color kTile = engine::Color::FromHex(0xf1e6fb);

    using Handler = std::function<void(const std::string&)>;

    // The backdrop and the card ("Card") of a result screen; returns the card.
    static engine::Node& Card(engine::Node& root, float height);
    // A tally tile: icon, caption and its count in the child "Text".
    static engine::Node& Tally(engine::Node& parent, const std::string& name, float x, float y,
                               const char* icon, const std::string& caption, engine::Color accent);
    // The "Home" button at the card's foot and the round "Back" arrow at its top left.
    static void Buttons(engine::Node& card, const Handler& onClick);
};
