#pragma once

namespace engine {
class Node;
}

// The referred-users panel "ReferredUsers" (inactive) with its Refered_Users_: the list "List" of the
// players who joined with the player's code, each with its "view" button, and the transfer panel
// "Transfer". Stateless; what it builds belongs to the screen that carries it.
class ReferredUsersTemplate {
public:
    static engine::Node& Build(engine::Node& screen);
};
