/*
 * Builds the node tree of the match history screen and wires it to one GameHistory component. Make
 * adds the component first, because the buttons bind to it and the later steps fill its
 * references: the panel, the list, the scroll content, the row template and the detail view. List
 * and detail view are siblings inside the same card. Row describes one match whose value texts
 * start empty and are told apart by child name, so renaming a child here also affects the code
 * that fills the row.
 */
#include "menu/history/GameHistoryTemplate.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/history/GameHistory.h"
#include "menu/templates/MenuButton.h"
#include "menu/templates/MenuListRows.h"
#include "menu/templates/MenuScreenFrame.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr Color kMuted = Color::FromHex(0x6b5a8e);

// A caption and its value side by side, the value's text left for the screen to fill.
void Field(UiBuilder& row, const char* caption, const char* value, float x, float width) {
    // x is the left edge of both texts, since anchor and pivot sit at the left middle. The suffix
    // keeps the two names apart: for "tableId" the children are "tableIdCaption" and "tableId".
    UiBuilder::Child(row, std::string(value) + "Caption")
        .Size({width, 36})
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .At({x, -18})
        .Label(caption, 22, kMuted, TextAlign::Left);
    UiBuilder::Child(row, value)
        .Size({width, 40})
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .At({x, -52})
        .Label("", 28, kInk, TextAlign::Left, true);
}

void BuildDetails(engine::Node& panel, GameHistory& history) {
    auto details = UiBuilder::Child(panel, "Details").Stretch(20, 20, 20, 20);
    static constexpr std::array<const char*, 5> kTexts = {"type", "status", "mainWallet", "winWallet", "amount"};
    auto texts = UiBuilder::Child(details, "details").Stretch(0, 140, 0, 0);
    // The lines hang from the top centre, 80 apart: "type" at -60, "amount" at -380. With a height
    // of 60, a gap of 20 remains between neighbours.
    for (size_t i = 0; i < kTexts.size(); ++i)
        UiBuilder::Child(texts, kTexts[i])
            .Size({560, 60})
            .Anchors({0.5f, 1}, {0.5f, 1})
            .At({0, -60.0f - 80.0f * static_cast<float>(i)})
            .Label("", 30, kInk, TextAlign::Left, true);
    auto close = UiBuilder::Child(details, "Close")
                     .Size({260, 90})
                     .Anchors({0.5f, 0}, {0.5f, 0})
                     .At({0, 70})
                     .Sprite("Buttons/purple");
    UiBuilder::Child(close, "Text").Stretch(0, 8, 0, 0).Label("Close", 32, Color::White(), TextAlign::Center, true);
    MenuButton::Bind(close, "closeView", history);
    history.viewTransactionScreen = &details.GetNode();
}

}  // namespace

engine::Template GameHistoryTemplate::Row() {
    return {"HistoryRow", [](engine::Node& row) {
                auto r = UiBuilder(row).Size({0, 170}).Sprite("Panels/row");
                // A row has no tap action of its own, so its background is taken out of touch
                // handling.
                r.GetImage().raycastTarget = false;
                UiBuilder::Child(row, "Date")
                    .Size({400, 44})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .Pivot({0, 0.5f})
                    .At({24, 48})
                    .Label("", 28, kInk, TextAlign::Left, true);
                UiBuilder::Child(row, "Amount")
                    .Size({190, 50})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .Pivot({1, 0.5f})
                    .At({-24, 48})
                    .Label("", 34, kInk, TextAlign::Right, true);
                // The three columns must not run into each other: they cover 24 to 224, 250 to 400
                // and 420 to 600.
                Field(r, "Game", "gameType", 24, 200);
                Field(r, "Bet (₹)", "betValue", 250, 150);
                Field(r, "Table", "tableId", 420, 180);
            }};
}

engine::Template GameHistoryTemplate::Make() {
    return {"History", [](engine::Node& root) {
                auto& history = root.AddComponent<GameHistory>();
                auto back = MenuScreenFrame::Build(root, MainMenuScreens::History, "Game History");
                MenuButton::Bind(back, "back", history);
                auto panel = MenuScreenFrame::Card(root, {660, 1000}, -40);
                history.historyScreen = &panel.GetNode();
                auto list = UiBuilder::Child(panel, "List").Stretch();
                history.t_historyScreen = &list.GetNode();
                history.historyContainer = &MenuListRows::BuildScroll(list);
                // Stores the recipe only; building the screen creates no row.
                history.historyRow = Row();
                BuildDetails(panel, history);
            }};
}
