#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Uploads engine textures to one SDL renderer and keeps each upload while its pixels live. Keyed by the
// texture's address, checked against its owner and version, so a changed or replaced picture is
// uploaded again. On a software renderer a scaled draw would resample every frame, so it also keeps
// copies resampled to the sizes drawn in the last frame. Must be destroyed before its renderer.
class SdlTextureCache {
public:
    struct Upload {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel has full alpha: drawn without blending
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the texture is empty or the renderer refuses it.
    const Upload* Get(const std::shared_ptr<const Texture>& texture);
    // The texture for drawing at exactly width × height pixels, upright.
    const Upload* GetSized(const std::shared_ptr<const Texture>& texture, int width, int height);
    // Frees the uploads of textures that are gone and the resampled copies not drawn since the last
    // call; once a frame.
    void Collect();
    size_t Size() const { return slots_.size() + sized_.size(); }
    // Grows with every upload made or freed: equal revisions mean the same pixels behind each texture.
    uint64_t Revision() const { return revision_; }

private:
    struct Slot {
        std::weak_ptr<const Texture> owner;
        uint64_t version = 0;
        Upload upload;
        uint64_t lastUsed = 0;  // frame, for resampled copies
    };
    struct SizedKey {
        const Texture* texture;
        int width, height;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const;
    };
    // True when the slot holds the texture's current pixels; otherwise claims the slot for them.
    static bool Current(Slot& slot, const std::shared_ptr<const Texture>& texture);
    bool Fill(Slot& slot, const Texture& texture);
    bool FillResampled(Slot& slot, const Texture& texture, int width, int height);
    void Release(Slot& slot);

    SDL_Renderer* renderer_;
    bool software_ = false;
    uint64_t frame_ = 0;
    uint64_t revision_ = 0;
    std::unordered_map<const Texture*, Slot> slots_;
    std::unordered_map<SizedKey, Slot, SizedHash> sized_;
    std::vector<uint32_t> staging_;  // pixels converted to the renderer's format
};

}  // namespace engine
