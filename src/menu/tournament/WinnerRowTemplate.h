#pragma once

#include "engine/scene/Template.h"

// One name on a page of the winners pop-up: "Text" (the name) and "round". Stateless.
class WinnerRowTemplate {
public:
    static engine::Template Make();
};
