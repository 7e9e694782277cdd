#pragma once

#include <string>

#include "core/ui/MainMenuScreens.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Template.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// A menu screen whose content is a card of text under a title bar (notifications, privacy); its back
// button leaves for the home screen through MenuOptions.
class InfoScreenTemplate {
public:
    struct Card {
        engine::Vec2 size{640, 520};
        float y = 80;  // the card's centre, above the screen's centre
        float fontSize = 32;
    };

    static engine::Template Make(MainMenuScreens id, std::string title, std::string body);
    // Builds the screen into root; the body text is returned for a component that writes it.
    static engine::Text& Build(engine::Node& root, MainMenuScreens id, const std::string& title,
                               const std::string& body, Card card);
};
