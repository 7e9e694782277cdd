#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Writes a texture as PNG bytes in memory (SDL_image), at its full size with its alpha. Stateless.
class PngEncoder {
public:
    // None for an empty or incomplete texture, or when the encoder fails.
    static std::optional<std::vector<uint8_t>> Encode(const Texture& texture);
};

}  // namespace engine
