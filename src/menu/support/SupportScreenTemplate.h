#pragma once

#include "engine/scene/Template.h"

// The Support screen: title bar and a card with the feedback field and the submit button.
class SupportScreenTemplate {
public:
    static engine::Template Make();
};
