/*
 * Turns drawing calls into SDL renderer calls or, while recording, into a command list and a
 * running hash of their arguments. Clear comes first in a frame, because it sets target_ and
 * empties the clip stack that PushClip and the visibility tests read. A recorded frame runs
 * BeginRecording, Clear and the draws, EndRecording, and then Replay, which sends the stored
 * commands through the same methods. The clip stack is kept up to date in both modes, so both
 * reject the same hidden rectangles.
 */
#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// No overlap becomes a rectangle of no size at a's corner. Visible rejects it, and cutting it
// again keeps it empty, so a nested clip cannot reopen a hidden area.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

void SdlPainter::BeginRecording() {
    recording_ = true;
    fingerprint_ = 14695981039346656037ull;
    commands_.clear();
    points_.clear();
}

uint64_t SdlPainter::EndRecording() {
    recording_ = false;
    return fingerprint_;
}

// Needs recording_ off, or each call would append to commands_ while the loop walks it. The
// commands stay stored until the next BeginRecording.
void SdlPainter::Replay() {
    using Kind = Command::Kind;
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Kind::Clear: Clear(c.color); break;
            case Kind::Fill: FillRect(c.rect, c.color); break;
            case Kind::Picture: Picture(c.texture, c.opaque, c.quad, c.part, c.color); break;
            case Kind::Fan:
                Fan(c.texture, c.quad, points_.data() + c.firstPoint, c.pointCount, c.color);
                break;
            case Kind::Rounded: RoundedRect(c.rect, c.radius, c.color); break;
            case Kind::PushClip: PushClip(c.rect); break;
            case Kind::PopClip: PopClip(); break;
        }
    }
}

// Hashes field by field, because padding inside a Command has no defined content and could make
// equal calls differ. A texture counts by its address, not its pixels. Fan must append its points
// before this reads them; the other kinds have a pointCount of 0 and add no point bytes.
void SdlPainter::Record(const Command& c) {
    Note(c.kind);
    Note(c.texture);
    Note(c.opaque);
    Note(c.quad);
    Note(c.part);
    Note(c.rect);
    Note(c.radius);
    Note(c.color);
    NoteBytes(points_.data() + c.firstPoint, sizeof(Vec2) * static_cast<size_t>(c.pointCount));
    commands_.push_back(c);
}

// FNV-1a over the arguments of each call: cheap next to rasterising, and any change of a pixel's source
// changes some argument.
void SdlPainter::NoteBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) fingerprint_ = (fingerprint_ ^ bytes[i]) * 1099511628211ull;
}

// Only for plain values without padding (numbers, pointers, rectangles and colours of floats).
template <class T>
void SdlPainter::Note(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    NoteBytes(&value, sizeof value);
}

// Must run while the renderer still exists, because destroying an SDL renderer also frees its
// textures.
SdlPainter::~SdlPainter() {
    for (auto& [radius, texture] : circles_) SDL_DestroyTexture(texture);
}

