#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The look the hub and the wallet panel share: the top bar with its back key and title, white cards,
// raised buttons bound to an event, input boxes and dark labels. Stateless; what it builds belongs to
// the screen.
class WalletPageParts {
public:
    using Handler = std::function<void(const std::string&)>;

    static constexpr engine::Color kInk = engine::Color::FromHex(0x2a0f5c);
    static constexpr engine::Color kGold = engine::Color::FromHex(0xffd54f);

    // The back key sends backEvent.
    static void TopBar(engine::Node& parent, const std::string& title, Handler onBack,
                       const std::string& backEvent = "back");
    static engine::UiBuilder Card(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                  engine::Vec2 at);
    // A raised button with its caption in the child "Text", sending eventName to the handler.
    static engine::UiBuilder Raised(engine::Node& parent, const std::string& name, const std::string& caption,
                                    const char* sprite, engine::Vec2 size, engine::Vec2 at,
                                    const std::string& eventName, Handler handler);
    static engine::InputField& Input(engine::Node& parent, const std::string& name, const std::string& placeholder,
                                     engine::ContentType contentType, int characterLimit, engine::Vec2 size,
                                     engine::Vec2 at);
    static engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text,
                               float fontSize, engine::Color color, engine::Vec2 size, engine::Vec2 at,
                               engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
};
