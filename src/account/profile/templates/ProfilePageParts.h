#pragma once

#include <functional>
#include <string>

#include "core/ui/MainMenuScreens.h"
#include "engine/math/Vec2.h"
#include "engine/render/SpriteRef.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The look the account menu and both profile screens share: the screen root on the menu's backdrop,
// the top bar with its back key, white cards, raised buttons bound to an event, input boxes, dark
// labels, pop-ups over a dimmed screen and the avatar chooser. Stateless; what it builds belongs to the
// screen.
class ProfilePageParts {
public:
    using Handler = std::function<void(const std::string&)>;
    using AvatarHandler = std::function<void(const engine::SpriteRef&)>;

    static constexpr engine::Color kInk = engine::Color::FromHex(0x2a0f5c);
    static constexpr engine::Color kGold = engine::Color::FromHex(0xffd54f);

    // Names and stretches the root, gives it its screen component and the backdrop.
    static void Screen(engine::Node& root, MainMenuScreens screen);
    static engine::UiBuilder TopBar(engine::Node& root, const std::string& title, Handler onBack);
    static engine::UiBuilder Card(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                  engine::Vec2 at);
    // A raised button with its caption in the child "Text", sending eventName to the handler.
    static engine::UiBuilder Raised(engine::Node& parent, const std::string& name, const std::string& caption,
                                    const char* sprite, engine::Vec2 size, engine::Vec2 at,
                                    const std::string& eventName, Handler handler);
    static engine::InputField& Input(engine::Node& parent, const std::string& name,
                                     const std::string& placeholder, engine::ContentType contentType,
                                     int characterLimit, engine::Vec2 size, engine::Vec2 at);
    static engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text,
                               float fontSize, engine::Color color, engine::Vec2 size, engine::Vec2 at,
                               engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
    // A hidden pop-up named `name`: a dimmed screen that catches every tap, with a white card of `size`
    // and its title. Returns the card; the pop-up is its parent.
    static engine::UiBuilder PopUp(engine::Node& root, const std::string& name, const std::string& title,
                                   engine::Vec2 size);
    // The hidden avatar chooser "AvatarsPopUP": one button per built-in avatar, each handing its own
    // picture to onAvatar, and a close button sending "closeAvatar". Returns the pop-up.
    static engine::Node& AvatarChooser(engine::Node& root, AvatarHandler onAvatar, Handler onClose);
};
