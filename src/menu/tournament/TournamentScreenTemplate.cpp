/*
 * Builds the node tree of the tournament lobby and wires it to the TournamentManager that it adds
 * to the root. Make creates the manager first and passes it to four builders, which store the
 * nodes, buttons, texts and row templates they make in its fields and bind clicks to its methods.
 * Labels for tournament data are created empty, since no data is known while the tree is built.
 * The details card, its action button and the winners pop-up start inactive, which leaves the list
 * as the panel seen first.
 */
#include "menu/tournament/TournamentScreenTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menu/tournament/TournamentManager.h"
#include "menu/tournament/TournamentRowTemplate.h"
#include "menu/tournament/WinnerRowTemplate.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kPanel = Color::FromHex(0x1b0940, 0.62f);
constexpr Color kGold = Color::FromHex(0xffd54f);
constexpr Color kSoft = Color::FromHex(0xe6dcff);

// Ties a button's click to a call on the manager. The handler keeps a Ref and tests it before each
// call, so a click that finds no manager does nothing. `call` is copied into the handler and so
// may outlive the builder function that passed it. The event name the handler receives is ignored.
template <class F>
UiBuilder& Bind(UiBuilder& button, const std::string& event, TournamentManager& manager, F call) {
    return button.OnClick(event, [self = engine::Ref<TournamentManager>(&manager), call](const std::string&) {
        if (self) call(*self.Get());
    });
}

// One left-aligned text line of a details block, created empty. It returns the builder so that a
// caller can go on to take the text component, as the status lines do; the others are reachable
// only by node name.
UiBuilder Line(engine::Node& parent, const char* name, float y, float size, Color color, bool bold = false,
               float height = 44) {
    return UiBuilder::Child(parent, name)
        .Size({620, height})
        .At({0, y})
        .Label("", size, color, TextAlign::Left, bold);
}

void BuildTopBar(engine::Node& root, TournamentManager& manager) {
    auto bar = UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
    Bind(back, "back", manager, [](TournamentManager& m) { m.OnClickOnBackButton(); });
    UiBuilder::Child(bar, "Header")
        .Size({400, 80})
        .Label("Tournaments", 44, Color::White(), TextAlign::Center, true);
    auto refresh = UiBuilder::Child(bar, "Refresh")
                       .Size({140, 64})
                       .At({270, 0})
                       .Sprite("Buttons/purple")
                       .Label("Refresh", 26, Color::White(), TextAlign::Center, true);
    Bind(refresh, "refresh", manager, [](TournamentManager& m) { m.refreshDetails(); });
    // Kept as a node rather than a button, which lets the manager show or hide the refresh control
    // as a whole.
    manager.refreshButton = &refresh.GetNode();
}

