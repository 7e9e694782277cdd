#pragma once

#include "core/ui/ScreenCategory.h"
#include "engine/scene/Template.h"

// The Message screen as both templates show it: a shade over the screen and a box with the message,
// an OK panel and a Yes/No panel. Its buttons are bound to "ok", "yes" and "no".
class MessageScreenTemplate {
public:
    // category: MainMenu or InGame, which names the screen's id.
    static engine::Template Make(ScreenCategory category);
};
