/*
 * Makes a template whose root is named after the screen id, stretched and tagged with that id
 * through ScreenScript, with no children.
 */
#include "menu/templates/BareScreenTemplate.h"

#include <string>

#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

engine::Template BareScreenTemplate::Make(MainMenuScreens id) {
    return {std::string(NameOf(id)), [id](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                engine::UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
            }};
}
