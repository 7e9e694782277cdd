#include "core/state/SceneTemplates.h"

#include <string>

#include "menu/templates/MainMenuSceneTemplate.h"

engine::Template SceneTemplates::MainMenu() { return MainMenuSceneTemplate::Make(); }

engine::Template SceneTemplates::InGame(int tokenSet) {
    return {"InGame" + std::to_string(tokenSet), nullptr};
}
