#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Logger;

// Rasterises UTF-8 text with DejaVu Sans (which has ₹) into textures of one SDL renderer. Text is drawn
// white and tinted at draw time, so a colour or alpha tween costs no new texture. Keeps the most recently
// used texts, up to a fixed number, so labels that change every frame do not pile up. Must be destroyed
// before its renderer.
class SdlTextCache {
public:
    enum class Align { Left, Center, Right };
    struct Style {
        int pixelSize = 16;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
        Align align = Align::Left;
        bool operator==(const Style&) const = default;
    };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    static constexpr size_t kCapacity = 256;  // texts kept

    SdlTextCache(SDL_Renderer* renderer, Logger& log);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Null for empty text, or when the font cannot be opened (logged once).
    const Rendered* Get(std::string_view utf8, const Style& style);
    // Drops the least recently used texts beyond the capacity; once a frame.
    void EndFrame();
    size_t Size() const { return entries_.size(); }
    // Grows with every text rasterised or dropped: equal revisions mean the same pixels behind each texture.
    uint64_t Revision() const { return revision_; }

private:
    struct Key {
        std::string text;
        Style style;
    };
    struct KeyView {
        std::string_view text;
        Style style;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.style}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.style}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a).text == View(b).text && View(a).style == View(b).style;
        }
    };
    struct Entry {
        Rendered rendered;
        uint64_t lastUsed = 0;
    };
    using Map = std::unordered_map<Key, Entry, Hash, Equal>;

    TTF_Font* Font(int pixelSize, bool bold);
    Rendered Rasterise(std::string_view utf8, const Style& style);

    SDL_Renderer* renderer_;
    Logger& log_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool fontFailureReported_ = false;
    Map entries_;
    uint64_t frame_ = 0;
    uint64_t revision_ = 0;
    std::vector<Map::iterator> eviction_;  // scratch for EndFrame
    std::string scratch_;                  // NUL-terminated copy for SDL_ttf
};

}  // namespace engine
