#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture of the asset library: its decoded pixels and the point it is placed by. Shared, immutable
// once loaded; renderers upload the texture on first use.
struct Sprite {
    std::string path;  // library path, e.g. "Dices/WhiteDice/1"
    std::shared_ptr<const Texture> texture;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom left

    int Width() const { return texture ? texture->width : 0; }
    int Height() const { return texture ? texture->height : 0; }
};

}  // namespace engine
