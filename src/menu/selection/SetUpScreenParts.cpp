/*
 * Builds the shared set-up pieces as nodes under a parent the caller passes in and hands back a
 * builder for further work. ColourPicker uses Caption and Tick, and appends references to the
 * images and texts it makes to the script's lists, which can then be addressed by colour index.
 * TopBar leaves its back button without an action.
 */
#include "menu/selection/SetUpScreenParts.h"

namespace {

// The position is the colour index passed to OnSelectColor: 0 is Blue, 3 is Red. The names also
// serve as node names and captions.
constexpr std::array<const char*, 4> kColourNames = {"Blue", "Yellow", "Green", "Red"};

}  // namespace

engine::UiBuilder SetUpScreenParts::TopBar(engine::Node& root, const std::string& title,
                                           engine::Ref<engine::Text>* header) {
    auto bar = engine::UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = engine::UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
    auto& text = engine::UiBuilder::Child(bar, "Header")
                     .Size({480, 80})
                     .Label(title, 44, engine::Color::White(), engine::TextAlign::Center, true)
                     .GetText();
    if (header) *header = &text;
    return back;
}

engine::UiBuilder SetUpScreenParts::ColourPicker(engine::Node& parent, MatchSetUpScript& script, float y) {
    auto panel = engine::UiBuilder::Child(parent, "ColorPanel").Size({680, 220}).At({0, y}).Fill(kPanel, 24);
    Caption(panel, "Title", "Choose your colour", -12);
    for (int i = 0; i < static_cast<int>(kColourNames.size()); ++i) {
        // x runs -240, -80, 80, 240, which leaves 10 between the 150-wide buttons.
        auto button = engine::UiBuilder::Child(panel, kColourNames[i])
                          .Size({150, 150})
                          .At({-240.0f + 160.0f * static_cast<float>(i), -30})
                          .Fill(engine::Color::White().WithAlpha(0.1f), 18);
        // i is captured by value because the tap comes after the loop has ended.
        MenuButton::Call(button, "color_" + std::to_string(i), script,
                         [i](MatchSetUpScript& s, const std::string&) { s.OnSelectColor(i); });
        // The three lists grow together, so entry i of each belongs to colour i if they were empty
        // before; a second call on the same script would append after the first four.
        script.tokensSprite.emplace_back(
            &engine::UiBuilder::Child(button, "Token").Size({80, 80}).At({0, 18}).Sprite("").GetImage());
        script.colorCheckMark.emplace_back(&Tick(button, {52, 52}).GetImage());
        script.ColorCheck.emplace_back(
            &engine::UiBuilder::Child(button, "Label")
                 .Size({150, 40})
                 .At({0, -50})
                 .Label(kColourNames[i], 28, engine::Color::White(), engine::TextAlign::Center, true)
                 .GetText());
    }
    return panel;
}

engine::UiBuilder SetUpScreenParts::Tick(engine::Node& parent, engine::Vec2 at) {
    return engine::UiBuilder::Child(parent, "Tick").Size({40, 40}).At(at).Sprite("win").Active(false);
}

// A negative y moves the line down: -12 puts it 12 below the parent's top edge.
engine::UiBuilder SetUpScreenParts::Caption(engine::Node& parent, const char* name, const std::string& text,
                                            float y) {
    return engine::UiBuilder::Child(parent, name)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size({0, 40})
        .At({0, y})
        .Label(text, 28, engine::Color::White(), engine::TextAlign::Center, true);
}
