/*
 * Assembles the shared wallet widgets from UiBuilder calls, so that pages differ only in names,
 * sizes, positions and events. The helpers keep nothing: each adds a child to the given parent and
 * returns a builder or a component of it, except TopBar, which returns nothing. Clicks travel as
 * an event name to the handler the caller passed in.
 */
#include "wallet/templates/WalletPageParts.h"

#include "core/ui/MenuTopBar.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The handler is taken by value and moved into the button, so a caller can pass the same one to
// many widgets and keep its own copy. It receives backEvent as its argument.
void WalletPageParts::TopBar(engine::Node& parent, const std::string& title, Handler onBack,
                             const std::string& backEvent) {
    auto bar = MenuTopBar::Build(parent, title);
    auto back = engine::UiBuilder::Child(bar, "Back")
                    .Size({84, 84})
                    .At({-308, 4})
                    .Sprite("Buttons/square_purple")
                    .OnClick(backEvent, std::move(onBack));
    // The icon lies over the key, so it is taken out of raycasts and the tap reaches the button
    // beneath it.
    engine::UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back").GetImage().raycastTarget =
        false;
}

engine::UiBuilder WalletPageParts::Card(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                        engine::Vec2 at) {
    auto card = engine::UiBuilder::Child(parent, name)
                    .Size(size)
                    .At(at)
                    .Fill(engine::Color::White().WithAlpha(0.95f), 28);
    // A card is only a background; as a raycast target it would take touches meant for what lies
    // behind it.
    card.GetImage().raycastTarget = false;
    return card;
}

// The event name is what the handler gets, so one handler can serve many buttons and tell them
// apart. The returned builder stands for the button itself, not for its caption.
engine::UiBuilder WalletPageParts::Raised(engine::Node& parent, const std::string& name,
                                          const std::string& caption, const char* sprite, engine::Vec2 size,
                                          engine::Vec2 at, const std::string& eventName, Handler handler) {
    auto button = engine::UiBuilder::Child(parent, name)
                      .Size(size)
                      .At(at)
                      .Sprite(sprite)
                      .OnClick(eventName, std::move(handler));
    engine::UiBuilder::Child(button, "Text")
        .Stretch(0, 8, 0, 0)  // the raised edge sits below the face
        .Label(caption, 32, engine::Color::White(), engine::TextAlign::Center, true);
    return button;
}

engine::InputField& WalletPageParts::Input(engine::Node& parent, const std::string& name,
                                           const std::string& placeholder, engine::ContentType contentType,
                                           int characterLimit, engine::Vec2 size, engine::Vec2 at) {
    // The picture and the input field sit on the same node. That node owns the field, so a pointer
    // a caller keeps to the returned reference is good only while the node lives.
    auto box = engine::UiBuilder::Child(parent, name).Size(size).At(at).Sprite("Panels/input_field");
    auto& field = box.GetNode().AddComponent<engine::InputField>();
    field.placeholder = placeholder;
    field.contentType = contentType;
    field.characterLimit = characterLimit;
    field.fontSize = 30;
    return field;
}

// Callers that change the text later keep the address of the returned component, under the same
// lifetime rule as for Input; for fixed captions the result is simply dropped.
engine::Text& WalletPageParts::Label(engine::Node& parent, const std::string& name, const std::string& text,
                                     float fontSize, engine::Color color, engine::Vec2 size, engine::Vec2 at,
                                     engine::TextAlign align, bool bold) {
    return engine::UiBuilder::Child(parent, name)
        .Size(size)
        .At(at)
        .Label(text, fontSize, color, align, bold)
        .GetText();
}
