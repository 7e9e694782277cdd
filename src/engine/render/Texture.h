#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels in memory, RGBA8, rows top to bottom. Renderers upload it on first use; `version` tells them
// when the pixels changed.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes
    uint64_t version = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
