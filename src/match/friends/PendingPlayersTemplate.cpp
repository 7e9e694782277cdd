/*
 * Builds the node trees of the open-rooms screen and of one row in its list. Make and Row pair a
 * template name with a build function. Build adds the list component first, because the helpers
 * after it store the scroll content, the row template and the message box in that component and
 * bind the buttons to it. The click handlers hold a Ref and test it before use, since a handler
 * may run when its target is gone.
 */
#include "match/friends/PendingPlayersTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "match/friends/pendingprivatematchplayer.h"
#include "match/ui/ScreenFrame.h"

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

namespace {

constexpr Color kGold = Color::FromHex(0xf5b301);
constexpr Color kHeader = Color::FromHex(0xffffff, 0.75f);
constexpr Color kFilter = Color::FromHex(0xffffff, 0.16f);

// The columns of a row and of the header above the list: name, x and width.
constexpr struct {
    // Becomes the name of the row's cell, and with "Caption" appended that of the header's cell.
    // The name "no" also selects left alignment in both.
    const char* name;
    const char* caption;
    // Read as centres, the columns do not overlap: the first spans -320 to -90, the next -90 to
    // 10, then 20 to 120 and 125 to 195. That leaves 200 to 330 for the row's button, inside a
    // half width of 340. A wider column must take its room from a neighbour.
    float x;
    float width;
} kColumns[] = {{"no", "Player", -205, 230},
                {"bootamt", "Entry", -40, 100},
                {"winamt", "Prize", 70, 100},
                {"players", "Seats", 160, 70}};

// Lays out an empty row: the cells get no text and the button no click handler here, so both are
// left to the code that fills the row.
void BuildRow(engine::Node& root) {
    UiBuilder(root).Size({680, 110}).Sprite("Panels/row");
    for (const auto& column : kColumns) {
        // The comparison goes through std::string because == on two char pointers would compare
        // addresses, not text.
        const bool name = std::string(column.name) == "no";
        UiBuilder::Child(root, column.name)
            .Size({column.width, 60})
            .At({column.x, 0})
            .Label("", name ? 28 : 30, ScreenFrame::kInk, name ? TextAlign::Left : TextAlign::Center, name);
    }
    UiBuilder button = UiBuilder::Child(root, "Button").Size({130, 72}).At({265, 0}).Sprite("Buttons/green");
    button.GetNode().AddComponent<engine::Button>();
    UiBuilder::Child(button, "Text")
        .Stretch(0, 6, 0, 0)
        .Label(pendingprivatematchplayer::kPlayLabel, 28, Color::White(), TextAlign::Center, true);
}

void BuildFilters(engine::Node& root, pendingprivatematchplayer& list) {
    // The buttons capture this Ref by value, as a reference to the parameter would dangle once the
    // function returns.
    const engine::Ref<pendingprivatematchplayer> target(&list);
    const struct {
        const char* event;
        const char* caption;
    } filters[] = {{"2p", "2 Players"},
                   {"4p", "4 Players"},
                   {"lth", "Entry \xe2\x86\x91"},
                   {"htl", "Entry \xe2\x86\x93"}};
    UiBuilder bar = UiBuilder::Child(root, "Filters").Anchor({0.5f, 1}).Size({700, 80}).At({0, -140});
    // Four buttons 168 wide at a step of 176 leave gaps of 8 and sit at -264, -88, 88 and 264,
    // symmetric about the middle. The outer edges reach 348 of the bar's half width of 350, so a
    // fifth filter needs new numbers.
    float x = -264;
    for (const auto& filter : filters) {
        UiBuilder button = UiBuilder::Child(bar, filter.event)
                               .Size({168, 64})
                               .At({x, 0})
                               .Fill(kFilter, 32)
                               .OnClick(filter.event, [target](const std::string& event) {
                                   if (!target) return;
                                   // A filter press goes through the general button handler first
                                   // and then through the filter, both with the same event text.
                                   target->OnClickOnButton(event);
                                   target->Filter_list(event);
                               });
        UiBuilder::Child(button, "Text")
            .Stretch()
            .Label(filter.caption, 26, Color::White(), TextAlign::Center, true);
        x += 176;
    }
}

void BuildList(engine::Node& root, pendingprivatematchplayer& list) {
    UiBuilder header = UiBuilder::Child(root, "Header").Anchor({0.5f, 1}).Size({680, 44}).At({0, -230});
    // The header reuses the row's columns and its width of 680, which keeps the captions above
    // their cells when a column changes.
    for (const auto& column : kColumns)
        UiBuilder::Child(header, std::string(column.name) + "Caption")
            .Size({column.width, 40})
            .At({column.x, 0})
            .Label(column.caption, 24, kHeader,
                   std::string(column.name) == "no" ? TextAlign::Left : TextAlign::Center);
    UiBuilder area = UiBuilder::Child(root, "List").Stretch(10, 20, 10, 280);
    UiBuilder viewport = UiBuilder::Child(area, "Viewport").Stretch();
    // The mask clips the rows that are scrolled out of the viewport.
    viewport.GetNode().AddComponent<engine::Mask>();
    // The content is anchored and pivoted at the viewport's top edge and starts with no height.
    // With fitContent set below, it grows downwards as rows are added.
    UiBuilder content =
        UiBuilder::Child(viewport, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 12;
    layout.padding = {10, 10, 10, 10};
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    // The list component gets the parent for its rows and the template to make them from; no row
    // is created here.
    list.container = &content.GetNode();
    list.rowTemplate = PendingPlayersTemplate::Row();
}

void BuildMessageBox(engine::Node& root, pendingprivatematchplayer& list) {
    // The box covers the whole screen with its shade and starts hidden, until code that holds
    // Message_box switches it on.
    UiBuilder box = UiBuilder::Child(root, "Message_box").Stretch().Fill(ScreenFrame::kShade).Active(false);
    UiBuilder panel = UiBuilder::Child(box, "Panel").Size({600, 360}).Sprite("Panels/popup_plain");
    UiBuilder::Child(panel, "Text")
        .Size({520, 180})
        .At({0, 50})
        .Label("Your request is on its way. Please wait for the players to accept it.", 32,
               ScreenFrame::kInk);
    // OK hides the box through this Ref alone, without passing through the list component's button
    // handler.
    const engine::Ref<engine::Node> shown(&box.GetNode());
    UiBuilder ok = UiBuilder::Child(panel, "Ok").Size({220, 80}).At({0, -110}).Sprite("Buttons/green");
    ok.OnClick("message_box_ok", [shown](const std::string&) {
        if (shown) shown->SetActive(false);
    });
    UiBuilder::Child(ok, "Text").Stretch(0, 6, 0, 0).Label("OK", 32, Color::White(), TextAlign::Center, true);
    list.Message_box = &box.GetNode();
}

void Build(engine::Node& root) {
    auto& list = root.AddComponent<pendingprivatematchplayer>();
    ScreenFrame::MakeScreen(root, InGameScreens::pending);
    UiBuilder::Child(root, "Background").Stretch().Fill(ScreenFrame::kPurple);
    UiBuilder bar = UiBuilder::Child(root, "TopBar").Anchor({0.5f, 1}).Size({720, 120});
    const engine::Ref<pendingprivatematchplayer> target(&list);
    UiBuilder back = UiBuilder::Child(bar, "Back")
                         .Size({80, 80})
                         .At({-300, 0})
                         .Sprite("Buttons/square_purple")
                         .OnClick("back", [target](const std::string& event) {
                             // Unlike the filter buttons, back calls the button handler alone and
                             // leaves the filter as it is.
                             if (target) target->OnClickOnButton(event);
                         });
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back");
    UiBuilder::Child(bar, "Title").Size({460, 80}).Label("Open rooms", 44, kGold, TextAlign::Center, true);
    BuildFilters(root, list);
    BuildList(root, list);
    BuildMessageBox(root, list);
}

}  // namespace

engine::Template PendingPlayersTemplate::Make() { return {"pending", Build}; }
engine::Template PendingPlayersTemplate::Row() { return {"PendingPlayerRow", BuildRow}; }
