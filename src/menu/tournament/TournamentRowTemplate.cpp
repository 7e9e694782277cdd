/*
 * Lays out one list row as a node tree whose root is itself the button, so the whole row takes the
 * click. The texts start empty, to be filled once the row stands for a tournament.
 */
#include "menu/tournament/TournamentRowTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr Color kMuted = Color::FromHex(0x6c5a8e);

// The label goes in a child named "Text", so a chip's value is reached as "Entry/Text"; renaming
// either node breaks that path.
void Chip(engine::Node& row, const char* name, float x, Color fill, Color ink) {
    auto chip = UiBuilder::Child(row, name).Size({170, 50}).At({x, -8}).Fill(fill, 25);
    UiBuilder::Child(chip, "Text").Stretch(6, 0, 6, 0).Label("", 24, ink, TextAlign::Center, true);
}

}  // namespace

engine::Template TournamentRowTemplate::Make() {
    return {
        "TournamentRow", [](engine::Node& root) {
            UiBuilder(root).Size({680, 190}).Fill(Color::White(), 26);
            root.AddComponent<engine::Button>();
            UiBuilder::Child(root, "Badge").Size({104, 104}).At({-272, 0}).Fill(Color::FromHex(0x4a1d96), 52);
            UiBuilder::Child(root, "Trophy").Size({72, 72}).At({-272, 0}).Sprite("Icons/trophy");
            UiBuilder::Child(root, "Name")
                .Size({550, 50})
                .At({55, 56})
                .Label("", 34, kInk, TextAlign::Left, true);
            // Chips are 170 wide and their centres 185 apart, which leaves 15 between neighbours;
            // a wider chip needs new x values for all three.
            Chip(root, "Entry", -135, Color::FromHex(0xffe9a8), kInk);
            Chip(root, "Players", 50, Color::FromHex(0xe3dcff), kInk);
            Chip(root, "Prize", 235, Color::FromHex(0xc8f2d8), Color::FromHex(0x1e6b3c));
            auto start = UiBuilder::Child(root, "StartTime").Size({550, 36}).At({55, -64});
            UiBuilder::Child(start, "Text").Stretch().Label("", 24, kMuted, TextAlign::Left);
        }};
}
