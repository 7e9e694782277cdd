#pragma once

namespace engine {
class Node;
}

// A vertical scrolling list for menu and wallet screens: a masked "Viewport" filling its parent, whose
// "Container" stacks rows from the top and grows with them. Stateless; what it builds belongs to the
// screen.
class ScrollList {
public:
    // Returns the "Container", where rows go.
    static engine::Node& Build(engine::Node& parent);
};
