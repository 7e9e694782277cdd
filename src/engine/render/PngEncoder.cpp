/*
 * Turns texture pixels into PNG bytes without touching the disk. Encode checks the pixel buffer,
 * wraps it in a surface and has SDL_image write through a stream whose callbacks append to a local
 * string. The surface and the stream only borrow their memory, so the texture and the string must
 * outlive them.
 */
#include "engine/render/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// An SDL stream that appends every write to a string; SDL has no growing memory stream of its own.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only the writer's own position is ever asked for; a real seek is refused.
        if (whence != RW_SEEK_CUR) return -1;
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes; a smaller number would read as a failed write.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::string> PngEncoder::Encode(const Texture& texture) {
    // Widening before multiplying keeps large dimensions from overflowing int.
    const size_t expected = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    if (texture.Empty() || texture.pixels.size() < expected) return std::nullopt;
    // The surface uses the texture's pixels in place; the const_cast only satisfies SDL's
    // signature.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels.data()), texture.width,
                                           texture.height, 32, texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    std::string bytes;
    SDL_RWops* writer = StringWriter(bytes);
    // The final 1 hands over the writer, which is closed and freed by the call.
    const int failed = writer ? IMG_SavePNG_RW(surface, writer, 1) : -1;
    SDL_FreeSurface(surface);
    if (failed != 0 || bytes.empty()) return std::nullopt;
    return bytes;
}

}  // namespace engine
