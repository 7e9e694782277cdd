#pragma once

#include "engine/scene/Behaviour.h"

// Shows the child "Chosen" of a choice button while the button is not interactable, which is how the
// settings screen marks the current board and token set. Lives on the button's node.
class ChosenMark : public engine::Behaviour {
public:
    void Update() override;
};
