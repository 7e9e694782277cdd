/*
 * Builds the node tree of the result screen: a card with a heading and a message, three panels in
 * the same place, and the buttons. Build adds the manager first, because the panel builders store
 * their nodes in its fields. Names, amounts and messages start empty and are written later by the
 * manager, which finds children by path, so renaming a node here means changing the path there
 * too.
 */
#include "match/results/WinningScreenTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/results/ResultLook.h"
#include "match/results/WinningScreenManager.h"
#include "match/ui/ScreenFrame.h"

using engine::Color;
using engine::UiBuilder;

namespace {

constexpr float kCardHeight = 980;

// The three panels share this rectangle and overlap, so the manager has to leave just one of them
// active.
engine::Node& Panel(engine::Node& card, const std::string& name) {
    return UiBuilder::Child(card, name).Stretch(0, 160, 0, 250);
}

// Rows are 108 high and 124 apart, which leaves gaps of 16: their y runs 180, 56, -68, -192. The
// gold tint marks first place.
void BuildPractice(WinningScreenManager& manager, engine::Node& card) {
    engine::Node& panel = Panel(card, "OfflinePanel");
    for (int i = 0; i < WinningScreenTemplate::kPracticeRows; ++i) {
        UiBuilder row = UiBuilder::Child(panel, "Player" + std::to_string(i))
                            .Size({560, 108})
                            .At({0, 180.f - 124.f * static_cast<float>(i)})
                            .Fill(i == 0 ? ResultLook::kGold.WithAlpha(0.22f) : ResultLook::kTile, 28);
        // Badge sprites count from 1 while rows count from 0, so row 0 shows Ranks/1 and row 3
        // shows Ranks/4.
        UiBuilder::Child(row, "Rank")
            .Anchor({0, 0.5f})
            .Size({80, 80})
            .At({18, 0})
            .Sprite("Ranks/" + std::to_string(i + 1));
        UiBuilder::Child(row, "Name")
            .Anchor({0, 0.5f})
            .Size({400, 60})
            .At({120, 0})
            .Label("", 36, ScreenFrame::kInk, engine::TextAlign::Left, true);
        // Appended from first place down, because the manager takes the index in this list as the
        // finishing place.
        manager.playersRecord.emplace_back(&row.GetNode());
    }
    manager.offlineModeScreen = &panel;
}

void BuildOnline(WinningScreenManager& manager, engine::Node& card) {
    engine::Node& panel = Panel(card, "OnlinePanel");
    engine::Node& profile = UiBuilder::Child(panel, "Profile").Size({560, 330}).At({0, 130});
    UiBuilder::Child(profile, "Crwon").Size({96, 96}).At({0, 150}).Sprite("Icons/trophy");
    // The mask clips the photo to this shape. The photo is 160 wide inside 176, which leaves a
    // gold rim of 8 on each side.
    UiBuilder ring =
        UiBuilder::Child(profile, "Mask").Size({176, 176}).At({0, 40}).Fill(ResultLook::kGold, 88);
    ring.GetNode().AddComponent<engine::Mask>();
    UiBuilder::Child(ring, "Photo").Size({160, 160}).Sprite("user_icon/user");
    UiBuilder::Child(profile, "Name")
        .Size({520, 50})
        .At({0, -80})
        .Label("", 36, ScreenFrame::kInk, engine::TextAlign::Center, true);
    UiBuilder coins =
        UiBuilder::Child(profile, "CoinsPill").Size({300, 72}).At({0, -150}).Fill(ResultLook::kTile, 36);
    UiBuilder::Child(coins, "Icon").Anchor({0, 0.5f}).Size({56, 56}).At({12, 0}).Sprite("Icons/rupee");
    // A child of the profile and not of the pill, because the manager looks it up as
    // Profile/Coins. Green is just the starting colour; a loss turns it red.
    UiBuilder::Child(profile, "Coins")
        .Size({220, 60})
        .At({30, -150})
        .Label("", 40, ResultLook::kGreen, engine::TextAlign::Center, true);
    ResultLook::Tally(panel, "Wins", -140, -170, "win", "Wins", ResultLook::kGreen);
    ResultLook::Tally(panel, "Lose", 140, -170, "lost", "Losses", ResultLook::kRed);
    manager.onlineModeScreen = &panel;
}

void BuildTournament(WinningScreenManager& manager, engine::Node& card) {
    engine::Node& panel = Panel(card, "TournamentPanel");
    UiBuilder::Child(panel, "Trophy").Size({150, 150}).At({0, 180}).Sprite("Icons/trophy");
    UiBuilder::Child(panel, "Message").Size({540, 150}).At({0, 20}).Label("", 32, ScreenFrame::kInk);
    // The tallies carry the same names as on the online panel, so the same ResultChildren call
    // fills either panel.
    ResultLook::Tally(panel, "Wins", -140, -170, "win", "Wins", ResultLook::kGreen);
    ResultLook::Tally(panel, "Lose", 140, -170, "lost", "Losses", ResultLook::kRed);
    manager.tournamentModeScreen = &panel;
}

void Build(engine::Node& root) {
    ScreenFrame::MakeScreen(root, InGameScreens::WinnerScreen);
    auto& manager = root.AddComponent<WinningScreenManager>();
    // The handler holds a Ref and tests it, so a click that arrives after the manager is gone does
    // nothing.
    const ResultLook::Handler onClick =
        [target = engine::Ref<WinningScreenManager>(&manager)](const std::string& event) {
            if (target) target->OnClickOnButton(event);
        };
    engine::Node& card = ResultLook::Card(root, kCardHeight);
    manager.headingText = &UiBuilder::Child(card, "Heading")
                               .Anchor({0.5f, 1})
                               .Size({600, 80})
                               .At({0, -50})
                               .Label("", 56, ResultLook::kGold, engine::TextAlign::Center, true)
                               .GetText();
    manager.messageText = &UiBuilder::Child(card, "Message")
                               .Anchor({0.5f, 1})
                               .Size({600, 60})
                               .At({0, -140})
                               .Label("", 40, ScreenFrame::kPurple, engine::TextAlign::Center, true)
                               .GetText();
    BuildPractice(manager, card);
    BuildOnline(manager, card);
    BuildTournament(manager, card);
    ResultLook::Buttons(card, onClick);
}

}  // namespace

engine::Template WinningScreenTemplate::Make() { return {"WinnerScreen", Build}; }
