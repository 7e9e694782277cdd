#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Writes an RGBA texture as PNG bytes in memory (SDL_image, no video subsystem needed), for uploads.
// Stateless.
class PngEncoder {
public:
    // The PNG file's bytes; none for an empty texture or when the encoder fails.
    static std::optional<std::string> Encode(const Texture& texture);
};

}  // namespace engine
