#pragma once

#include <string>

#include "core/ui/RegistrationScreens.h"
#include "engine/math/Vec2.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Node;
}

// The look the Registration pages share: a page root with its screen component, the round back key,
// the logo and headline, the white form card, labelled input boxes, raised buttons and text links.
// Buttons come unbound: the screen wires them by child name. Stateless; what it builds belongs to
// the page.
class AccountPageParts {
public:
    // Names the root after the page, stretches it and adds the back key and the headline.
    static void Page(engine::Node& root, RegistrationScreens page, const std::string& headline,
                     const std::string& subline);
    static engine::UiBuilder Card(engine::Node& page, engine::Vec2 size, engine::Vec2 at);
    static engine::InputField& Input(engine::Node& parent, const std::string& name,
                                     const std::string& placeholder, engine::ContentType contentType,
                                     int characterLimit, float y);
    // A raised button with its caption in the child "Text".
    static engine::UiBuilder Raised(engine::Node& parent, const std::string& name, const std::string& caption,
                                    const char* sprite, engine::Vec2 size, engine::Vec2 at);
    // A text link: the whole rectangle catches the pointer, not only the letters.
    static engine::UiBuilder Link(engine::Node& parent, const std::string& name, const std::string& caption,
                                  engine::Vec2 size, engine::Vec2 at, float fontSize = 28);
    // The terms row under a form: the tick box (its child "ti" is the empty box shown while the terms
    // are not accepted) and the three links "tp", "ua" and "p".
    static void TermsRow(engine::Node& page, const std::string& tickName, float y);
    // The social buttons "Facebook" and "Google" under an "or" line.
    static void SocialRow(engine::Node& page, float y);
};
