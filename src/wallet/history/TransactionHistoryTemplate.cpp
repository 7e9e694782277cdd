/*
 * Builds the node trees of the history screen, of one list row and of one opponent row. Make adds
 * the TransactionRecord first, and the later steps store in it the nodes and templates it will
 * need. The record instantiates the two row templates when it has data. It finds their parts, and
 * those of the detail view, by the names given here, so a renamed node must be renamed in its
 * lookups too.
 */
#include "wallet/history/TransactionHistoryTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/history/TransactionRecord.h"
#include "wallet/history/TransactionRow.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;

constexpr Color kMuted = Color::FromHex(0x6b5a8e);
constexpr float kRowHeight = 150;

// A text box anchored at the parent's left edge, its left side at x.
engine::Text& LeftLabel(engine::Node& parent, const char* name, const char* text, float size, Color color,
                        engine::Vec2 box, engine::Vec2 at, bool bold = false) {
    // Anchor and pivot both sit at half height, so at.y moves the box's centre from the parent's
    // middle. In a list row the centres 34, -4 and -40 with heights 40, 34 and 34 cover 14 to 54,
    // -21 to 13 and -57 to -23, so the three lines don't overlap.
    return UiBuilder::Child(parent, name)
        .Size(box)
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .At(at)
        .Label(text, size, color, TextAlign::Left, bold)
        .GetText();
}

// A scrolling "Viewport" inside parent, inset by `inset`; returns its "Container", rows stacked from the top.
engine::Node& Scroll(engine::Node& parent, float inset, float spacing) {
    auto viewport = UiBuilder::Child(parent, "Viewport").Stretch(inset, inset, inset, inset);
    // Clips the rows that are scrolled out of the viewport.
    viewport.GetNode().AddComponent<engine::Mask>();
    // Anchored and pivoted at the viewport's top edge, so the container grows downwards and the
    // first row starts at the top.
    auto content = UiBuilder::Child(viewport, "Container").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding = {8, 8, 8, 8};
    // The container starts with height 0; fitting it to its rows gives the ScrollRect below its
    // scrolling range.
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    return content.GetNode();
}

// Takes a picture out of hit testing, so that a tap on it can reach what lies beneath, such as the
// row-wide "Button" under a row's icon and chip.
void NoPointer(UiBuilder& picture) { picture.GetImage().raycastTarget = false; }

// The entry itself: amount band, icon, headers and date.
void BuildEntry(engine::Node& view, TransactionRecord& history) {
    // The texts start empty, the band green and the icon as for a win; TransactionRecord::onView
    // sets them all for the tapped entry.
    auto entry = UiBuilder::Child(view, "RechargeHistoryElement").Size({600, 330}).Anchor({0.5f, 1}).At({0, -30});
    auto band = UiBuilder::Child(entry, "Image").Size({560, 130}).Anchor({0.5f, 1}).At({0, 0}).Sprite(history.view_green_sprite);
    NoPointer(band);
    UiBuilder::Child(band, "Amount").Stretch(20, 14, 20, 4).Label("", 56, Color::White(), TextAlign::Center, true);
    auto icon = UiBuilder::Child(entry, "status").Size({84, 84}).Anchors({0, 0.5f}, {0, 0.5f}).At({62, -40}).Sprite(
        TransactionRow::kWinIcon);
    NoPointer(icon);
    LeftLabel(entry, "Header_small", "", 36, Parts::kInk, {470, 50}, {124, -20}, true);
    LeftLabel(entry, "Header_", "", 26, kMuted, {470, 40}, {124, -64});
    LeftLabel(entry, "Date", "", 26, kMuted, {470, 40}, {124, -110});
}

// The player's own line: picture, name and the entry's small header.
void BuildProfile(engine::Node& view) {
    auto profile = UiBuilder::Child(view, "RechargeHistoryElement_profile")
                       .Size({600, 130})
                       .Anchor({0.5f, 1})
                       .At({0, -380})
                       .Sprite("Panels/row");
    NoPointer(profile);
    auto frame = UiBuilder::Child(profile, "status").Size({100, 100}).Anchors({0, 0.5f}, {0, 0.5f}).At({70, 0}).Fill(
        Parts::kInk, 50);
    NoPointer(frame);
    // This picture stays when the game has no profile sprite, as onView then leaves it alone.
    auto picture = UiBuilder::Child(frame, "profile").Size({88, 88}).Sprite("user_icon/user");
    NoPointer(picture);
    LeftLabel(profile, "Header_", "", 32, Parts::kInk, {420, 48}, {140, 18}, true);
    LeftLabel(profile, "Header_small", "", 26, kMuted, {420, 40}, {140, -24});
}

