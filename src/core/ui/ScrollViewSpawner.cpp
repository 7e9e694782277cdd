/*
 * Adds rows made from a template to a container node and removes them again.
 */
#include "core/ui/ScrollViewSpawner.h"

#include "engine/app/Application.h"

engine::Node* ScrollViewSpawner::SpawnElement() {
    if (!Container) {
        App().Log().Error("ScrollViewSpawner on " + GetNode().Name() + " has no container");
        return nullptr;
    }
    return &App().GetScene().Instantiate(rowTemplate, Container.Get());
}

void ScrollViewSpawner::ClearContainer() {
    if (!Container) return;
    // Destroy takes effect at the end of the frame, so the list is not changed during this loop.
    for (const auto& row : Container->Children()) App().GetScene().Destroy(*row);
}
