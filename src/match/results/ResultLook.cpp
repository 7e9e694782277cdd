/*
 * Builds the shared parts of a result screen as nodes under the caller's root or card. Card comes
 * first, since its result is the parent that Buttons needs. The child and event names set here are
 * looked up elsewhere as plain strings.
 */
#include "match/results/ResultLook.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ScreenFrame.h"

using engine::Color;
using engine::UiBuilder;

engine::Node& ResultLook::Card(engine::Node& root, float height) {
    UiBuilder::Child(root, "Shade").Stretch().Fill(ScreenFrame::kPurple.WithAlpha(0.94f));
    // The second Fill value is half the size, 380 of 760.
    UiBuilder::Child(root, "Glow").Size({760, 760}).At({0, 330}).Fill(kGold.WithAlpha(0.16f), 380);
    return UiBuilder::Child(root, "Card").Size({640, height}).At({0, -40}).Fill(Color::White(), 36);
}

engine::Node& ResultLook::Tally(engine::Node& parent, const std::string& name, float x, float y,
                                const char* icon, const std::string& caption, Color accent) {
    UiBuilder tile = UiBuilder::Child(parent, name).Size({250, 120}).At({x, y}).Fill(kTile, 24);
    UiBuilder::Child(tile, "Icon").Anchor({0, 0.5f}).Size({56, 56}).At({18, 0}).Sprite(icon);
    UiBuilder::Child(tile, "Caption")
        .Anchor({0, 0.5f})
        .Size({150, 40})
        .At({86, 22})
        .Label(caption, 26, kMuted, engine::TextAlign::Left);
    // The count starts at "0" until someone fills it through this child's name, which must
    // therefore stay "Text".
    UiBuilder::Child(tile, "Text")
        .Anchor({0, 0.5f})
        .Size({150, 56})
        .At({86, -18})
        .Label("0", 44, accent, engine::TextAlign::Left, true);
    return tile;
}

// The event names "home" and "back" must match those that ResultScreen::OnClickOnButton compares.
void ResultLook::Buttons(engine::Node& card, const Handler& onClick) {
    UiBuilder home = UiBuilder::Child(card, "Home")
                         .Anchor({0.5f, 0})
                         .Size({360, 104})
                         .At({0, 36})
                         .Sprite("Buttons/green")
                         .OnClick("home", onClick);
    UiBuilder::Child(home, "Text")
        .Stretch()
        .Label("Home", 40, Color::White(), engine::TextAlign::Center, true);
    // Anchored to the top left corner and moved by -20 and 20, the arrow sticks out past the
    // card's edge.
    UiBuilder back = UiBuilder::Child(card, "Back")
                         .Anchor({0, 1})
                         .Size({88, 88})
                         .At({-20, 20})
                         .Sprite("Buttons/square_purple")
                         .OnClick("back", onClick);
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back");
}
