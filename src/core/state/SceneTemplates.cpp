/*
 * Forwards to the menu's own builder, so users of the header need not include it.
 */
#include "core/state/SceneTemplates.h"

#include "menu/templates/MainMenuSceneTemplate.h"

engine::Template SceneTemplates::MainMenu() { return MainMenuSceneTemplate::Make(); }
