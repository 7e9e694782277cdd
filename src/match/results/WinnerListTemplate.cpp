/*
 * Builds the node tree of the ranked result screen and, as a separate template, one row of its
 * list. Build adds the manager first, because the button handler needs it, and later hands it the
 * list, the container, the row template and the message label. From then on the manager fills the
 * rows, finding their children by path.
 */
#include "match/results/WinnerListTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "match/results/ResultLook.h"
#include "match/results/WinnerScreenManager.h"
#include "match/ui/ScreenFrame.h"

using engine::Color;
using engine::UiBuilder;

namespace {

constexpr float kCardHeight = 980;
constexpr float kRowHeight = 120;

// WinnerScreenManager reaches these children by names such as "Crwon/Image" and
// "Profile/Mask/Photo". A name changed on one side only raises no error: the child is skipped and
// keeps its template look.
void BuildRow(engine::Node& root) {
    // Across the 580 units the crown takes 14 to 98, the ring 108 to 196, the name 212 to 388, the
    // rupee sign 392 to 436 and the amount 442 to 550. Widening one part means moving its
    // neighbours.
    UiBuilder(root).Size({580, kRowHeight}).Sprite("Panels/row");
    UiBuilder crown = UiBuilder::Child(root, "Crwon").Anchor({0, 0.5f}).Size({84, 84}).At({14, 0});
    // This badge stays on a finisher whose place has no entry in rankSprites.
    UiBuilder::Child(crown, "Image").Stretch().Sprite("Ranks/4");
    UiBuilder ring = UiBuilder::Child(root, "Profile")
                         .Anchor({0, 0.5f})
                         .Size({88, 88})
                         .At({108, 0})
                         .Fill(Color::White(), 44);
    UiBuilder mask = UiBuilder::Child(ring, "Mask").Size({80, 80}).Fill(ResultLook::kTile, 40);
    mask.GetNode().AddComponent<engine::Mask>();
    UiBuilder::Child(mask, "Photo").Stretch().Sprite("user_icon/user");
    // Name, rupee sign and amount (or "Loser") side by side, clear of the row's rounded end.
    UiBuilder::Child(root, "Name")
        .Anchor({0, 0.5f})
        .Size({176, 56})
        .At({212, 0})
        .Label("", 32, ScreenFrame::kInk, engine::TextAlign::Left, true);
    UiBuilder::Child(root, "CoinIcon").Anchor({1, 0.5f}).Size({44, 44}).At({-144, 0}).Sprite("Icons/rupee");
    UiBuilder::Child(root, "Coins")
        .Anchor({1, 0.5f})
        .Size({108, 56})
        .At({-30, 0})
        .Label("", 32, ResultLook::kGreen, engine::TextAlign::Left, true);
}

void Build(engine::Node& root) {
    ScreenFrame::MakeScreen(root, InGameScreens::WinnerScreen);
    auto& manager = root.AddComponent<Morvane::WinnerScreenManager>();
    const ResultLook::Handler onClick =
        [target = engine::Ref<Morvane::WinnerScreenManager>(&manager)](const std::string& event) {
            if (target) target->OnClickOnButton(event);
        };
    engine::Node& card = ResultLook::Card(root, kCardHeight);
    UiBuilder::Child(card, "Trophy").Anchor({0.5f, 1}).Size({140, 140}).At({0, 70}).Sprite("Icons/trophy");
    UiBuilder::Child(card, "Title")
        .Anchor({0.5f, 1})
        .Size({600, 80})
        .At({0, -80})
        .Label("Results", 52, ResultLook::kGold, engine::TextAlign::Center, true);

    // The side margins leave 640 - 30 - 30 = 580, the width of a row. The height left is 980 - 170
    // - 180 = 630: four rows need 4 * 120 + 3 * 14 = 522 and fit, five need 656 and must scroll.
    UiBuilder list = UiBuilder::Child(card, "List").Stretch(30, 170, 30, 180);
    list.GetNode().AddComponent<engine::Mask>();
    // With the pivot on its top edge the content grows downward from the top of the list.
    UiBuilder content =
        UiBuilder::Child(list, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 14;
    layout.fitContent = true;
    list.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();

    // The manager fills the screen from Awake, so these fields must be set before that runs.
    manager.scrollView = &list.GetNode();
    manager.Container = &content.GetNode();
    manager.rowTemplate = WinnerListTemplate::Row();
    // In finishing order: index 0 is the first finisher's badge.
    manager.rankSprites = {"Ranks/1", "Ranks/2", "Ranks/3", "Ranks/4"};
    manager.winner_profilebg_orange = "Buttons/orange";
    manager.winner_profilebg_yellow = "y_btn";
    manager.MessageToShow = &UiBuilder::Child(card, "MessageToShow")
                                 .Size({560, 300})
                                 .At({0, 40})
                                 .Label("", 36, ScreenFrame::kInk)
                                 .Active(false)
                                 .GetText();
    ResultLook::Buttons(card, onClick);
}

}  // namespace

engine::Template WinnerListTemplate::Make() { return {"WinnerScreen", Build}; }

engine::Template WinnerListTemplate::Row() { return {"WinnerRow", BuildRow}; }
