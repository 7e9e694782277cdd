#pragma once

#include "engine/scene/Template.h"

namespace engine {
class AssetLibrary;
}

// The sound manager's object as the app starts it: the manager, its looped music source "BgMusic"
// playing the "Music" clip, and one effect clip per Sounds value, each found by its name in the asset
// library. A missing clip stays null, so that effect is silent and the rest still play.
class SoundManagerTemplate {
public:
    // The library must outlive the build (the app's library lives for the run).
    static engine::Template Make(engine::AssetLibrary& assets);
};
