#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Turns PNG or JPEG bytes into an RGBA texture (SDL_image, no video subsystem needed). Anything else, or
// a picture that does not decode, gives null.
class ImageDecoder {
public:
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
};

}  // namespace engine
