/*
 * Checks the leading bytes, lets SDL_image decode them, and copies the pixels into a tightly
 * packed RGBA texture. Loading from disk reads the whole file into memory and takes the same path,
 * so both entry points refuse the same input.
 */
#include "engine/net/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr int kMaxSide = 8192;  // pixels; a bigger picture is refused rather than exhausting memory

// SDL_image can recognise other formats too, so this test is what limits input to two. Empty input
// matches neither signature.
bool LooksLikePngOrJpeg(std::string_view bytes) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
    auto startsWith = [&](const unsigned char* magic, size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    return startsWith(kPng, sizeof kPng) || startsWith(kJpeg, sizeof kJpeg);
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::Decode(std::string_view bytes) {
    // SDL takes the length as an int, so a larger size must be refused before the cast below.
    if (!LooksLikePngOrJpeg(bytes) || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_image close rw, even when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = nullptr;
    if (loaded->w > 0 && loaded->h > 0 && loaded->w <= kMaxSide && loaded->h <= kMaxSide)
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    // The size_t cast keeps the product out of int; 8192 x 8192 needs 268435456 bytes.
    texture->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // SDL may pad rows, so the source advances by pitch and the target by rowBytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->pixels.data() + y * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->version = 1;
    return texture;
}

std::shared_ptr<Texture> ImageDecoder::DecodeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Decode(bytes.view());
}

}  // namespace engine
