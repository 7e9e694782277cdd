#pragma once

#include "engine/scene/Template.h"

// The PayoutManagement screen: the wallet hub (total, the four ways on) and its wallet panel.
class PayoutScreenTemplate {
public:
    static engine::Template Make();
};
