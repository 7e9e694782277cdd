#pragma once

namespace engine {
class Node;
}
class MenuHandller;

// The game-mode cards of the home screen and the game menu, every one a launch event of MenuHandller:
// online two or four players, practice, pass-and-play, tournaments, and the friends, quick and timed
// tables. They fill the middle of the screen, between its title and its bottom bar.
class ModeCardsTemplate {
public:
    static void Build(engine::Node& screen, MenuHandller& home);
};
