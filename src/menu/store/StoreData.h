#pragma once

#include <functional>
#include <string>

#include "engine/render/SpriteRef.h"

// One pack of the store: shown, never bought.
struct StoreData {
    std::string amount;
    engine::SpriteRef Asset;
    engine::SpriteRef ButtonAsset;
    std::function<void()> OnAction;  // never called: a row does nothing when tapped
};
