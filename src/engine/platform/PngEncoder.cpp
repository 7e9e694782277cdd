#include "engine/platform/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// An SDL stream that grows a byte vector, so the encoder needs no size guessed up front.
struct GrowingBuffer {
    std::vector<uint8_t> bytes;
    size_t position = 0;
};

GrowingBuffer& BufferOf(SDL_RWops* rw) { return *static_cast<GrowingBuffer*>(rw->hidden.unknown.data1); }

Sint64 SizeOf(SDL_RWops* rw) { return static_cast<Sint64>(BufferOf(rw).bytes.size()); }

Sint64 SeekIn(SDL_RWops* rw, Sint64 offset, int whence) {
    GrowingBuffer& buffer = BufferOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.position)
                                                : static_cast<Sint64>(buffer.bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start of the PNG buffer");
    buffer.position = static_cast<size_t>(target);
    return target;
}

size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t WriteInto(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    GrowingBuffer& buffer = BufferOf(rw);
    const size_t total = size * count;
    if (buffer.bytes.size() < buffer.position + total) buffer.bytes.resize(buffer.position + total);
    std::memcpy(buffer.bytes.data() + buffer.position, data, total);
    buffer.position += total;
    return count;
}

int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> PngEncoder::Encode(const Texture& texture) {
    if (texture.Empty() || texture.pixels.size() < static_cast<size_t>(texture.width) * texture.height * 4)
        return std::nullopt;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels.data()), texture.width,
                                           texture.height, 32, texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    GrowingBuffer buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    rw->size = SizeOf;
    rw->seek = SeekIn;
    rw->read = ReadNothing;
    rw->write = WriteInto;
    rw->close = CloseStream;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &buffer;
    const bool written = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!written || buffer.bytes.empty()) return std::nullopt;
    return std::move(buffer.bytes);
}

}  // namespace engine
