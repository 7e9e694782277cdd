#pragma once

#include "engine/scene/Template.h"

// The Gift screen: one tile per known gift ("Gifts/<name>", its picture in "Icon") and the close
// button ("Close", event "back").
class GiftScreenTemplate {
public:
    static engine::Template Make();
};
