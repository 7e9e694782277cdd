/*
 * Builds the leaderboard screen from two templates, Make for the screen and Row for one list line.
 * Make adds the LeaderBoard component first, then builds the frame, the tabs and the card around
 * it, wiring each tab to a handler and storing the nodes the component works with in its fields.
 * No row is built here: the component receives Row as a template to make its lines from.
 */
#include "menu/leaderboard/LeaderBoardTemplate.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/leaderboard/LeaderBoard.h"
#include "menu/templates/MenuButton.h"
#include "menu/templates/MenuListRows.h"
#include "menu/templates/MenuScreenFrame.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr Color kGold = Color::FromHex(0xb8860b);

// One tab as data: the pointers to members let a single loop fill a different image field and call
// a different handler for each tab.
struct Tab {
    const char* name;
    const char* caption;
    engine::Ref<engine::Image> LeaderBoard::*image;
    void (LeaderBoard::*click)();
};

constexpr std::array<Tab, 3> kTabs = {{
    {"Day", "Today", &LeaderBoard::day_btn, &LeaderBoard::day_button_click},
    {"Week", "This Week", &LeaderBoard::week_btn, &LeaderBoard::week_button_click},
    {"Month", "This Month", &LeaderBoard::month_btn, &LeaderBoard::month_button_click},
}};

}  // namespace

engine::Template LeaderBoardTemplate::Row() {
    return {"LeaderBoardRow", [](engine::Node& row) {
                UiBuilder(row).Size({0, 100}).Sprite("Panels/row").GetImage().raycastTarget = false;
                // The badge and the number share size, anchors and position, so the number sits
                // centred on the disc; move them together.
                UiBuilder::Child(row, "Badge").Size({72, 72}).Anchors({0, 0.5f}, {0, 0.5f}).At({56, 0}).Fill(
                    Color::FromHex(0xffd54f), 36);
                UiBuilder::Child(row, "no")
                    .Size({72, 72})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .At({56, 0})
                    .Label("", 30, kInk, TextAlign::Center, true);
                UiBuilder::Child(row, "Header_").Stretch(110, 0, 220, 0).Label("", 32, kInk, TextAlign::Left, true);
                // Counted from the right edge, the icon covers 220 to 180 and the amount 180 to
                // 10, while the name keeps 220 clear, so a change to one width touches the others.
                UiBuilder::Child(row, "Rupee")
                    .Size({40, 40})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .At({-200, 0})
                    .Sprite("Icons/rupee");
                UiBuilder::Child(row, "Amount")
                    .Size({170, 60})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .At({-95, 0})
                    .Label("", 32, kGold, TextAlign::Left, true);
            }};
}

engine::Template LeaderBoardTemplate::Make() {
    return {"LeaderBoard", [](engine::Node& root) {
                auto& board = root.AddComponent<LeaderBoard>();
                auto back = MenuScreenFrame::Build(root, MainMenuScreens::LeaderBoard, "Leaderboard");
                MenuButton::Bind(back, "back", board);

                auto tabs = UiBuilder::Child(root, "Tabs").Size({660, 96}).At({0, 420});
                for (size_t i = 0; i < kTabs.size(); ++i) {
                    const Tab& tab = kTabs[i];
                    // Centres fall at -220, 0 and 220; at 210 wide, the tabs are 10 apart.
                    auto button = UiBuilder::Child(tabs, tab.name)
                                      .Size({210, 90})
                                      .At({-220.0f + 220.0f * static_cast<float>(i), 0})
                                      .Sprite("w_btn");
                    UiBuilder::Child(button, "Text")
                        .Stretch(0, 4, 0, 0)
                        .Label(tab.caption, 30, kInk, TextAlign::Center, true);
                    // The handler pointer is copied into the callback, which runs after the loop's
                    // variables are gone.
                    MenuButton::Call(button, tab.name, board,
                                     [click = tab.click](LeaderBoard& b, const std::string&) { (b.*click)(); });
                    // The dot binds tighter than .*, so tab.image is read first and picks the
                    // field of board to set.
                    board.*tab.image = &button.GetImage();
                }

                auto card = MenuScreenFrame::Card(root, {660, 860}, -70);
                board.leadreBoardContainer = &MenuListRows::BuildScroll(card);
                board.leaderBoardRow = Row();
                board.noRecordFound = &UiBuilder::Child(card, "NoRecordFound")
                                           .Size({560, 80})
                                           .Label("No record found", 34, kInk, TextAlign::Center, true)
                                           .GetNode();
            }};
}