void SdlPainter::Clear(Color color) {
    clips_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    target_ = {0, 0, w, h};
    if (recording_) {
        // The Clear command holds no size, so the size is hashed separately; otherwise a resized
        // output with the same calls would keep its old fingerprint.
        Note(target_);
        return Record({.kind = Command::Kind::Clear, .color = color});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::SetDrawColor(Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

void SdlPainter::SetTint(SDL_Texture* texture, Color tint, bool opaque) {
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_SetTextureBlendMode(texture, opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::FillRect(const SDL_FRect& rect, Color color) {
    // Hidden or fully transparent fills return before recording, so changes to them leave the
    // fingerprint alone.
    if (color.a <= 0 || !Visible(rect)) return;
    if (recording_) return Record({.kind = Command::Kind::Fill, .rect = rect, .color = color});
    SetDrawColor(color);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlPainter::Picture(SDL_Texture* texture, bool opaque, const PixelQuad& quad, const Rect& part,
                         Color tint) {
    if (tint.a <= 0 || part.width <= 0 || part.height <= 0) return;
    if (recording_)
        return Record({.kind = Command::Kind::Picture,
                       .texture = texture,
                       .opaque = opaque,
                       .quad = quad,
                       .part = part,
                       .color = tint});
    const SDL_FPoint a = quad.At(part.x, part.y);
    const SDL_FPoint b = quad.At(part.x + part.width, part.y + part.height);
    if (quad.AxisAligned()) {
        const SDL_Rect dst = PixelQuad::SnapRect(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        const SDL_FRect area{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                             static_cast<float>(dst.h)};
        if (!texture) return FillRect(area, tint);
        if (!Visible(area)) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Fractions count up from the bottom, texture rows down from the top: with h = 100, part.y
        // = 0.25 and part.height = 0.5 the source starts at row 25 and spans 50 rows. A part
        // thinner than half a texel would round to 0, so max keeps one.
        const SDL_Rect src{static_cast<int>(std::lround(part.x * w)),
                           static_cast<int>(std::lround((1 - part.y - part.height) * h)),
                           std::max(1, static_cast<int>(std::lround(part.width * w))),
                           std::max(1, static_cast<int>(std::lround(part.height * h)))};
        SetTint(texture, tint, opaque);
        // Pixels run down while fractions run up: a quad whose y step points down the screen is upright.
        const int flip = (b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) | (b.y > a.y ? SDL_FLIP_VERTICAL : 0);
        // No bit is set when b lies right of and above a, as with a at (10, 90) and b at (60, 20).
        // With a at (10, 20) and b at (60, 90) the vertical flip is set.
        if (flip)
            SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopy(renderer_, texture, &src, &dst);
        return;
    }
    // A quad that is not axis-aligned goes through Fan: the centre, then the four corners with the
    // first repeated to close the ring, which makes four triangles. Fan blends in any case, so
    // opaque is not passed on.
    const Vec2 corners[] = {{part.x + part.width / 2, part.y + part.height / 2},
                            {part.x, part.y},
                            {part.x + part.width, part.y},
                            {part.x + part.width, part.y + part.height},
                            {part.x, part.y + part.height},
                            {part.x, part.y}};
    Fan(texture, quad, corners, 6, tint);
}

void SdlPainter::Fan(SDL_Texture* texture, const PixelQuad& quad, const Vec2* points, int count, Color tint) {
    if (count < 3 || tint.a <= 0 || !Visible(quad.Bounds())) return;
    if (recording_) {
        const size_t first = points_.size();
        // The caller's array may be gone by the time of Replay, so the points are copied. The
        // command keeps an index instead of a pointer, since points_ can move as it grows.
        points_.insert(points_.end(), points, points + count);
        return Record({.kind = Command::Kind::Fan,
                       .texture = texture,
                       .quad = quad,
                       .color = tint,
                       .firstPoint = first,
                       .pointCount = count});
    }
    const SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < count; ++i)
        vertices_.push_back({quad.At(points[i].x, points[i].y), color, {points[i].x, 1 - points[i].y}});
    // The triangles share point 0: four points give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    DrawGeometry(texture);
}

void SdlPainter::DrawGeometry(SDL_Texture* texture) {
    if (texture) {
        SetTint(texture, Color::White(), false);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// Draws a disc on the first use of its radius. A failed creation is stored as null too, so it is
// not tried again and RoundedRect falls back to a square fill.
SDL_Texture* SdlPainter::Circle(int radius) {
    if (auto it = circles_.find(radius); it != circles_.end()) return it->second;
    const int size = radius * 2;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (texture) {
        std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance from the pixel's centre to the disc's centre; the edge fades over about
                // one pixel. With radius 4, pixel (0, 3) has d near 3.54, coverage 0.96 and alpha
                // 246, while the corner (0, 0) has d near 4.95 and alpha 0.
                const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                const Uint32 alpha = Channel(radius - d + 0.5f);
                pixels[static_cast<size_t>(y) * size + x] = (alpha << 24) | 0xffffffu;
            }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    }
    circles_.emplace(radius, texture);
    return texture;
}

// Four quarter discs for the corners and three rectangles for the body, none overlapping, so a
// translucent panel has one even alpha.
void SdlPainter::RoundedRect(const SDL_FRect& rect, float radius, Color color) {
    if (color.a <= 0 || !Visible(rect)) return;
    if (recording_)
        return Record({.kind = Command::Kind::Rounded, .rect = rect, .radius = radius, .color = color});
    const SDL_Rect r = PixelQuad::SnapRect(rect);
    // Half of the shorter side is the limit, so the corners cannot overlap: a 100 by 30 panel with
    // radius 20 gets k = 15.
    const int k = std::min({static_cast<int>(std::lround(radius)), r.w / 2, r.h / 2});
    SDL_Texture* circle = k >= 1 ? Circle(k) : nullptr;
    if (!circle) return FillRect(rect, color);
    SetTint(circle, color, false);
    const SDL_Rect corners[4][2] = {{{0, 0, k, k}, {r.x, r.y, k, k}},
                                    {{k, 0, k, k}, {r.x + r.w - k, r.y, k, k}},
                                    {{0, k, k, k}, {r.x, r.y + r.h - k, k, k}},
                                    {{k, k, k, k}, {r.x + r.w - k, r.y + r.h - k, k, k}}};
    for (const auto& [src, dst] : corners) SDL_RenderCopy(renderer_, circle, &src, &dst);
    SetDrawColor(color);
    const SDL_Rect body[3] = {{r.x + k, r.y, r.w - 2 * k, r.h},
                              {r.x, r.y + k, k, r.h - 2 * k},
                              {r.x + r.w - k, r.y + k, k, r.h - 2 * k}};
    // A circle leaves body pieces of no width or height, which SDL would still draw as a line.
    for (const SDL_Rect& piece : body)
        if (piece.w > 0 && piece.h > 0) SDL_RenderFillRect(renderer_, &piece);
}

void SdlPainter::PushClip(const SDL_FRect& rect) {
    // Each entry is already cut to the one outside it, so the last one alone is the full clip.
    // Inside 100 by 100 at the origin, {80, 50, 40, 40} becomes {80, 50, 20, 40}.
    const SDL_Rect outer = clips_.empty() ? target_ : clips_.back();
    clips_.push_back(Intersect(outer, PixelQuad::SnapRect(rect)));
    if (recording_) return Record({.kind = Command::Kind::PushClip, .rect = rect});
    ApplyClip();
}

void SdlPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (recording_) return Record({.kind = Command::Kind::PopClip});
    ApplyClip();
}

void SdlPainter::ApplyClip() { SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back()); }

bool SdlPainter::Visible(const SDL_FRect& rect) const {
    const SDL_Rect& clip = clips_.empty() ? target_ : clips_.back();
    if (clip.w <= 0 || clip.h <= 0) return false;
    // The comparisons are strict: a rectangle that just touches the clip, such as x = 100 against
    // a clip from 0 to 100, is not visible.
    return rect.x < clip.x + clip.w && rect.x + rect.w > clip.x && rect.y < clip.y + clip.h &&
           rect.y + rect.h > clip.y;
}

}  // namespace engine
