#pragma once

#include "engine/scene/Template.h"

// The AssetStore screen with its gold and gem packs.
class StoreScreenTemplate {
public:
    static engine::Template Make();
};