// A scrolling column inside `area`; returns its content node, where rows go.
engine::Node& BuildScrollList(engine::Node& area, float spacing) {
    // The viewport fills the area and its mask clips rows that scroll out of it; the content node
    // inside is what moves.
    auto viewport = UiBuilder::Child(area, "Viewport").Stretch();
    viewport.GetNode().AddComponent<engine::Mask>();
    // Anchored and pivoted at the top edge, so the column grows downwards as rows are added. Its
    // height starts at 0 and comes from fitContent below, without which there would be no extent
    // to scroll.
    auto content =
        UiBuilder::Child(viewport, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.padding = {10, 10, 10, 10};
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    // The builder converts to a reference to its node, so what is returned is the node in the tree
    // and not the local builder.
    return content;
}

void BuildList(engine::Node& root, TournamentManager& manager) {
    // The 140 inset leaves room for the top bar, which is 128 high; change the two together.
    auto list = UiBuilder::Child(root, "TournamentList").Stretch(10, 20, 10, 140);
    manager.tournamentListPanel = &list.GetNode();
    // The container is the inner content node, not the panel: rows put straight under the panel
    // would be neither laid out nor clipped. The panel itself is what gets shown and hidden.
    manager.container = &BuildScrollList(list, 18);
    manager.tournamentRow = TournamentRowTemplate::Make();
}

void BuildDetails(engine::Node& root, TournamentManager& manager) {
    // Built hidden and filled only when a tournament is opened. The blocks below sit at fixed
    // offsets, so a taller block must be matched by moving its neighbours: "Other" and "Status"
    // have centres 255 apart and half heights of 85 and 150, which leaves 20 between them.
    auto card = UiBuilder::Child(root, "TournamentDetails")
                    .Size({680, 1040})
                    .At({0, -60})
                    .Fill(kPanel, 28)
                    .Active(false);
    manager.tournamentDetailsPanel = &card.GetNode();

    UiBuilder::Child(card, "Trophy").Size({110, 110}).At({0, 440}).Sprite("Icons/trophy");
    auto heading = UiBuilder::Child(card, "Heading").Size({640, 220}).At({0, 270});
    UiBuilder::Child(heading, "Title")
        .Size({620, 56})
        .At({0, 70})
        .Label("", 40, kGold, TextAlign::Center, true);
    UiBuilder::Child(heading, "Desc").Size({600, 100}).At({0, -20}).Label("", 26, kSoft, TextAlign::Top);

    auto other = UiBuilder::Child(card, "Other")
                     .Size({640, 170})
                     .At({0, 80})
                     .Fill(Color::White().WithAlpha(0.08f), 20);
    Line(other, "EntryAmt", 50, 30, Color::White());
    Line(other, "WinningAmt", 0, 30, Color::White());
    Line(other, "StartTime", -50, 28, Color::White());

    auto status = UiBuilder::Child(card, "Status")
                      .Size({640, 300})
                      .At({0, -175})
                      .Fill(Color::White().WithAlpha(0.08f), 20);
    Line(status, "RegisteredUsers", 105, 28, Color::White());
    // The three status texts are stored in the manager because they change with the countdown,
    // while the title, amounts and start time have no field there. The address taken is that of
    // the text component, not of the temporary builder.
    manager.tournamentStatusText = &Line(status, "Status", 55, 30, kGold, true).GetText();
    manager.tournamentRemainingTimeText =
        &Line(status, "RemainingTime", 5, 30, Color::White(), true).GetText();
    manager.tournamentStatusDescText = &UiBuilder::Child(status, "StatusDesc")
                                            .Size({600, 110})
                                            .At({0, -85})
                                            .Label("", 26, kSoft, TextAlign::Top)
                                            .GetText();

    // A single button serves registering, unregistering and playing: its label is set from the
    // tournament's status, and it stays hidden while there is no action to offer.
    auto action = UiBuilder::Child(card, "TournamentButton")
                      .Size({360, 100})
                      .At({0, -430})
                      .Sprite("Buttons/green")
                      .Label("", 38, Color::White(), TextAlign::Center, true)
                      .Active(false);
    Bind(action, "tournament_button", manager, [](TournamentManager& m) { m.OnClickOnTournamentButton(); });
    manager.tournamentButton = &action.GetButton();
    manager.tournamentButtonText = &action.GetText();
}

// The pop-up shows one round at a time: a winner line, the round's title, a scrolling list of
// names, and the two paging buttons. The winner and round labels each sit in a child named "Text",
// so they are looked up by path.
void BuildWinners(engine::Node& root, TournamentManager& manager) {
    auto popUp = UiBuilder::Child(root, "TournamentWinnerPopUp")
                     .Size({660, 980})
                     .At({0, -70})
                     .Fill(kPanel, 28)
                     .Active(false);
    manager.tournamentWinnerPopUp = &popUp.GetNode();
    UiBuilder::Child(popUp, "Trophy").Size({120, 120}).At({0, 400}).Sprite("Icons/trophy");
    auto winner = UiBuilder::Child(popUp, "TournamentWinner").Size({620, 60}).At({0, 300});
    UiBuilder::Child(winner, "Text").Stretch().Label("", 34, kGold, TextAlign::Center, true);
    auto round = UiBuilder::Child(popUp, "Round")
                     .Size({620, 50})
                     .At({0, 230})
                     .Fill(Color::White().WithAlpha(0.1f), 25);
    UiBuilder::Child(round, "Text").Stretch().Label("", 30, Color::White(), TextAlign::Center, true);

    auto names = UiBuilder::Child(popUp, "Names").Size({620, 520}).At({0, -60});
    // Winner rows get their own scroll content, separate from the tournament list's, so clearing
    // one list leaves the other alone.
    manager.winnersListContainer = &BuildScrollList(names, 10);
    manager.winnerRow = WinnerRowTemplate::Make();

    auto prev = UiBuilder::Child(popUp, "Prev")
                    .Size({240, 90})
                    .At({-150, -400})
                    .Sprite("Buttons/purple")
                    .Label("Prev", 34, Color::White(), TextAlign::Center, true);
    // Both paging buttons share one manager method that tells them apart by this string. Bind does
    // not pass the event name on, so it is spelled out again inside the call.
    Bind(prev, "prev", manager, [](TournamentManager& m) { m.OnClickOnButton("prev"); });
    auto next = UiBuilder::Child(popUp, "Next")
                    .Size({240, 90})
                    .At({150, -400})
                    .Sprite("Buttons/purple")
                    .Label("Next", 34, Color::White(), TextAlign::Center, true);
    Bind(next, "next", manager, [](TournamentManager& m) { m.OnClickOnButton("next"); });
}

}  // namespace

engine::Template TournamentScreenTemplate::Make() {
    return {"Tournament", [](engine::Node& root) {
                root.SetName("Tournament");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::Tournament;
                MenuBackdrop::Build(root);
                // The manager has to exist before the four builders run, as each of them writes to
                // its fields or binds clicks to it.
                auto& manager = root.AddComponent<TournamentManager>();
                BuildTopBar(root, manager);
                BuildList(root, manager);
                BuildDetails(root, manager);
                BuildWinners(root, manager);
            }};
}
