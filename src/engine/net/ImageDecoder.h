#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Turns PNG or JPEG bytes into an RGBA texture (SDL_image, no video subsystem needed). Anything else, or
// a picture that does not decode, gives null.
class ImageDecoder {
public:
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    // The picture in a file; null when the file cannot be read or is not such a picture.
    static std::shared_ptr<Texture> DecodeFile(const std::string& path);
};

}  // namespace engine
