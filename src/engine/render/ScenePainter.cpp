/*
 * Walks the sorted draw queue and turns sprites and canvas nodes into painter calls in target
 * pixels. Paint sets the application pointer that the other methods read, builds the queue, then
 * either paints directly or records the calls and replays them if their sketch differs from the
 * last one. Each rectangle becomes a quad first, so fills, aspect fits and rotation share the same
 * geometry. Textures and rendered texts come from two caches, which are trimmed only after the
 * frame's calls have run.
 */
#include "engine/render/ScenePainter.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/render/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/FillShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kFieldPadding = 12;  // canvas units between an input field's edge and its text
constexpr float kCaretWidth = 3;     // canvas units
constexpr double kCaretPeriod = 1;   // seconds of one blink, shown for the first half

// Whole pixels for a picture drawn at its own size (text), keeping that size exactly.
SDL_FRect Snapped(float x, float y, float w, float h) {
    // Adding a half and flooring sends halves the same way on both sides of zero: 10.5 gives 11
    // and -10.5 gives -10.
    return {std::floor(x + 0.5f), std::floor(y + 0.5f), std::floor(w + 0.5f), std::floor(h + 0.5f)};
}

// A centred part of the unit rectangle with the picture's aspect, for images that keep theirs.
Rect FitAspect(const PixelQuad& quad, float aspect) {
    const float w = std::hypot(quad.ex.x, quad.ex.y), h = std::hypot(quad.ey.x, quad.ey.y);
    if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, 1, 1};
    // A square picture in a 200 by 100 quad gets fw = 100 * 1 / 200 = 0.5 and fh = 1, so it fills
    // the middle half: {0.25, 0, 0.5, 1}.
    const float fw = std::min(1.0f, h * aspect / w), fh = std::min(1.0f, w / aspect / h);
    return {(1 - fw) / 2, (1 - fh) / 2, fw, fh};
}

// Maps a fraction rectangle onto the part of a quad, so fills and aspect fits compose.
PixelQuad SubQuad(const PixelQuad& q, const Rect& part) {
    // The edges shrink with the part but keep their direction, so a rotated or mirrored quad gives
    // an equally rotated or mirrored part.
    return {q.At(part.x, part.y),
            {q.ex.x * part.width, q.ex.y * part.width},
            {q.ey.x * part.height, q.ey.y * part.height}};
}

// The quad of a rectangle of a node's own space, through the map from that space to pixels.
template <class ToPixel>
PixelQuad QuadOf(Vec2 min, Vec2 size, ToPixel toPixel) {
    // Three corners are enough because the map is affine; the fourth follows from the two edge
    // vectors.
    const Vec2 o = toPixel(min), x = toPixel(min + Vec2{size.x, 0}), y = toPixel(min + Vec2{0, size.y});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

}  // namespace

ScenePainter::ScenePainter(SDL_Renderer* renderer, Logger& log, TextFitCheck& fit)
    : painter_(renderer), textures_(renderer), texts_(renderer, log), fit_(fit) {}

// Valid only while Paint runs, since app_ is null outside it.
float ScenePainter::PixelsPerUnit() const { return app_->View().Scale(); }

bool ScenePainter::Paint(Application& app, bool onlyIfChanged) {
    app_ = &app;
    queue_.Build(app.GetScene());
    bool draw = true;
    if (onlyIfChanged) {
        painter_.BeginRecording();
        PaintQueue();
        // Revisions are read after the recording because the walk itself goes through both caches.
        const Sketch sketch{painter_.EndRecording(), textures_.Revision(), texts_.Revision()};
        // An empty lastDrawn_ differs from every sketch, so the first frame and the one after
        // Invalidate are drawn.
        draw = lastDrawn_ != sketch;
        lastDrawn_ = sketch;
        if (draw) painter_.Replay();
    } else {
        // A direct paint leaves no sketch to compare with, so the next onlyIfChanged call draws.
        lastDrawn_.reset();
        PaintQueue();
    }
    // Trimming waits until after the replay, because recorded calls refer to textures that the
    // caches own.
    texts_.EndFrame();
    textures_.Collect();
    // What these free was not drawn in this frame, so it changes nothing on screen.
    if (lastDrawn_) {
        lastDrawn_->textures = textures_.Revision();
        lastDrawn_->texts = texts_.Revision();
    }
    app_ = nullptr;
    return draw;
}

void ScenePainter::PaintQueue() {
    const Viewport& view = app_->View();
    const Camera* camera = queue_.WorldCamera();
    // Clears the whole target, including the bars outside the view's box, before the clip narrows
    // drawing to that box.
    painter_.Clear(Color::Black());
    // Nothing shows in the bars, as nothing beyond the screen's edge shows on a phone.
    const Rect box = view.PixelRect();
    const SDL_FRect screen{box.x, box.y, box.width, box.height};
    painter_.PushClip(screen);
    painter_.FillRect(screen, camera ? camera->background : Color::Black());
    for (const DrawQueue::Item& item : queue_.Items()) {
        // Without a camera the world sprites are skipped, while canvases are still painted.
        if (item.sprite && camera) PaintSprite(*item.sprite, *camera);
        if (item.canvas) PaintNode(item.canvas->GetNode());
    }
    painter_.PopClip();
}

