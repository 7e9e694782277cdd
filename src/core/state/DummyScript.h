#pragma once

#include "engine/scene/Behaviour.h"

// Deletes every stored preference on its first frame. A development aid: a template that ships must
// not carry it, or every start would wipe the player's data.
class DummyScript : public engine::Behaviour {
public:
    void Start() override;
};
