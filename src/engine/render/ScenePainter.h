#pragma once

#include <SDL_render.h>

#include <optional>

#include "engine/render/DrawQueue.h"
#include "engine/render/PixelQuad.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TextFitCheck.h"

namespace engine {

class Application;
class AssetLibrary;
class Camera;
class Image;
class InputField;
class Node;
class RectTransform;
class SpriteRenderer;
class Text;
class Viewport;
struct SpriteRef;

// Draws one frame of the scene onto an SDL renderer's target: the letterboxed camera background, world
// sprites and canvases in drawing order, and inside a canvas every node in tree order (later on top),
// clipped by masks. Asked to draw only a changed frame, it first records the frame's draw calls (their
// arguments and the revisions of the pixels behind their textures), leaves the target as it is when
// that sketch matches the last frame drawn, and replays the calls otherwise: whatever moved or changed
// colour, text or picture shows up there, without every writer of a transform or a sprite having to say
// so. Owns the uploads it makes to that renderer; must be destroyed before it.
class ScenePainter {
public:
    // Drawn texts are measured against their rectangles by `fit`.
    ScenePainter(SDL_Renderer* renderer, Logger& log, TextFitCheck& fit);

    // Draws the frame; with onlyIfChanged, nothing when it would look as the last one drawn. True when it
    // drew.
    bool Paint(Application& app, bool onlyIfChanged = false);
    // The target lost what was drawn on it (a window uncovered): the next Paint draws in full.
    void Invalidate() { lastDrawn_.reset(); }

    size_t CachedTexts() const { return texts_.Size(); }
    size_t CachedTextures() const { return textures_.Size(); }

private:
    struct Resolved {
        std::shared_ptr<const Texture> texture;  // null: a plain colour
        Vec2 pivot{0.5f, 0.5f};
        bool missing = false;  // names a picture that is not there: draw nothing
    };

    struct Sketch {
        uint64_t calls = 0;  // fingerprint of the draw calls
        uint64_t textures = 0;
        uint64_t texts = 0;
        bool operator==(const Sketch&) const = default;
    };

    void PaintQueue();
    Resolved Resolve(const SpriteRef& ref);
    // The upload to draw the texture with across the quad; null for a plain colour.
    const SdlTextureCache::Upload* Upload(const std::shared_ptr<const Texture>& texture,
                                          const PixelQuad& quad);
    void DrawPicture(const std::shared_ptr<const Texture>& texture, const PixelQuad& quad, const Rect& part,
                     Color tint);
    void PaintSprite(const SpriteRenderer& sprite, const Camera& camera);
    void PaintNode(const Node& node);
    void PaintImage(const Image& image, const PixelQuad& quad);
    void PaintText(const Text& text, const SDL_FRect& box);
    // Rendered text with its top left at (x, y), on whole pixels; answers where it went.
    SDL_FRect DrawText(const SdlTextCache::Rendered& r, float x, float y, Color color);
    void PaintInputField(const InputField& field, const SDL_FRect& box);
    PixelQuad UiQuad(const Node& node, const RectTransform& rect) const;
    float PixelsPerUnit() const;

    SdlPainter painter_;
    SdlTextureCache textures_;
    SdlTextCache texts_;
    DrawQueue queue_;
    std::optional<Sketch> lastDrawn_;
    TextFitCheck& fit_;
    Application* app_ = nullptr;  // the application being painted, during Paint only
};

}  // namespace engine
