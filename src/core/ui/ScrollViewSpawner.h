#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// Fills a list: one row from rowTemplate per SpawnElement under Container, and clears it again. Screens
// with lists derive from it; it lives with its screen.
class ScrollViewSpawner : public engine::Behaviour {
public:
    engine::Template rowTemplate;
    engine::Ref<engine::Node> Container;

    // The new row, or null when there is no container.
    virtual engine::Node* SpawnElement();
    // The rows go at the end of the frame.
    void ClearContainer();
};
