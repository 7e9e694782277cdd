#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/PixelQuad.h"

namespace engine {

// The drawing primitives of the scene painter on one SDL renderer: pictures and plain colours placed by a
// PixelQuad, triangle fans for radial fills, anti-aliased rounded panels, and a stack of clip rectangles
// for masks. Keeps its scratch buffers and corner textures, so drawing allocates nothing once warm.
// While recording it draws nothing: it keeps the calls, folded into a fingerprint, so a caller can tell
// that a frame would come out as the last one before rasterising it, and replay them when it would not.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Starts a frame: no clip, the whole target in one colour.
    void Clear(Color color);
    void FillRect(const SDL_FRect& rect, Color color);
    // The part (fractions, y up) of a texture, or of a plain colour when texture is null.
    void Picture(SDL_Texture* texture, bool opaque, const PixelQuad& quad, const Rect& part, Color tint);
    // A fan around points[0] in fractions of the quad, which are also the texture coordinates.
    void Fan(SDL_Texture* texture, const PixelQuad& quad, const Vec2* points, int count, Color tint);
    void RoundedRect(const SDL_FRect& rect, float radius, Color color);

    // Clips what follows to the rectangle, within the clip already set.
    void PushClip(const SDL_FRect& rect);
    void PopClip();
    // False when nothing of the rectangle would show through the current clip.
    bool Visible(const SDL_FRect& rect) const;

    // Until EndRecording, calls change no pixel; EndRecording answers the fingerprint of the calls made,
    // Replay then makes them.
    void BeginRecording();
    uint64_t EndRecording();
    void Replay();

private:
    struct Command {
        enum class Kind : uint8_t { Clear, Fill, Picture, Fan, Rounded, PushClip, PopClip };
        Kind kind = Kind::Clear;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        PixelQuad quad{};
        Rect part{};
        SDL_FRect rect{};
        float radius = 0;
        Color color{};
        size_t firstPoint = 0;  // in points_, for fans
        int pointCount = 0;
    };

    void Record(const Command& command);
    template <class T>
    void Note(const T& value);
    void NoteBytes(const void* data, size_t size);
    void SetTint(SDL_Texture* texture, Color tint, bool opaque);
    void SetDrawColor(Color color);
    void ApplyClip();
    SDL_Texture* Circle(int radius);
    void DrawGeometry(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    SDL_Rect target_{};            // the whole output, in pixels
    std::vector<SDL_Rect> clips_;  // innermost last
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::map<int, SDL_Texture*> circles_;  // white discs by radius in pixels, for panel corners
    bool recording_ = false;
    uint64_t fingerprint_ = 0;
    std::vector<Command> commands_;
    std::vector<Vec2> points_;
};

}  // namespace engine
