#pragma once

namespace engine {
class Node;
}

// The menu's full-screen background: a vertical gradient from deep violet to magenta, drawn as thin
// bands, with soft discs in the four token colours. Stateless; what it builds belongs to the screen.
class MenuBackdrop {
public:
    static void Build(engine::Node& screen);
};