// Also hands the record the view, the opponents' container and their row template.
// TransactionRecord::Start hides the view until a row is tapped.
void BuildDetails(engine::Node& card, TransactionRecord& history) {
    auto view = UiBuilder::Child(card, "Details").Stretch().Fill(Color::White(), 28);  // catches taps meant for the list
    history.viewTransactionScreen = &view.GetNode();
    BuildEntry(view, history);
    BuildProfile(view);
    LeftLabel(view, "OpponentsCaption", "Players at the table", 28, kMuted, {560, 44}, {50, -4});
    auto opponents = UiBuilder::Child(view, "Opponents").Stretch(20, 150, 20, 590);
    history.transaction_profile_context = &Scroll(opponents, 0, 6);
    history.transaction_profile_win_loss = TransactionHistoryTemplate::OpponentRow();
    // The handler holds a Ref and tests it at each tap, so it doesn't call into a record that is
    // gone.
    auto tap = [self = engine::Ref<TransactionRecord>(&history)](const std::string& name) {
        if (self) self->OnClickOnButton(name);
    };
    // "closeView" is the event name OnClickOnButton compares with; the two must stay the same.
    auto close = Parts::Raised(view, "Close", "Close", "Buttons/purple", {280, 100}, {0, 0}, "closeView", tap);
    // Replaces the position given to Raised with one at the view's bottom edge.
    close.Anchor({0.5f, 0}).At({0, 30});
}

}  // namespace

// The builder captures nothing and works only on the node it is given, so one template serves for
// all entries. SpawnRow fills in the texts, and OnRowTapped later reads them back from the same
// nodes.
engine::Template TransactionHistoryTemplate::Row() {
    return {"HistoryRow", [](engine::Node& row) {
                auto r = UiBuilder(row).Size({0, kRowHeight}).Sprite("Panels/row");
                NoPointer(r);
                // Bound to its entry when the row is filled.
                UiBuilder::Child(row, "Button").Stretch().Fill(Color{0, 0, 0, 0}).GetNode().AddComponent<engine::Button>();
                auto icon = UiBuilder::Child(row, "status")
                                .Size({64, 64})
                                .Anchors({0, 0.5f}, {0, 0.5f})
                                .At({52, 0})
                                .Sprite("Icons/wallet");
                NoPointer(icon);
                LeftLabel(row, "Header_small", "Transaction", 24, Parts::kInk, {356, 40}, {96, 34}, true);
                LeftLabel(row, "Header_", "", 22, kMuted, {356, 34}, {96, -4});
                LeftLabel(row, "Date", "", 22, kMuted, {356, 34}, {96, -40});
                // The chip and the "Amount" box share a centre: 26 + 156 / 2 and 32 + 144 / 2 both
                // lie 104 from the right edge, which leaves 6 units of chip on either side of the
                // text box. A change of kAmountWidth needs the chip's size or the offsets changed
                // with it.
                auto chip = UiBuilder::Child(row, "AmountChip")
                                .Size({156, 70})
                                .Anchors({1, 0.5f}, {1, 0.5f})
                                .Pivot({1, 0.5f})
                                .At({-26, 0})
                                .Fill(Parts::kInk, 35);
                NoPointer(chip);
                UiBuilder::Child(row, "Amount")
                    .Size({TransactionHistoryTemplate::kAmountWidth, 56})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .Pivot({1, 0.5f})
                    .At({-32, 0})
                    .Label("", TransactionHistoryTemplate::kAmountFontSize, Color::White(), TextAlign::Center, true);
            }};
}

// SpawnOpponents puts the outcome and the opponent's name on the left and the opponent's own
// result on the right. The row has no button, so it opens nothing.
engine::Template TransactionHistoryTemplate::OpponentRow() {
    return {"OpponentRow", [](engine::Node& row) {
                auto r = UiBuilder(row).Size({0, 100}).Sprite("Panels/row");
                NoPointer(r);
                LeftLabel(row, "Header_", "", 30, Parts::kInk, {380, 46}, {30, 0}, true);
                UiBuilder::Child(row, "Header_small")
                    .Size({150, 46})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .Pivot({1, 0.5f})
                    .At({-30, 0})
                    .Label("", 28, kMuted, TextAlign::Right);
            }};
}

engine::Template TransactionHistoryTemplate::Make() {
    return {"TransactionHistory", [](engine::Node& root) {
                root.SetName("TransactionHistory");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::TransactionHistory;
                auto& history = root.AddComponent<TransactionRecord>();
                // Set before BuildDetails, which already reads the green sprite for the amount
                // band.
                history.view_red_sprite = "Panels/amount_red";
                history.view_green_sprite = "Panels/amount_green";
                MenuBackdrop::Build(root);
                // The bar's events go to the same handler as the detail view's Close button.
                Parts::TopBar(root, "Transactions", [self = engine::Ref<TransactionRecord>(&history)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                });
                auto card = Parts::Card(root, "History", {680, 1100}, {0, -70});
                // historyScreen is the whole card, so hiding it hides the details too;
                // t_historyScreen below is only the list inside it.
                history.historyScreen = &card.GetNode();
                auto list = UiBuilder::Child(card, "List").Stretch();
                history.t_historyScreen = &list.GetNode();
                history.historyContainer = &Scroll(list, 10, 6);
                history.historyRow = Row();
                // Built after the list, so that the detail view is the later child of the card and
                // lies over it.
                BuildDetails(card, history);
            }};
}