// A texture set directly wins over a path and keeps the default centre pivot. With neither, the
// result has no texture and is not missing, which callers draw as a plain colour.
ScenePainter::Resolved ScenePainter::Resolve(const SpriteRef& ref) {
    Resolved r;
    r.texture = ref.texture;
    if (!r.texture && !ref.path.empty()) {
        const auto sprite = app_->Assets().GetSprite(ref.path);
        r.missing = !sprite;
        if (!sprite) return r;
        r.texture = sprite->texture;
        r.pivot = sprite->pivot;
    }
    return r;
}

const SdlTextureCache::Upload* ScenePainter::Upload(const std::shared_ptr<const Texture>& texture,
                                                    const PixelQuad& quad) {
    if (!texture) return nullptr;
    if (!quad.AxisAligned()) return textures_.Get(texture);
    const SDL_Rect size = PixelQuad::SnapRect(quad.Bounds());
    // An upright quad asks for an upload matching its whole-pixel size; a rotated one has no such
    // size and takes the general upload above.
    return textures_.GetSized(texture, size.w, size.h);
}

void ScenePainter::DrawPicture(const std::shared_ptr<const Texture>& texture, const PixelQuad& quad,
                               const Rect& part, Color tint) {
    const SdlTextureCache::Upload* upload = Upload(texture, quad);
    // Going on with a null upload would paint a solid rectangle in the tint.
    if (texture && !upload) return;  // the renderer refused it
    painter_.Picture(upload ? upload->texture : nullptr, upload && upload->opaque, quad, part, tint);
}

void ScenePainter::PaintSprite(const SpriteRenderer& sprite, const Camera& camera) {
    const Resolved pic = Resolve(sprite.sprite);
    if (pic.missing || sprite.color.a <= 0) return;
    const Node& node = sprite.GetNode();
    const Viewport& view = app_->View();
    // Puts the pivot at the node's origin: size 2 by 1 with pivot (0.5, 0.5) starts at (-1, -0.5).
    const Vec2 min{-pic.pivot.x * sprite.size.x, -pic.pivot.y * sprite.size.y};
    // Points pass from node space to world, then canvas, then pixels; UI nodes skip the camera
    // step.
    const PixelQuad quad = QuadOf(min, sprite.size, [&](Vec2 local) {
        return view.CanvasToPixel(camera.WorldToCanvas(node.TransformPoint(local)));
    });
    DrawPicture(pic.texture, quad, {0, 0, 1, 1}, sprite.color);
}

PixelQuad ScenePainter::UiQuad(const Node& node, const RectTransform& rect) const {
    const Viewport& view = app_->View();
    const Rect local = rect.LocalRect();
    return QuadOf(local.Min(), local.Size(),
                  [&](Vec2 p) { return view.CanvasToPixel(node.TransformPoint(p)); });
}

void ScenePainter::PaintNode(const Node& node) {
    if (!node.ActiveSelf() || node.IsMarkedForDestroy()) return;
    const RectTransform* rect = node.GetRectTransform();
    bool clipped = false;
    if (rect) {
        const PixelQuad quad = UiQuad(node, *rect);
        const SDL_FRect box = quad.Bounds();
        // Only the node's own drawing is skipped when out of view; children are still visited, as
        // they may lie outside their parent's rectangle.
        if (painter_.Visible(box)) {
            if (const auto* image = node.GetComponent<Image>(); image && image->Enabled())
                PaintImage(*image, quad);
            if (const auto* text = node.GetComponent<Text>(); text && text->Enabled()) PaintText(*text, box);
            if (const auto* field = node.GetComponent<InputField>(); field && field->Enabled())
                PaintInputField(*field, box);
        }
        if (const auto* mask = node.GetComponent<Mask>(); mask && mask->Enabled()) {
            // The clip comes after the node's own image, so it affects only the children. It is
            // the quad's bounding box, so a rotated mask clips to an upright rectangle.
            painter_.PushClip(box);
            clipped = true;
        }
    }
    for (const auto& child : node.Children()) PaintNode(*child);
    if (clipped) painter_.PopClip();
}

void ScenePainter::PaintImage(const Image& image, const PixelQuad& full) {
    const Color tint = image.GetColor();
    if (tint.a <= 0) return;
    const Resolved pic = Resolve(image.Sprite());
    if (pic.missing) return;
    const float aspect =
        pic.texture ? static_cast<float>(pic.texture->width) / std::max(1, pic.texture->height) : 1;
    // The aspect fit comes before the fill, so a fill amount of 0.5 shows half of the fitted
    // picture, not half of the node's rectangle.
    const PixelQuad quad =
        pic.texture && image.preserveAspect ? SubQuad(full, FitAspect(full, aspect)) : full;
    const FillShape shape =
        FillShape::Compute(image.fillMethod, image.FillAmount(), image.fillOrigin, image.fillClockwise);
    switch (shape.kind) {
        case FillShape::Kind::Empty: return;
        case FillShape::Kind::Fan: {
            const SdlTextureCache::Upload* upload = pic.texture ? textures_.Get(pic.texture) : nullptr;
            if (pic.texture && !upload) return;
            return painter_.Fan(upload ? upload->texture : nullptr, quad, shape.fan.data(), shape.fanCount,
                                tint);
        }
        case FillShape::Kind::Rect: break;
    }
    // Rounding applies only to a plain colour, fully filled and upright; other cases draw square
    // corners.
    if (!pic.texture && image.cornerRadius > 0 && shape.rect == Rect{0, 0, 1, 1} && quad.AxisAligned())
        return painter_.RoundedRect(quad.Bounds(), image.cornerRadius * PixelsPerUnit(), tint);
    DrawPicture(pic.texture, quad, shape.rect, tint);
}

