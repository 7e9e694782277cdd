#pragma once

#include "engine/scene/Behaviour.h"

// The phone's back key for both templates: each frame it looks for the key and, under the template's
// button lock, asks the template's screen manager which screen the key acts on and navigates from it.
// It keeps no state of its own; it lives with the node it is placed on.
class BackButtonHandller : public engine::Behaviour {
public:
    void Update() override;

private:
    void OnBackInGame();
    void OnBackInMainMenu();
};
