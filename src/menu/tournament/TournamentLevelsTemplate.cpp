/*
 * Builds the tournament levels template: one root with a TournamentScript and three full-size
 * panels whose buttons all call that script. The script is added first because the buttons hold a
 * reference to it, and it gets its panel pointers last, once the panels exist. Nothing here hides
 * a panel; which one shows is left to the script.
 */
#include "menu/tournament/TournamentLevelsTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"
#include "menu/tournament/TournamentScript.h"

namespace {

using engine::Color;
using engine::UiBuilder;

// Adds a button at height y whose tap runs call on the script. The closure holds a Ref and tests
// it at tap time, so a tap after the script is gone does nothing.
template <class F>
void Button(engine::Node& panel, const char* name, const char* label, float y, TournamentScript& script,
            F call) {
    UiBuilder::Child(panel, name)
        .Size({360, 96})
        .At({0, y})
        .Sprite("Buttons/purple")
        .Label(label, 34, Color::White(), engine::TextAlign::Center, true)
        .OnClick(name, [self = engine::Ref<TournamentScript>(&script), call](const std::string&) {
            if (self) call(*self.Get());
        });
}

engine::Node& Panel(engine::Node& root, const char* name) {
    return UiBuilder::Child(root, name).Stretch().Fill(Color::FromHex(0x1b0940, 0.9f)).GetNode();
}

}  // namespace

engine::Template TournamentLevelsTemplate::Make() {
    return {"TournamentLevels", [](engine::Node& root) {
                root.SetName("TournamentLevels");
                UiBuilder(root).Stretch();
                auto& script = root.AddComponent<TournamentScript>();
                engine::Node& levels = Panel(root, "TournamentLevelScreen");
                // The actions capture nothing and receive the script as an argument when tapped,
                // so they hold no pointer of their own.
                Button(levels, "level", "Level 1", 100, script,
                       [](TournamentScript& s) { s.clickOnLevel(1); });
                Button(levels, "close", "Close", -100, script,
                       [](TournamentScript& s) { s.OnClickOnButton("close"); });
                engine::Node& list = Panel(root, "TournamentListScreen");
                Button(list, "tournament", "Tournament", 0, script,
                       [](TournamentScript& s) { s.clickOnTournament(); });
                engine::Node& details = Panel(root, "TournamentDetailsScreen");
                // The event name is the same as on the levels panel, so the argument alone does
                // not tell the script which panel was closed.
                Button(details, "close", "Close", 0, script,
                       [](TournamentScript& s) { s.OnClickOnButton("close"); });
                script.TournamentLevelScreen = &levels;
                script.TournamentListScreen = &list;
                script.TournamentDetailsScreen = &details;
            }};
}
