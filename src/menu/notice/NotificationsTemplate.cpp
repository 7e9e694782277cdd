/*
 * Builds the Notifications screen on an information card, then hands the card's body text to a
 * notice_script, which writes the notice into it when the screen starts.
 */
#include "menu/notice/NotificationsTemplate.h"

#include "engine/scene/Node.h"
#include "menu/notice/notice_script.h"
#include "menu/templates/InfoScreenTemplate.h"

engine::Template NotificationsTemplate::Make() {
    return {"Notifications", [](engine::Node& root) {
                engine::Text& body =
                    InfoScreenTemplate::Build(root, MainMenuScreens::Notifications, "Notifications", "",
                                              {.size = {660, 1000}, .y = -64, .fontSize = 28});
                root.AddComponent<notice_script>().notice_txt = &body;
            }};
}
