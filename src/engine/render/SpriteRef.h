#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// What an image or sprite shows: a picture of the asset library by path ("user_icon/user"), or a
// texture made at run time (a downloaded profile picture). Empty shows a plain colour.
struct SpriteRef {
    std::string path;
    std::shared_ptr<const Texture> texture;

    SpriteRef() = default;
    SpriteRef(std::string assetPath) : path(std::move(assetPath)) {}  // NOLINT: paths read naturally
    SpriteRef(const char* assetPath) : path(assetPath) {}             // NOLINT
    explicit SpriteRef(std::shared_ptr<const Texture> t) : texture(std::move(t)) {}
    bool Empty() const { return path.empty() && !texture; }
    bool operator==(const SpriteRef& o) const { return path == o.path && texture == o.texture; }
};

}  // namespace engine
