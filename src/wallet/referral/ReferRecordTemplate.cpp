/*
 * Builds the referral record screen and the template for one of its rows. Make puts the
 * ReferRecord component on the root, builds the record panel with its title bar, header, scroll
 * list and two buttons, and adds the referred-users panel beside it. Along the way it fills the
 * component's references, which ReferRecord uses to switch panels and spawn rows. The child names
 * in Row are a contract with ReferRecord, which finds the texts by those names.
 */
#include "wallet/referral/ReferRecordTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "core/ui/ScrollList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/referral/ReferRecord.h"
#include "wallet/referral/ReferredUsersTemplate.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;

constexpr Color kMuted = Color::FromHex(0x6b5a8e);
constexpr Color kCredit = Color::FromHex(0x12a454);
constexpr float kRowHeight = 112;
constexpr float kPlayerX = 90;    // from the row's left edge
constexpr float kMatchesX = 400;  // centre of the match count

// A text placed from the left edge of its row (x is where its pivot sits).
UiBuilder RowText(engine::Node& row, const char* name, float x, float y, engine::Vec2 size, float pivotX) {
    // Both anchors sit on the middle of the left edge, so x stays a fixed distance from that edge
    // whatever the row's width.
    return UiBuilder::Child(row, name).Size(size).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({pivotX, 0.5f}).At({x, y});
}

// Each heading is set 18 further in than its column in Row: "#" at 62 against 44, Player and
// Matches at their constant plus 18, Amount at -38 against -20. Move a column in both places.
void BuildHeader(UiBuilder& card) {
    auto header = UiBuilder::Child(card, "Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 70}).At({0, -6});
    RowText(header, "No", 62, 0, {56, 40}, 0.5f).Label("#", 24, kMuted, TextAlign::Center, true);
    RowText(header, "Player", kPlayerX + 18, 0, {240, 40}, 0).Label("Player", 24, kMuted, TextAlign::Left, true);
    RowText(header, "Matches", kMatchesX + 18, 0, {120, 40}, 0.5f).Label("Matches", 24, kMuted, TextAlign::Center, true);
    UiBuilder::Child(header, "Amount")
        .Size({140, 40})
        .Anchors({1, 0.5f}, {1, 0.5f})
        .Pivot({1, 0.5f})
        .At({-38, 0})
        .Label("Amount", 24, kMuted, TextAlign::Right, true);
}

}  // namespace

engine::Template ReferRecordTemplate::Row() {
    return {"ReferRow", [](engine::Node& row) {
                // The background does not take part in hit tests, so a touch on it goes to
                // whatever lies behind the row.
                UiBuilder(row).Size({0, kRowHeight}).Sprite("Panels/row").GetImage().raycastTarget = false;
                RowText(row, "NoBadge", 44, 0, {52, 52}, 0.5f).Fill(Parts::kInk.WithAlpha(0.12f), 26);
                RowText(row, "no", 44, 0, {52, 40}, 0.5f).Label("", 26, Parts::kInk, TextAlign::Center, true);
                RowText(row, "player", kPlayerX, 18, {280, 40}, 0).Label("", 28, Parts::kInk, TextAlign::Left, true);
                // The status text must remain a child of this node, because ReferRecord sets it by
                // the path "matces/status". Its x offset undoes the parent's position: 90 - 400 =
                // -310 from the match count's centre at 400 lands back at 90, the player column.
                auto matches = RowText(row, "matces", kMatchesX, 0, {100, 40}, 0.5f)
                                   .Label("", 28, Parts::kInk, TextAlign::Center, true);
                // The kind of bonus sits under the player's name.
                UiBuilder::Child(matches, "status")
                    .Size({280, 32})
                    .Pivot({0, 0.5f})
                    .At({kPlayerX - kMatchesX, -22})
                    .Label("", 22, kMuted, TextAlign::Left);
                UiBuilder::Child(row, "Amount")
                    .Size({150, 48})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .Pivot({1, 0.5f})
                    .At({-20, 0})
                    .Label("", 32, kCredit, TextAlign::Right, true);
            }};
}

engine::Template ReferRecordTemplate::Make() {
    return {"RefferRecord", [](engine::Node& root) {
                root.SetName("RefferRecord");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::RefferRecord;
                auto& record = root.AddComponent<ReferRecord>();
                MenuBackdrop::Build(root);
                auto tap = [self = engine::Ref<ReferRecord>(&record)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                };
                auto panel = UiBuilder::Child(root, "Record").Stretch();
                record.refferRecordScreen = &panel.GetNode();
                // Whatever name the bar reports is replaced with "close", the event ReferRecord
                // knows.
                Parts::TopBar(panel, "Referral Record", [tap](const std::string&) { tap("close"); });
                auto card = Parts::Card(panel, "Card", {660, 880}, {0, 30});
                BuildHeader(card);
                // The header starts 6 below the card's top and is 70 tall, so it ends at 76, the
                // inset that keeps the list clear of it.
                auto list = UiBuilder::Child(card, "List").Stretch(0, 0, 0, 76);
                record.historyContainer = &ScrollList::Build(list);
                // ReferRecord spawns nothing while this template has no build function.
                record.recordRow = Row();
                Parts::Raised(panel, "ReferredUsers", "Referred Users", "Buttons/green", {330, 104}, {-170, -500},
                              "referredUsers", tap);
                Parts::Raised(panel, "Refresh", "Refresh", "Buttons/purple", {290, 104}, {180, -500},
                              "refferHistory", tap);
                // Built under the root, not under the record panel, since ReferRecord deactivates
                // that panel when it shows this one.
                record.referredUsersPanel = &ReferredUsersTemplate::Build(root);
            }};
}
