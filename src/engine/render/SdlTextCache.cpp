/*
 * Turns a text and its style into a white texture and keeps it in a hash map for later frames. Get
 * stamps the entry it returns with the current frame number; EndFrame has to follow once a frame,
 * since it advances that number and trims old entries. Fonts are opened on demand by size and
 * weight. A text that cannot be rendered yields null.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/log/Logger.h"

namespace engine {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

int TtfAlign(SdlTextCache::Align a) {
    switch (a) {
        case SdlTextCache::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case SdlTextCache::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case SdlTextCache::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// Key and KeyView must hash alike, or a lookup by view would miss stored entries. It takes in the
// same fields that Equal compares.
size_t SdlTextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    for (int v :
         {k.style.pixelSize, k.style.bold ? 1 : 0, k.style.wrapWidth, static_cast<int>(k.style.align)})
        h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, Logger& log) : renderer_(renderer), log_(log) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_.Error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.rendered.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

// A font that fails to open stays in the map as null, so it is not opened again for each text.
TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
        if (!it->second && !fontFailureReported_) {
            fontFailureReported_ = true;
            log_.Error(std::string("text: no font, texts are not drawn: ") + TTF_GetError());
        }
    }
    return it->second;
}

const SdlTextCache::Rendered* SdlTextCache::Get(std::string_view utf8, const Style& style) {
    if (utf8.empty() || style.pixelSize <= 0 || !ttfReady_) return nullptr;
    // Looking up by view means a hit copies no string.
    auto it = entries_.find(KeyView{utf8, style});
    if (it == entries_.end()) {
        Rendered rendered = Rasterise(utf8, style);
        if (!rendered.texture) return nullptr;
        it = entries_.emplace(Key{std::string(utf8), style}, Entry{rendered, 0}).first;
        ++revision_;
    }
    // EndFrame spares entries stamped with the current frame, and the map does not move its
    // entries as it grows, so the returned pointer holds through the frame's drawing.
    it->second.lastUsed = frame_;
    return &it->second.rendered;
}

SdlTextCache::Rendered SdlTextCache::Rasterise(std::string_view utf8, const Style& style) {
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return {};
    scratch_.assign(utf8);
    // Texts of different alignment share one font, so the alignment is set before each rendering.
    TTF_SetFontWrappedAlign(font, TtfAlign(style.align));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(),
                                                          SDL_Color{255, 255, 255, 255}, style.wrapWidth);
    if (!surface) return {};
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
    if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    return r;
}

void SdlTextCache::EndFrame() {
    if (entries_.size() > kCapacity) {
        eviction_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_) eviction_.push_back(it);
        // Trims towards 192 instead of 256, which leaves room before the next trim. With 300
        // entries the excess is 108; if just 40 are older than this frame, those 40 go.
        const size_t keep = kCapacity * 3 / 4;
        const size_t excess = entries_.size() > keep ? entries_.size() - keep : 0;
        const size_t count = std::min(excess, eviction_.size());
        // Moves the oldest entries to the front without sorting the rest. Erasing one leaves the
        // other unordered_map iterators valid.
        std::nth_element(
            eviction_.begin(), eviction_.begin() + count, eviction_.end(),
            [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
        for (size_t i = 0; i < count; ++i) {
            SDL_DestroyTexture(eviction_[i]->second.rendered.texture);
            ++revision_;
            entries_.erase(eviction_[i]);
        }
    }
    ++frame_;
}

}  // namespace engine
