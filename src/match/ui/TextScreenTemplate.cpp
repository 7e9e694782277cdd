/*
 * Makes the template of a text-only screen: a nearly opaque purple cover with one centred text on
 * it.
 */
#include "match/ui/TextScreenTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ScreenFrame.h"

using engine::UiBuilder;

engine::Template TextScreenTemplate::Make(InGameScreens screen, std::string text) {
    // Both values are captured by copy, because the build function is used after Make has
    // returned.
    return {std::string(NameOf(screen)), [screen, text](engine::Node& root) {
                ScreenFrame::MakeScreen(root, screen);
                UiBuilder::Child(root, "Shade").Stretch().Fill(ScreenFrame::kPurple.WithAlpha(0.9f));
                UiBuilder::Child(root, "Text")
                    .Size({640, 200})
                    .Label(text, 40, engine::Color::White(), engine::TextAlign::Center, true);
            }};
}
