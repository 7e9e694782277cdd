/*
 * Builds the shared pieces of the Registration pages from fixed sizes and colours, with offsets
 * chosen by the page that calls. Page comes first, as it names and stretches the root that the
 * other parts are added to. Buttons get their component here but no click, so child names are the
 * contract with the code that wires them. Decorative images laid over or around controls have
 * raycastTarget turned off, so that they do not take the pointer.
 */
#include "account/templates/AccountPageParts.h"

#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

constexpr engine::Color kLink = engine::Color::FromHex(0xffe9a8);
// Input applies this size to every field, so a page spaces its fields by more than the height of
// 88: offsets of 55 and -55 leave a gap of 22.
constexpr float kFieldWidth = 560;
constexpr float kFieldHeight = 88;

}  // namespace

void AccountPageParts::Page(engine::Node& root, RegistrationScreens page, const std::string& headline,
                            const std::string& subline) {
    // The node takes the page's name from NameOf, and the same enum value goes into the
    // ScreenScript below, so name and screen identity cannot drift apart.
    root.SetName(std::string(NameOf(page)));
    engine::UiBuilder(root).Stretch();
    auto& screen = root.AddComponent<ScreenScript>();
    screen.screenCategory = ScreenCategory::Registraion;
    screen.registrationScreens = page;

    auto back = engine::UiBuilder::Child(root, "Back")
                    .Anchor({0, 1})
                    .Size({88, 88})
                    .At({72, -72})
                    .Sprite("Buttons/square_purple");
    back.GetNode().AddComponent<engine::Button>();
    // The icon lies over the back key; without this it could catch the press meant for the button
    // beneath.
    engine::UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back").GetImage().raycastTarget =
        false;

    // The four token colours stand for the game above every form.
    auto logo = engine::UiBuilder::Child(root, "Logo").Size({360, 96}).At({0, 490});
    const char* tokens[] = {"Tokens/Set0/RED", "Tokens/Set0/GREEN", "Tokens/Set0/YELLOW", "Tokens/Set0/BLUE"};
    // Adding the prefix length to the pointer skips "Tokens/Set0/", so the child made from
    // "Tokens/Set0/RED" is called "RED". Every entry must therefore begin with exactly that
    // prefix. The x offsets run -135, -45, 45 and 135, centred on the logo.
    for (int i = 0; i < 4; ++i)
        engine::UiBuilder::Child(logo, tokens[i] + std::string_view("Tokens/Set0/").size())
            .Size({80, 80})
            .At({-135.0f + 90.0f * static_cast<float>(i), 0})
            .Sprite(tokens[i]);
    engine::UiBuilder::Child(root, "Headline")
        .Size({640, 56})
        .At({0, 400})
        .Label(headline, 40, engine::Color::White(), engine::TextAlign::Center, true);
    engine::UiBuilder::Child(root, "Subline")
        .Size({600, 44})
        .At({0, 352})
        .Label(subline, 26, engine::Color::White().WithAlpha(0.8f));
}

engine::UiBuilder AccountPageParts::Card(engine::Node& page, engine::Vec2 size, engine::Vec2 at) {
    auto card = engine::UiBuilder::Child(page, "Bg")
                    .Size(size)
                    .At(at)
                    .Fill(engine::Color::White().WithAlpha(0.96f), 32);
    // The card is only a background, so it must not take presses.
    card.GetImage().raycastTarget = false;
    return card;
}

engine::InputField& AccountPageParts::Input(engine::Node& parent, const std::string& name,
                                            const std::string& placeholder, engine::ContentType contentType,
                                            int characterLimit, float y) {
    auto box = engine::UiBuilder::Child(parent, name)
                   .Size({kFieldWidth, kFieldHeight})
                   .At({0, y})
                   .Sprite("Panels/input_field");
    // The component sits on the box itself, so finding the child by its name also finds the field.
    auto& field = box.GetNode().AddComponent<engine::InputField>();
    field.placeholder = placeholder;
    field.contentType = contentType;
    field.characterLimit = characterLimit;
    field.fontSize = 30;
    return field;
}

engine::UiBuilder AccountPageParts::Raised(engine::Node& parent, const std::string& name,
                                           const std::string& caption, const char* sprite, engine::Vec2 size,
                                           engine::Vec2 at) {
    auto button = engine::UiBuilder::Child(parent, name).Size(size).At(at).Sprite(sprite);
    // Added here so that callers can use GetButton() on the result at once.
    button.GetNode().AddComponent<engine::Button>();
    engine::UiBuilder::Child(button, "Text")
        .Stretch(0, 8, 0, 0)  // the raised edge sits below the face
        .Label(caption, 34, engine::Color::White(), engine::TextAlign::Center, true);
    return button;
}

engine::UiBuilder AccountPageParts::Link(engine::Node& parent, const std::string& name,
                                         const std::string& caption, engine::Vec2 size, engine::Vec2 at,
                                         float fontSize) {
    auto link = engine::UiBuilder::Child(parent, name).Size(size).At(at).Label(caption, fontSize, kLink);
    // A text lets the pointer through; the link's whole rectangle is its hit area.
    link.GetText().raycastTarget = true;
    link.GetNode().AddComponent<engine::Button>();
    return link;
}

void AccountPageParts::TermsRow(engine::Node& page, const std::string& tickName, float y) {
    auto row = engine::UiBuilder::Child(page, "or").Size({660, 96}).At({0, y});
    // The tick node carries the accepted look itself, a green box with its mark; the button sits
    // on the same node.
    auto tick = engine::UiBuilder::Child(row, tickName)
                    .Size({44, 44})
                    .At({-300, 20})
                    .Fill(engine::Color::FromHex(0x27ae60), 10)
                    .Label("✓", 32, engine::Color::White(), engine::TextAlign::Center, true);
    tick.GetNode().AddComponent<engine::Button>();
    // The empty box stretches over the tick and hides it when active. It starts inactive, so the
    // row first appears ticked, and toggling this one child is enough to change the look.
    auto empty =
        engine::UiBuilder::Child(tick, "ti").Stretch().Fill(engine::Color::White(), 10).Active(false);
    // The empty box covers the button's whole area, so its own image must let the press through or
    // the row could not be ticked again.
    empty.GetImage().raycastTarget = false;
    engine::UiBuilder::Child(empty, "Frame").Stretch(4, 4, 4, 4).Fill(engine::Color::FromHex(0xd9cdee), 8);
    engine::UiBuilder::Child(row, "Caption")
        .Size({560, 40})
        .At({20, 20})
        .Label("I have read and I accept the", 24, engine::Color::White(), engine::TextAlign::Left);
    Link(row, "tp", "Terms", {150, 40}, {-200, -24}, 24);
    Link(row, "ua", "User Agreement", {230, 40}, {-10, -24}, 24);
    Link(row, "p", "Privacy", {150, 40}, {190, -24}, 24);
}

// Here y is the centre of the two buttons and the line of text sits 70 above it: with y = -420 the
// text is at -350.
void AccountPageParts::SocialRow(engine::Node& page, float y) {
    engine::UiBuilder::Child(page, "OrLine")
        .Size({600, 36})
        .At({0, y + 70})
        .Label("— or continue with —", 24, engine::Color::White().WithAlpha(0.75f));
    Raised(page, "Facebook", "Facebook", "Buttons/blue", {270, 88}, {-145, y});
    Raised(page, "Google", "Google", "Buttons/red", {270, 88}, {145, y});
}
