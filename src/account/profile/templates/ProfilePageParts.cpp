#include "account/profile/templates/ProfilePageParts.h"

#include <array>

#include "account/templates/AccountPageParts.h"
#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::UiBuilder;

// The built-in avatars a player may pick, by their picture's name under "user_icon/".
constexpr std::array<const char*, 10> kAvatars = {"user", "boy",    "girl", "student", "cricketer",
                                                  "lady", "sardar", "dada", "raja",    "rani"};

}  // namespace

void ProfilePageParts::Screen(engine::Node& root, MainMenuScreens screen) {
    root.SetName(std::string(NameOf(screen)));
    UiBuilder(root).Stretch();
    root.AddComponent<ScreenScript>().mainMenuScreen = screen;
    MenuBackdrop::Build(root);
}

engine::UiBuilder ProfilePageParts::TopBar(engine::Node& root, const std::string& title, Handler onBack) {
    auto bar = MenuTopBar::Build(root, title);
    auto back = UiBuilder::Child(bar, "Back")
                    .Size({84, 84})
                    .At({-308, 4})
                    .Sprite("Buttons/square_purple")
                    .OnClick("back", std::move(onBack));
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back").GetImage().raycastTarget = false;
    return bar;
}

engine::UiBuilder ProfilePageParts::Card(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                         engine::Vec2 at) {
    auto card = UiBuilder::Child(parent, name).Size(size).At(at).Fill(Color::White().WithAlpha(0.95f), 28);
    card.GetImage().raycastTarget = false;
    return card;
}

engine::UiBuilder ProfilePageParts::Raised(engine::Node& parent, const std::string& name,
                                           const std::string& caption, const char* sprite, engine::Vec2 size,
                                           engine::Vec2 at, const std::string& eventName, Handler handler) {
    auto button = AccountPageParts::Raised(parent, name, caption, sprite, size, at);
    button.OnClick(eventName, std::move(handler));
    return button;
}

engine::InputField& ProfilePageParts::Input(engine::Node& parent, const std::string& name,
                                            const std::string& placeholder, engine::ContentType contentType,
                                            int characterLimit, engine::Vec2 size, engine::Vec2 at) {
    auto& field = AccountPageParts::Input(parent, name, placeholder, contentType, characterLimit, at.y);
    UiBuilder(field.GetNode()).Size(size).At(at);
    return field;
}

engine::Text& ProfilePageParts::Label(engine::Node& parent, const std::string& name, const std::string& text,
                                      float fontSize, engine::Color color, engine::Vec2 size, engine::Vec2 at,
                                      engine::TextAlign align, bool bold) {
    return UiBuilder::Child(parent, name)
        .Size(size)
        .At(at)
        .Label(text, fontSize, color, align, bold)
        .GetText();
}

engine::UiBuilder ProfilePageParts::PopUp(engine::Node& root, const std::string& name,
                                          const std::string& title, engine::Vec2 size) {
    auto popUp = UiBuilder::Child(root, name).Stretch().Fill(Color::Black().WithAlpha(0.6f)).Active(false);
    auto card = Card(popUp, "Bg", size, {0, 0});
    // Opaque, and catching taps too, so nothing under the pop-up shows or reacts through it.
    card.GetImage().SetColor(Color::White());
    card.GetImage().raycastTarget = true;
    Label(card, "Title", title, 40, kInk, {size.x - 60, 60}, {0, size.y / 2 - 56}, engine::TextAlign::Center,
          true);
    return card;
}

engine::Node& ProfilePageParts::AvatarChooser(engine::Node& root, AvatarHandler onAvatar, Handler onClose) {
    auto card = PopUp(root, "AvatarsPopUP", "Choose your avatar", {660, 560});
    constexpr int kColumns = 5;
    constexpr float kCell = 124;
    for (size_t i = 0; i < kAvatars.size(); ++i) {
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell;
        const float y = 60 - static_cast<float>(i / kColumns) * kCell;
        const engine::SpriteRef picture(std::string("user_icon/") + kAvatars[i]);
        UiBuilder::Child(card, kAvatars[i])
            .Size({112, 112})
            .At({x, y})
            .Sprite(picture)
            .OnClick(std::string("avatar_") + kAvatars[i],
                     [onAvatar, picture](const std::string&) { onAvatar(picture); });
    }
    Raised(card, "Close", "Close", "Buttons/grey", {260, 88}, {0, -200}, "closeAvatar", std::move(onClose));
    return *card.GetNode().Parent();
}
