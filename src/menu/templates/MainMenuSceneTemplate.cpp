/*
 * Assembles the menu scene: a canvas, the screen manager beside it and the screen layers inside
 * the canvas, with the manager's fields filled in before its first frame.
 */
#include "menu/templates/MainMenuSceneTemplate.h"

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "menu/MainMenuController.h"

engine::Template MainMenuSceneTemplate::Make(
    std::array<engine::Template, MainMenuController::kScreenCount> screens,
    engine::Template previousGameCheckObject) {
    return {
        "MainMenu",
        [screens = std::move(screens), probe = std::move(previousGameCheckObject)](engine::Node& root) {
            root.SetName("MainMenu");
            engine::Node& canvas = root.CreateChild("Canvas");
            engine::Canvas::AddTo(canvas);
            auto& manager = root.CreateChild("MainMenuController").AddComponent<MainMenuController>();
            manager.canvas = &canvas;
            // Copied, not moved, so the template keeps its screens and can build the scene again.
            manager.screens = screens;
            manager.previousGameCheckObject = probe;
            // Creation order is stacking order, so index 0 is "Layer1" at the bottom.
            for (int i = 0; i < kScreenLayersCount; ++i)
                manager.screenLayers[i] =
                    &engine::UiBuilder::Child(canvas, "Layer" + std::to_string(i + 1)).Stretch().GetNode();
        }};
}
