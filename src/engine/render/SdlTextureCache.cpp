/*
 * Keeps SDL uploads of engine textures, found by address and checked against owner and version, so
 * that stale ones are filled again. Get serves a picture at its own size; GetSized adds copies
 * resampled to the drawn size for a software renderer, and otherwise falls back to Get. Collect
 * belongs after a frame's drawing: it drops uploads of dead textures and the sized copies that the
 * frame did not use. revision_ grows when an upload is dropped or a fill is tried.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <functional>

namespace engine {

namespace {

// Compares ownership instead of addresses: a new texture may be allocated where a freed one lay,
// and the weak pointer tells them apart even after it has expired.
bool SameOwner(const std::weak_ptr<const Texture>& a, const std::shared_ptr<const Texture>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Four bytes a pixel, so a 2 by 2 texture needs 16. Get and GetSized refuse shorter data, which
// the conversions would read past its end.
bool Complete(const Texture& t) {
    return !t.Empty() && t.pixels.size() >= static_cast<size_t>(t.width) * t.height * 4;
}

bool IsOpaque(const Texture& t) {
    for (size_t i = 3; i < t.pixels.size(); i += 4)
        if (t.pixels[i] != 255) return false;
    return true;
}

// Resamples to the target size, halving first while the picture is at least twice too large, so a big
// downscale averages every source pixel instead of skipping most.
SDL_Surface* Resample(const Texture& t, int width, int height) {
    // Wraps the pixels without copying them. The const_cast holds because the view is just read,
    // and the converted copy does not depend on it.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.pixels.data()), t.width,
                                                           t.height, 32, t.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!view) return nullptr;
    SDL_Surface* current = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(view);
    // From 1000 by 600 to 200 by 150 this gives 500 by 300, then 250 by 150, and the final stretch
    // makes 200 by 150. A failed allocation leaves current null, which ends the loop.
    while (current && current->w >= 2 * width && current->h >= 2 * height) {
        SDL_Surface* half =
            SDL_CreateRGBSurfaceWithFormat(0, current->w / 2, current->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
        if (half) SDL_SoftStretchLinear(current, nullptr, half, nullptr);
        SDL_FreeSurface(current);
        current = half;
    }
    if (!current || (current->w == width && current->h == height)) return current;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_SoftStretchLinear(current, nullptr, out, nullptr);
    SDL_FreeSurface(current);
    return out;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, slot] : slots_) Release(slot);
    for (auto& [key, slot] : sized_) Release(slot);
}

size_t SdlTextureCache::SizedHash::operator()(const SizedKey& k) const {
    // The shift keeps swapped sizes apart: 64 by 32 and 32 by 64 would otherwise both combine to
    // 96.
    return std::hash<const void*>()(k.texture) ^ (static_cast<size_t>(k.width) << 20) ^
           static_cast<size_t>(k.height);
}

void SdlTextureCache::Release(Slot& slot) {
    if (!slot.upload.texture) return;
    SDL_DestroyTexture(slot.upload.texture);
    slot.upload.texture = nullptr;
    ++revision_;
}

// Also brings a stale slot's owner and version up to date before the refill is tried, so a failed
// upload is not repeated until one of them changes.
bool SdlTextureCache::Current(Slot& slot, const std::shared_ptr<const Texture>& texture) {
    if (SameOwner(slot.owner, texture) && slot.version == texture->version) return true;
    slot.owner = texture;
    slot.version = texture->version;
    return false;
}

const SdlTextureCache::Upload* SdlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || !Complete(*texture)) return nullptr;
    Slot& slot = slots_[texture.get()];
    if (!Current(slot, texture) && !Fill(slot, *texture)) Release(slot);
    return slot.upload.texture ? &slot.upload : nullptr;
}

const SdlTextureCache::Upload* SdlTextureCache::GetSized(const std::shared_ptr<const Texture>& texture,
                                                         int width, int height) {
    if (!software_ || !texture || width <= 0 || height <= 0 ||
        (width == texture->width && height == texture->height))
        return Get(texture);
    if (!Complete(*texture)) return nullptr;
    Slot& slot = sized_[{texture.get(), width, height}];
    slot.lastUsed = frame_;
    if (!Current(slot, texture) && !FillResampled(slot, *texture, width, height)) Release(slot);
    // If resampling failed, the full-size upload is used instead.
    return slot.upload.texture ? &slot.upload : Get(texture);
}

// ARGB8888 is the format of SDL's software targets and is taken by every renderer, so blits need no
// conversion at draw time.
bool SdlTextureCache::Fill(Slot& slot, const Texture& texture) {
    Release(slot);
    ++revision_;
    slot.upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            texture.width, texture.height);
    if (!slot.upload.texture) return false;
    SDL_SetTextureScaleMode(slot.upload.texture, SDL_ScaleModeLinear);
    staging_.resize(static_cast<size_t>(texture.width) * texture.height);
    SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, texture.pixels.data(),
                      texture.width * 4, SDL_PIXELFORMAT_ARGB8888, staging_.data(), texture.width * 4);
    SDL_UpdateTexture(slot.upload.texture, nullptr, staging_.data(), texture.width * 4);
    slot.upload.opaque = IsOpaque(texture);
    return true;
}

bool SdlTextureCache::FillResampled(Slot& slot, const Texture& texture, int width, int height) {
    Release(slot);
    ++revision_;
    SDL_Surface* surface = Resample(texture, width, height);
    if (!surface) return false;
    slot.upload.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    // Averaging opaque pixels gives opaque ones, so the source can answer for the copy.
    slot.upload.opaque = IsOpaque(texture);
    return slot.upload.texture != nullptr;
}

void SdlTextureCache::Collect() {
    // The predicates below take their entries as const, so Release, which clears the slot, cannot
    // be used.
    const auto drop = [this](const Slot& slot) {
        if (!slot.upload.texture) return;
        SDL_DestroyTexture(slot.upload.texture);
        ++revision_;
    };
    std::erase_if(slots_, [&](const auto& entry) {
        if (!entry.second.owner.expired()) return false;
        drop(entry.second);
        return true;
    });
    std::erase_if(sized_, [&](const auto& entry) {
        // A picture that changes size from frame to frame would otherwise leave a copy behind for
        // each size.
        if (!entry.second.owner.expired() && entry.second.lastUsed == frame_) return false;
        drop(entry.second);
        return true;
    });
    ++frame_;
}

}  // namespace engine
