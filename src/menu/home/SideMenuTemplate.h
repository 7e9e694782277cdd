#pragma once

namespace engine {
class Node;
}
class MenuHandller;

// The home screen's side menu: a dimmed backdrop (hidden while closed), the panel that slides in from
// the left with the player's card and the account, wallet and help entries, and a strip beside the
// panel that closes it. Sets the home screen's side-menu references and positions.
class SideMenuTemplate {
public:
    static void Build(engine::Node& screen, MenuHandller& home);
};
