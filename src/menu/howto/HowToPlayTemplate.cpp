/*
 * Describes the how-to-play screen as a template: a function that fills an empty root node
 * whenever the screen is made. The rules sit in a constant table, and each entry becomes one child
 * of the pages card. The script is added first, then the builders hand it the pages node, the
 * scrollbar, the handle and the handle's travel, which it needs to turn pages. Pages, bar and
 * buttons are stacked down the screen, while the back button sits in the title bar and reports to
 * the same script.
 */
#include "menu/howto/HowToPlayTemplate.h"

#include <array>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/howto/HotToPlayScript.h"
#include "menu/templates/MenuButton.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr Color kGold = Color::FromHex(0xffd54f);
// Bar and handle width together set the handle's travel, so changing either one keeps the script
// in step through barTravel.
constexpr float kBarWidth = 560;
constexpr float kHandleWidth = 70;

struct Page {
    const char* title;
    const char* picture;
    const char* body;
};

// The page count is tied to HotToPlayScript::kPageStep: eight steps of 0.125 lead from index 0 to
// index 8. With a tenth entry the bar would already be at 1 on the ninth page and "Next" would go
// no further. Fewer entries than the array size would leave null texts at the end.
constexpr std::array<Page, 9> kPages = {{
    {"The aim", "Tokens/Set0/GREEN",
     "Each player has four tokens waiting in a yard. Move all four once round the board and into your home "
     "before the others do."},
    {"Your turn", "Dices/WhiteDice/face3",
     "When your dice glows, tap it to roll. Then tap the token you want to move; when only one token can "
     "move, it moves by itself. At online tables a turn lasts 20 seconds."},
    {"Leaving the yard", "Dices/WhiteDice/face6",
     "A token leaves the yard only on a six, and steps onto your first square. A token on the board moves as "
     "many squares as the dice shows."},
    {"Rolling again", "Dices/WhiteDice/face6",
     "A six, a kill or a token reaching home gives you another roll. When no token can move, the turn passes "
     "at once, even on a six."},
    {"Safe squares", "Tokens/ActiveTokenEffect",
     "The squares marked with a star and every colour's first square are safe: a token standing there can "
     "never be cut."},
    {"Kills", "Icons/trophy",
     "Land exactly on an opponent's token outside a safe square and it walks back to its yard. You roll "
     "again."},
    {"Going home", "Tokens/Set0/YELLOW",
     "After a full lap a token turns into your home column. It needs the exact number to reach home: a "
     "roll that would carry it past cannot move it."},
    {"Quick and timed tables", "Icons/gift",
     "Quick tables: your home stays shut until you have cut an opponent's token; until then your tokens go "
     "round again. Timed tables end when the clock runs out, and the highest score wins."},
    {"Lives", "Seat/LifeFull",
     "At online tables you start with a few lives. Each turn you let run out costs one; with none left you "
     "are out of the match."},
}};

void BuildPages(engine::Node& root, HotToPlayScript& script) {
    auto card = UiBuilder::Child(root, "Pages")
                    .Size({640, 780})
                    .At({0, 60})
                    .Fill(Color::White().WithAlpha(0.94f), 28);
    // The script picks a page by its place among this node's children, so the card must hold page
    // nodes only, in table order.
    script.pages = &card.GetNode();
    for (size_t i = 0; i < kPages.size(); ++i) {
        const Page& p = kPages[i];
        // Names count from 1 while the script's index counts from 0: "Page1" is shown at value 0
        // and "Page9" at value 1. No page is hidden here; ShowPage leaves just one active.
        auto page = UiBuilder::Child(card, "Page" + std::to_string(i + 1)).Stretch();
        UiBuilder::Child(page, "Picture").Size({160, 160}).At({0, 230}).Sprite(p.picture);
        UiBuilder::Child(page, "Title")
            .Size({580, 64})
            .At({0, 100})
            .Label(p.title, 40, kInk, TextAlign::Center, true);
        UiBuilder::Child(page, "Body").Size({560, 380}).At({0, -150}).Label(p.body, 32, kInk, TextAlign::Top);
        // The total comes from the table's size, so the first page reads "1 / 9" and follows a
        // change in the table.
        UiBuilder::Child(page, "Number")
            .Size({200, 40})
            .At({0, -355})
            .Label(std::to_string(i + 1) + " / " + std::to_string(kPages.size()), 26, kInk.WithAlpha(0.6f));
    }
}

void BuildBar(engine::Node& root, HotToPlayScript& script) {
    auto bar = UiBuilder::Child(root, "ScreenBar")
                   .Size({kBarWidth, 16})
                   .At({0, -370})
                   .Fill(Color::White().WithAlpha(0.3f), 8);
    // Neither the bar nor its handle takes taps, so the bar serves as an indicator and the page is
    // changed with the buttons.
    bar.GetImage().raycastTarget = false;
    auto& scrollbar = bar.GetNode().AddComponent<engine::Scrollbar>();
    scrollbar.direction = engine::Scrollbar::Direction::LeftToRight;
    // One page's share of the bar, 1/9.
    scrollbar.size = 1.0f / static_cast<float>(kPages.size());
    // Must be in place before the script's Awake runs, because Awake returns at once without a bar
    // and the pages would then not follow it.
    script.screenBar = &scrollbar;
    auto handle = UiBuilder::Child(bar, "Handle").Size({kHandleWidth, 16}).Fill(kGold, 8);
    handle.GetImage().raycastTarget = false;
    // The handle is moved by the script, not by the scrollbar, which is given no reference to it.
    script.barHandle = &handle.GetNode();
    // The handle's centre can move 560 - 70 = 490 units, from -245 at value 0 to 245 at value 1,
    // which keeps its ends inside the bar.
    script.barTravel = kBarWidth - kHandleWidth;
}

void BuildPagerButtons(engine::Node& root, HotToPlayScript& script) {
    const struct {
        const char* name;
        const char* event;
        const char* caption;
        float x;
        const char* sprite;
    } buttons[] = {{"Pre", "Pre", "Previous", -170, "Buttons/orange"},
                   {"Next", "Next", "Next", 170, "Buttons/green"}};
    // The event strings must match the ones HotToPlayScript::OnClickOnButton compares, including
    // case; the caption is free, as "Pre" with "Previous" shows.
    for (const auto& b : buttons) {
        auto button = UiBuilder::Child(root, b.name).Size({280, 96}).At({b.x, -490}).Sprite(b.sprite);
        MenuButton::Bind(button, b.event, script);
        UiBuilder::Child(button, "Text")
            .Stretch(0, 6, 0, 0)
            .Label(b.caption, 36, Color::White(), TextAlign::Center, true);
    }
}

}  // namespace

engine::Template HowToPlayTemplate::Make() {
    return {"HowToPlay", [](engine::Node& root) {
                root.SetName("HowToPlay");
                UiBuilder(root).Stretch();
                // Ties this root to its entry in MainMenuScreens, the same value other code passes
                // to name this screen.
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::HowToPlay;
                // The reference is used by the builders below, so the component has to be added
                // before they run.
                auto& script = root.AddComponent<HotToPlayScript>();
                MenuBackdrop::Build(root);
                auto bar = MenuTopBar::Build(root, "How to Play");
                auto back = MenuTopBar::BackButton(bar);
                MenuButton::Bind(back, "back", script);
                BuildPages(root, script);
                BuildBar(root, script);
                BuildPagerButtons(root, script);
            }};
}