void ScenePainter::PaintText(const Text& text, const SDL_FRect& box) {
    const Color color = text.GetColor();
    if (color.a <= 0 || text.GetText().empty()) return;
    // The enum is read as a grid of three columns: value 5 gives column 2 and row 1, right and
    // middle.
    const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(text.alignment) / 3;     // 0 top, 1 middle, 2 bottom
    SdlTextCache::Style style;
    style.pixelSize = static_cast<int>(std::lround(text.fontSize * PixelsPerUnit()));
    style.bold = text.bold;
    // Zero stands for no wrapping, so a box narrower than one pixel still asks for a width of 1.
    style.wrapWidth = text.wrap ? std::max(1, static_cast<int>(box.w)) : 0;
    style.align = static_cast<SdlTextCache::Align>(column);
    const SdlTextCache::Rendered* r = texts_.Get(text.GetText(), style);
    if (!r) return;
    const float scale = PixelsPerUnit();
    // Both sizes are divided back into canvas units, so the check does not depend on the window's
    // scale.
    fit_.Check(text, Vec2{static_cast<float>(r->width), static_cast<float>(r->height)} / scale,
               Vec2{box.w, box.h} / scale);
    // Column 0, 1 or 2 takes none, half or all of the spare width: with 100 spare pixels, the text
    // moves by 0, 50 or 100.
    const float x = box.x + (box.w - static_cast<float>(r->width)) * static_cast<float>(column) / 2;
    const float y = box.y + (box.h - static_cast<float>(r->height)) * static_cast<float>(row) / 2;
    DrawText(*r, x, y, color);
}

SDL_FRect ScenePainter::DrawText(const SdlTextCache::Rendered& r, float x, float y, Color color) {
    const SDL_FRect dst = Snapped(x, y, static_cast<float>(r.width), static_cast<float>(r.height));
    // The quad starts at the bottom left with a negative up step, because fractions grow upwards
    // while pixels grow downwards.
    painter_.Picture(r.texture, false, {{dst.x, dst.y + dst.h}, {dst.w, 0}, {0, -dst.h}}, {0, 0, 1, 1},
                     color);
    return dst;
}

// One line, left-aligned; when the text is wider than the field its end stays in view, as while typing.
void ScenePainter::PaintInputField(const InputField& field, const SDL_FRect& box) {
    const float scale = PixelsPerUnit();
    const float pad = kFieldPadding * scale;
    const bool showPlaceholder = field.GetText().empty();
    const bool masked = field.contentType == ContentType::Password;
    const std::string& shown = showPlaceholder ? field.placeholder : field.GetText();
    Color color = field.textColor;
    if (showPlaceholder) color.a *= 0.5f;

    SdlTextCache::Style style;
    style.pixelSize = static_cast<int>(std::lround(field.fontSize * scale));
    const SdlTextCache::Rendered* r =
        texts_.Get(masked && !showPlaceholder ? field.DisplayText() : std::string_view(shown), style);
    const float inner = box.w - 2 * pad;
    float textRight = box.x + pad;
    painter_.PushClip(box);
    if (r) {
        const float w = static_cast<float>(r->width), h = static_cast<float>(r->height);
        // With a box 300 wide at 0 and a pad of 12, text 400 wide starts at 300 - 12 - 400 = -112
        // and ends at 288; the clip hides its start.
        const float x = w > inner ? box.x + box.w - pad - w : box.x + pad;
        const SDL_FRect dst = DrawText(*r, x, box.y + (box.h - h) / 2, color);
        // A placeholder does not move the caret, which stays at the left where typing will begin.
        if (!showPlaceholder) textRight = dst.x + dst.w;
    }
    // At 3.2 seconds the remainder 0.2 shows the caret; at 3.7 it is hidden.
    const bool caretOn = std::fmod(app_->Time().Time(), kCaretPeriod) < kCaretPeriod / 2;
    if (field.IsFocused() && caretOn) {
        // The height comes from the font size rather than the rendered text, so an empty field has
        // a caret too.
        const float h = static_cast<float>(style.pixelSize) * 1.2f;
        painter_.FillRect(
            Snapped(textRight + 1, box.y + (box.h - h) / 2, std::max(1.0f, kCaretWidth * scale), h),
            field.textColor);
    }
    painter_.PopClip();
}

}  // namespace engine
