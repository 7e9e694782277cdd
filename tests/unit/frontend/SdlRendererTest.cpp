/*
 * Renders small scenes without a window and checks single pixels, so that a drawing rule is pinned
 * to a colour at a known place. The fixture gives an application an offscreen renderer; a test
 * builds nodes, calls Frame to run one application frame and render it, then reads the surface
 * through At in canvas units or PixelAt in window pixels. Scene changes have to come before Frame
 * to show in its picture. Other tests look past the pixels: at cache sizes, screenshot errors,
 * overflow reports, and a separate painter whose return value tells whether it drew.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "FrontEndTestSupport.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::Vec2;
using frontend_test::Near;
using frontend_test::PixelAt;
using frontend_test::Rgb;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class OffscreenRender : public ::testing::Test {
protected:
    void SetUp() override { Use(frontend_test::MakeApp(frontend_test::SampleAssets())); }

    // The application takes ownership of the renderer, so the raw pointer is saved before the move
    // and stays good as long as app_ holds that renderer.
    void Use(std::unique_ptr<engine::Application> app) {
        app_ = std::move(app);
        auto renderer = engine::SdlRenderer::Offscreen(app_->Log());
        renderer_ = renderer.get();
        app_->SetRenderer(std::move(renderer));
    }

    // Runs the application first, so that layout, clicks and focus are settled before the picture
    // is made. Callers read the surface and do not free it.
    SDL_Surface* Frame() {
        app_->RunFrame();
        std::string error;
        SDL_Surface* s = renderer_->RenderOffscreen(error);
        EXPECT_TRUE(s) << error;
        return s;
    }

    // Canvas point (720 × 1280 view: one pixel per unit, origin in the middle, y up) as a pixel.
    static Rgb At(SDL_Surface* s, float x, float y) {
        // Canvas (0, 0) is pixel (360, 640) and (-128, 256) is pixel (232, 384). Fractions are cut
        // off. This holds for the 720 × 1280 window alone; tests that resize it read with PixelAt
        // instead.
        return PixelAt(s, static_cast<int>(360 + x), static_cast<int>(640 - y));
    }

    engine::Node& NewCanvas(int order = 0) {
        engine::Node& node = app_->GetScene().CreateRoot("Canvas" + std::to_string(order));
        engine::Canvas::AddTo(node, order);
        return node;
    }

    engine::Camera& NewCamera(Color background = Color::Black()) {
        auto& camera = app_->GetScene().CreateRoot("Camera").AddComponent<engine::Camera>();
        camera.background = background;
        return camera;
    }

    std::unique_ptr<engine::Application> app_;
    engine::SdlRenderer* renderer_ = nullptr;
};

// Gives the picture as tightly packed R, G, B, A bytes, so that surfaces of different formats can
// be compared directly. The caller keeps the surface passed in.
std::vector<uint8_t> PixelsOf(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the pitch may be larger than the width times four.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Builds a new application on each call, so two results can agree only if rendering itself is
// repeatable. The pixels come back from the written file, which takes PNG saving into the check as
// well.
std::vector<uint8_t> RenderSampleToPng(const std::string& file) {
    auto app = frontend_test::MakeApp(frontend_test::SampleAssets());
    app->SetRenderer(engine::SdlRenderer::Offscreen(app->Log()));
    sample::Build(*app);
    app->RunFrames(2);
    std::string error;
    EXPECT_TRUE(app->GetRenderer().SaveScreenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.c_str());
    if (!png) {
        ADD_FAILURE() << file << ": " << IMG_GetError();
        // An empty result makes the caller's size assertion fail before it looks at any pixel.
        return {};
    }
    EXPECT_EQ(png->w, 720);
    EXPECT_EQ(png->h, 1280);
    auto pixels = PixelsOf(png);
    SDL_FreeSurface(png);
    return pixels;
}

// Every widget kind over the board and its tokens, written where a person can look at it, and drawn
// the same twice.
TEST(SampleScene, RendersToAPngThatIsNotBlankAndTheSameEveryTime) {
    const auto first = RenderSampleToPng("frontend-sample.png");
    const auto second = RenderSampleToPng("frontend-sample-again.png");
    ASSERT_EQ(first.size(), 720u * 1280u * 4u);
    std::set<uint32_t> colours;
    // Packs red, green and blue into one number and skips alpha, so a colour counts once however
    // many pixels have it.
    for (size_t i = 0; i < first.size(); i += 4)
        colours.insert(first[i] << 16 | first[i + 1] << 8 | first[i + 2]);
    EXPECT_GT(colours.size(), 500u) << "board, tokens, anti-aliased text and panels give many colours";
    EXPECT_TRUE(first == second) << "two renders of one scene differ";
}

TEST_F(OffscreenRender, CanvasIsLetterboxedIntoTheWindow) {
    app_->View().SetWindowSize(800, 800);  // canvas 450 × 800, bars left and right
    NewCamera(Color::FromHex(0x0000ff));
    // With anchor and pivot both at (1, 1), the image's top-right corner lies on the canvas's. At
    // 0.625 pixels per unit its 40 units are 25 pixels: x from 600 to 625, y from 0 to 25. The
    // probes at x = 620 and 630 lie on either side of that edge.
    sample::AddImage(NewCanvas(), "Corner", {1, 1}, {}, {40, 40}, Color::FromHex(0xff0000))
        .GetNode()
        .GetRectTransform()
        ->SetPivot({1, 1});
    SDL_Surface* s = Frame();
    ASSERT_EQ(s->w, 800);
    EXPECT_EQ(PixelAt(s, 100, 400), kBlack);
    EXPECT_EQ(PixelAt(s, 700, 400), kBlack);
    EXPECT_EQ(PixelAt(s, 400, 400), kBlue);
    EXPECT_EQ(PixelAt(s, 620, 5), kRed) << "the canvas's top-right corner sits at the bar";
    EXPECT_EQ(PixelAt(s, 630, 5), kBlack);

    // What lies beyond the canvas's edge stays out of the bars.
    sample::AddImage(*app_->GetScene().Roots().back(), "Wide", {0.5f, 0.5f}, {}, {2000, 100},
                     Color::FromHex(0x00ff00));
    // The last root is the canvas, made after the camera. 2000 units would be 1250 pixels, more
    // than the whole window, so without clipping the bar at x = 100 would turn green.
    s = Frame();
    EXPECT_EQ(PixelAt(s, 400, 400), kGreen);
    EXPECT_EQ(PixelAt(s, 100, 400), kBlack);
}

TEST_F(OffscreenRender, SpritesAndCanvasesDrawInSortingOrder) {
    NewCamera();  // orthographic size 5: 128 canvas units per world unit
    // Positions and sizes are in world units, so a sprite at (1, 2) is centred on canvas point
    // (128, 256) and is 128 units wide.
    auto sprite = [&](const char* name, Vec2 at, int order, Color c) {
        engine::Node& n = app_->GetScene().CreateRoot(name);
        n.SetLocalPosition(at);
        auto& s = n.AddComponent<engine::SpriteRenderer>();
        s.sortingOrder = order;
        s.color = c;
        s.size = {1, 1};
    };
    sprite("Low", {-1, 0}, 0, Color::FromHex(0xff0000));
    sprite("High", {1, 0}, 5, Color::FromHex(0xff0000));
    sprite("Top", {1, 2}, 9, Color::FromHex(0x0000ff));
    // Spans heights -72 to 328 over the full width, behind or in front of all three sprites. The
    // last probe, at -128, lies below the strip and also below the "High" sprite, which ends at
    // -64.
    sample::AddImage(NewCanvas(5), "Strip", {0.5f, 0.5f}, {0, 128}, {720, 400}, Color::FromHex(0x00ff00));
    SDL_Surface* s = Frame();
    EXPECT_EQ(At(s, -128, 0), kGreen) << "order 0 sprite under the order 5 canvas";
    EXPECT_EQ(At(s, 128, 0), kGreen) << "canvas after sprites of equal order";
    EXPECT_EQ(At(s, 128, 256), kBlue) << "order 9 sprite over the canvas";
    EXPECT_EQ(At(s, 128, -128), kBlack) << "sprite extends one world unit: 128 units";
}

TEST_F(OffscreenRender, FilledImagesShowOnlyTheirFillAmount) {
    engine::Node& canvas = NewCanvas();
    auto& bar = sample::AddImage(canvas, "Bar", {0.5f, 0.5f}, {0, 300}, {400, 40}, Color::FromHex(0xff0000));
    bar.fillMethod = engine::FillMethod::Horizontal;
    // Half of 400 units, filled from the left: x from -200 to 0.
    bar.SetFillAmount(0.5f);
    auto& meter =
        sample::AddImage(canvas, "Meter", {0.5f, 0.5f}, {0, 0}, {40, 400}, Color::FromHex(0x00ff00));
    meter.fillMethod = engine::FillMethod::Vertical;
    meter.fillOrigin = 1;
    // A quarter of 400 units: with origin 1 the filled part runs from height 100 to 200.
    meter.SetFillAmount(0.25f);
    auto& timer =
        sample::AddImage(canvas, "Timer", {0.5f, 0.5f}, {0, -300}, {200, 200}, Color::FromHex(0x0000ff));
    timer.fillMethod = engine::FillMethod::Radial360;
    timer.SetFillAmount(0.25f);
    SDL_Surface* s = Frame();
    EXPECT_EQ(At(s, -150, 300), kRed);
    EXPECT_EQ(At(s, 150, 300), kBlack);
    EXPECT_EQ(At(s, 0, 180), kGreen) << "filled from the top";
    EXPECT_EQ(At(s, 0, -180), kBlack);
    EXPECT_EQ(At(s, 50, -250), kBlue) << "a quarter clockwise from the top: the top-right quadrant";
    EXPECT_EQ(At(s, -50, -250), kBlack);
    EXPECT_EQ(At(s, 50, -350), kBlack);

    // The two ends of the range: an amount of 0 must leave nothing behind, and 1 must reach the
    // far half that was black before.
    timer.SetFillAmount(0);
    bar.SetFillAmount(1);
    s = Frame();
    EXPECT_EQ(At(s, 50, -250), kBlack);
    EXPECT_EQ(At(s, 150, 300), kRed);
}

// Corners and body are separate pieces: where they meet, a translucent panel must show one even colour,
// with no line drawn twice or left out. Odd sizes leave a middle column and row between the corners.
TEST_F(OffscreenRender, TranslucentPanelsAndFansHaveNoSeams) {
    // The background is (32, 32, 64). A quarter of white over it gives about (88, 88, 112), while
    // a pixel covered twice would come to about (130, 130, 148), so an overlap shows plainly.
    NewCamera(Color::FromHex(0x202040));
    engine::Node& canvas = NewCanvas();
    const struct {
        const char* name;
        Vec2 at, size;
        float radius;
    } panels[] = {{"Circle", {-180, 300}, {300, 300}, 150},
                  {"OddCircle", {180, 300}, {301, 301}, 150.5f},
                  {"Panel", {-180, -100}, {300, 200}, 40},
                  {"OddPanel", {180, -100}, {301, 201}, 40}};
    for (const auto& p : panels)
        sample::AddImage(canvas, p.name, {0.5f, 0.5f}, p.at, p.size, Color::FromHex(0xffffff, 0.25f))
            .cornerRadius = p.radius;
    // Triangle fans share their edges too: a turned panel and a radial fill of three quarters, which
    // leaves the top-left quarter empty.
    sample::AddImage(canvas, "Turned", {0.5f, 0.5f}, {-180, -400}, {200, 200},
                     Color::FromHex(0xffffff, 0.25f))
        .GetNode()
        .SetLocalRotation(30);
    auto& timer = sample::AddImage(canvas, "Timer", {0.5f, 0.5f}, {180, -400}, {200, 200},
                                   Color::FromHex(0xffffff, 0.25f));
    timer.fillMethod = engine::FillMethod::Radial360;
    timer.SetFillAmount(0.75f);
    SDL_Surface* s = Frame();
    for (const auto& p : panels) {
        const Rgb centre = At(s, p.at.x, p.at.y);
        // Needed next to the evenness check, which a panel that was never drawn would also pass.
        EXPECT_FALSE(Near(centre, {32, 32, 64})) << p.name << " draws";
        // The square inside the rounding, which every piece of the panel reaches.
        const float inner = std::min(p.size.x, p.size.y) / 2 * 0.7f;
        // The factor 0.7 is just under 1 / √2, so the square's corners stay inside a circle: for a
        // radius of 150 the square reaches 105 each way and its corners are 148.5 from the centre.
        int uneven = 0;
        for (float dy = -inner; dy <= inner; ++dy)
            for (float dx = -inner; dx <= inner; ++dx)
                uneven += At(s, p.at.x + dx, p.at.y + dy) == centre ? 0 : 1;
        EXPECT_EQ(uneven, 0) << p.name;
    }
    for (const Vec2 at : {Vec2{-180, -400}, Vec2{180, -400}}) {
        // Taken to the lower right of the middle, inside the filled part of the timer and off the
        // point where the fan's triangles meet.
        const Rgb centre = At(s, at.x + 10, at.y - 10);
        int uneven = 0;
        // Skips the top-left quarter, empty in the timer, with a margin of one unit at its edges.
        // The square of 60 units each way also fits the turned panel: its corners are about 85
        // from the centre, and the panel's sides are 100 away.
        for (float dy = -60; dy <= 60; ++dy)
            for (float dx = -60; dx <= 60; ++dx)
                if (dx > 1 || dy < -1) uneven += At(s, at.x + dx, at.y + dy) == centre ? 0 : 1;
        EXPECT_EQ(uneven, 0) << at.x;
    }
}

TEST_F(OffscreenRender, MasksClipDescendantsAndScrolledContent) {
    engine::Node& canvas = NewCanvas();
    auto& view = sample::AddImage(canvas, "View", {0.5f, 0.5f}, {}, {200, 200}, Color::FromHex(0x0000ff));
    view.GetNode().AddComponent<engine::Mask>();
    auto& inner =
        sample::AddImage(view.GetNode(), "Wide", {0.5f, 0.5f}, {}, {600, 100}, Color::FromHex(0xff0000));
    // Relative to its parent, so it covers heights 70 to 130 while the mask ends at 100. The
    // probes at 90 and 120 are both on this image, but only the first is within the mask.
    sample::AddImage(inner.GetNode(), "Nested", {0.5f, 0.5f}, {0, 100}, {600, 60}, Color::FromHex(0x00ff00));
    sample::AddImage(canvas, "After", {0.5f, 0.5f}, {250, 0}, {40, 40}, Color::FromHex(0x00ff00));
    SDL_Surface* s = Frame();
    EXPECT_EQ(At(s, 0, 0), kRed);
    EXPECT_EQ(At(s, 150, 0), kBlack) << "outside the mask";
    EXPECT_EQ(At(s, 0, 90), kGreen) << "a grandchild inside the mask";
    EXPECT_EQ(At(s, 0, 120), kBlack);
    EXPECT_EQ(At(s, 250, 0), kGreen) << "the clip ends with the masked subtree";

    // The red bar now covers heights 70 to 170, of which 70 to 100 is inside the mask. The nested
    // image moves along with its parent and leaves the mask entirely.
    inner.GetNode().SetLocalPosition({0, 120});  // scrolled: only its lower part still shows
    s = Frame();
    EXPECT_EQ(At(s, 0, 0), kBlue);
    EXPECT_EQ(At(s, 0, 85), kRed);
}

TEST_F(OffscreenRender, RotatedAndMirroredNodesDrawWhereTheyAre) {
    engine::Node& canvas = NewCanvas();
    auto& bar = sample::AddImage(canvas, "Bar", {0.5f, 0.5f}, {}, {300, 20}, Color::FromHex(0xff0000));
    // Turned upright, the bar spans 10 units to each side and 150 up and down, so (0, 120) is on
    // it and (120, 0) is not.
    bar.GetNode().SetLocalRotation(90);
    // A picture mirrored by a negative scale: its left half is red on screen after the flip.
    auto half = std::make_shared<engine::Texture>();
    half->width = 2;
    half->height = 1;
    // The left pixel is green and the right one red, so red on the left can only come from the
    // mirroring.
    half->pixels = {0, 255, 0, 255, 255, 0, 0, 255};
    auto& flipped = sample::AddImage(canvas, "Flipped", {0.5f, 0.5f}, {0, -400}, {200, 100}, Color::White(),
                                     engine::SpriteRef(std::shared_ptr<const engine::Texture>(half)));
    flipped.GetNode().SetLocalScale({-1, 1});
    SDL_Surface* s = Frame();
    EXPECT_EQ(At(s, 0, 120), kRed);
    EXPECT_EQ(At(s, 120, 0), kBlack);
    // Each of the two pixels is stretched to 100 units with its centre at 50. Probing at 60 keeps
    // clear of any blending between them.
    EXPECT_EQ(At(s, -60, -400), kRed);
    EXPECT_EQ(At(s, 60, -400), kGreen);
}

TEST_F(OffscreenRender, RuntimeTexturesFollowTheirVersionAndAreFreedWithThem) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = {255, 0, 0, 255};
    auto& image = sample::AddImage(NewCanvas(), "Photo", {0.5f, 0.5f}, {}, {100, 100}, Color::White(),
                                   engine::SpriteRef(std::shared_ptr<const engine::Texture>(texture)));
    EXPECT_EQ(At(Frame(), 0, 0), kRed);
    texture->pixels = {0, 255, 0, 255};
    // The object, its address and its size stay the same; the raised version marks the pixels as
    // new.
    texture->version++;
    EXPECT_EQ(At(Frame(), 0, 0), kGreen) << "changed pixels are uploaded again";
    // The new upload replaced the old one instead of joining it.
    EXPECT_EQ(renderer_->Painter()->CachedTextures(), 1u);

    // The image and the test both have to let go before the texture is freed; the painter's cache
    // must not keep it alive.
    image.SetSprite({});
    texture.reset();
    image.SetColor(Color::FromHex(0x0000ff));
    EXPECT_EQ(At(Frame(), 0, 0), kBlue) << "no sprite: a plain colour";
    EXPECT_EQ(renderer_->Painter()->CachedTextures(), 0u) << "the upload of a freed texture is released";
}

TEST_F(OffscreenRender, AssetSpritesUseTheirPicturesAndAMissingOneDrawsNothing) {
    NewCamera();
    auto& board = app_->GetScene().CreateRoot("Board").AddComponent<engine::SpriteRenderer>();
    board.sprite = "Board/default";
    // Five world units are 640 canvas units, so the board reaches 320 each way: probes at 280 fall
    // in its corners, and the one at -400 is outside.
    board.size = {5, 5};
    // Covers the whole canvas in white, so if a missing picture fell back to a plain rectangle,
    // the black probe below the board would fail.
    sample::AddImage(NewCanvas(), "Lost", {0.5f, 0.5f}, {}, {720, 1280}, Color::White(), "Gift/NoSuchGift");
    SDL_Surface* s = Frame();
    // The board's bottom-left yard is blue, the top-right green, the middle shows the home triangles.
    EXPECT_TRUE(Near(At(s, -280, -280), {40, 110, 230}, 8));
    EXPECT_TRUE(Near(At(s, 280, 280), {40, 170, 70}, 8));
    EXPECT_EQ(At(s, 0, -400), kBlack) << "below the board";
}

TEST_F(OffscreenRender, TextsRenderTheRupeeSignAndStayBoundedWhenTheyChange) {
    engine::Node& canvas = NewCanvas();
    auto& price =
        sample::AddText(canvas, "Price", {0.5f, 0.5f}, {}, {400, 200}, "₹", 160, Color::FromHex(0xffff00));
    SDL_Surface* s = Frame();
    int yellow = 0;
    // These are the pixels of the text's rectangle: 400 × 200 around (360, 640). Exact yellow
    // leaves out the blended edges of the strokes.
    for (int y = 540; y < 740; ++y)
        for (int x = 160; x < 560; ++x) yellow += PixelAt(s, x, y) == Rgb{255, 255, 0};
    EXPECT_GT(yellow, 1500) << "the ₹ glyph is drawn in the text colour";
    // The glyph is no box: its middle, between the strokes, shows the background.
    price.SetText("");
    EXPECT_EQ(At(Frame(), 0, 0), kBlack);

    std::vector<engine::Text*> labels;
    for (int i = 0; i < 60; ++i) {
        const std::string name = std::to_string(i);
        labels.push_back(
            &sample::AddText(canvas, name, {0.5f, 0.5f}, {0, 600.0f - i * 20}, {300, 20}, "", 16));
    }
    // Sixty labels over 300 frames make 18,000 different strings, since the label number stays
    // below 100: label 5 in frame 2 reads "₹205". A cache that never dropped anything would soon
    // break the limit.
    for (int frame = 0; frame < 300; ++frame) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText(std::string("₹") + std::to_string(frame * 100 + i));
        Frame();
        // The texts of the current frame may exceed the capacity, so the limit allows one entry
        // more per label.
        ASSERT_LE(renderer_->Painter()->CachedTexts(), engine::SdlTextCache::kCapacity + labels.size());
    }
}

TEST_F(OffscreenRender, InputFieldsShowPlaceholderTextAndCaret) {
    engine::Node& canvas = NewCanvas();
    auto field = [&](const char* name, float y) -> engine::InputField& {
        auto& bg = sample::AddImage(canvas, name, {0.5f, 0.5f}, {0, y}, {400, 80}, Color::White());
        auto& f = bg.GetNode().AddComponent<engine::InputField>();
        f.textColor = Color::FromHex(0x000000);
        f.fontSize = 40;
        return f;
    };
    auto& empty = field("Empty", 300);
    empty.placeholder = "Mobile number";
    auto& typed = field("Typed", 0);
    typed.SetText("98765");
    // Returns the lowest red value in a band 41 pixels high around the field's middle. On white,
    // black text comes near 0 and black at half alpha near 128, which the limits of 100 and 200
    // enclose.
    auto darkest = [](SDL_Surface* s, float y) {
        int best = 255;
        for (int x = 170; x < 550; ++x)
            for (int dy = -20; dy <= 20; ++dy)
                best = std::min(best, At(s, static_cast<float>(x - 360), y + dy).r);
        return best;
    };
    SDL_Surface* s = Frame();
    EXPECT_GT(darkest(s, 300), 100) << "the placeholder is drawn at half alpha";
    EXPECT_LT(darkest(s, 300), 200);
    EXPECT_LT(darkest(s, 0), 30);
    // Counts dark pixels over the whole 400 × 80 area of the typed field, which is centred on
    // height 0.
    auto darkPixels = [&](SDL_Surface* s) {
        int dark = 0;
        for (float y = -40; y < 40; ++y)
            for (float x = -200; x < 200; ++x) dark += At(s, x, y).r < 60;
        return dark;
    };
    const int unfocused = darkPixels(s);
    app_->Ui().QueueClick(&typed);
    s = Frame();  // focus lands in this frame; the caret blinks on for the first half of each second
    ASSERT_TRUE(typed.IsFocused());
    // The caret adds 3 × 48 = 144 dark pixels, so a margin of 100 leaves some room for soft edges.
    EXPECT_GT(darkPixels(s), unfocused + 100) << "a caret of 3 × 48 pixels after the text";
}

TEST(OffscreenScreenshot, ExplainsWhyItCannotBeTaken) {
    auto app = frontend_test::MakeApp();
    auto renderer = engine::SdlRenderer::Offscreen(app->Log());
    std::string error;
    EXPECT_FALSE(renderer->SaveScreenshot("never.png", error));
    EXPECT_EQ(error, "no frame has run yet");
    // Keeps access to the renderer after the application has taken it over.
    engine::SdlRenderer* raw = renderer.get();
    app->SetRenderer(std::move(renderer));
    app->RunFrame();
    EXPECT_FALSE(raw->SaveScreenshot("no-such-dir/shot.png", error));
    EXPECT_NE(error.find("no-such-dir/shot.png"), std::string::npos) << error;
    // The failed write before this must not spoil the renderer, and a scene with nothing in it can
    // still be saved.
    EXPECT_TRUE(raw->SaveScreenshot("frontend-empty.png", error)) << error;
}

}  // namespace

// The window draws a frame only when it would differ from the last one drawn; every kind of change to
// what shows makes it draw, and the picture it then draws is the full frame's.
TEST_F(OffscreenRender, AWindowFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = {255, 0, 0, 255};
    engine::Node& canvas = NewCanvas();
    auto& photo = sample::AddImage(canvas, "Photo", {0.5f, 0.5f}, {}, {100, 100}, Color::White(),
                                   engine::SpriteRef(std::shared_ptr<const engine::Texture>(texture)));
    auto& label =
        sample::AddText(canvas, "Label", {0.5f, 0.5f}, {0, 200}, {400, 100}, "12", 40, Color::White());
    auto& panel =
        sample::AddImage(canvas, "Panel", {0.5f, 0.5f}, {0, -200}, {100, 100}, Color::FromHex(0x00ff00));
    Frame();

    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    // A software renderer drawing into a plain surface plays the window's part, so its pixels can
    // be read back.
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(window);
    {
        // The inner block makes the painter go first: what it holds belongs to the renderer
        // destroyed after the block.
        engine::TextFitCheck fit(app_->Log());
        engine::ScenePainter painter(target, app_->Log(), fit);
        EXPECT_TRUE(painter.Paint(*app_, true)) << "the first frame";
        EXPECT_FALSE(painter.Paint(*app_, true)) << "nothing changed";
        // Kept as functions so that each change gets a frame and a check of its own. They add up:
        // the node hidden in one step is still hidden in the next.
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"a node moved",
             [&] {
                 panel.GetNode().SetLocalPosition({10, -200});
             }},
            {"a colour", [&] { panel.SetColor(Color::FromHex(0x0000ff)); }},
            {"a text", [&] { label.SetText("13"); }},
            {"a picture's pixels",
             [&] {
                 texture->pixels = {0, 255, 0, 255};
                 ++texture->version;
             }},
            {"a node hidden", [&] { photo.GetNode().SetActive(false); }},
            {"the window's size", [&] { app_->View().SetWindowSize(600, 1000); }},
            {"the window lost its pixels", [&] { painter.Invalidate(); }},
        };
        for (const auto& [what, change] : changes) {
            change();
            app_->RunFrame();
            EXPECT_TRUE(painter.Paint(*app_, true)) << what;
            // A second call without a change must draw nothing, which shows that the painter has
            // recorded the new state.
            EXPECT_FALSE(painter.Paint(*app_, true)) << what << ", then nothing";
        }
        // Back to the offscreen picture's size with the photo showing again, so the two results
        // can be compared byte for byte.
        app_->View().SetWindowSize(720, 1280);
        photo.GetNode().SetActive(true);
        app_->RunFrame();
        EXPECT_TRUE(painter.Paint(*app_, true));
        // SDL may hold drawing commands in a batch; the flush brings them into the surface before
        // its pixels are read.
        SDL_RenderFlush(target);
        const auto drawn = PixelsOf(window);
        EXPECT_FALSE(painter.Paint(*app_, true));
        std::string error;
        SDL_Surface* full = renderer_->RenderOffscreen(error);
        ASSERT_TRUE(full) << error;
        EXPECT_TRUE(PixelsOf(full) == drawn) << "the window shows what a full frame draws";
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(window);
}

// A text too big for its rectangle is reported once by its path, however often it is drawn; one that
// fits is not.
TEST_F(OffscreenRender, ATextTooBigForItsRectangleIsReportedOnceByItsPath) {
    NewCamera();
    engine::Node& canvas = NewCanvas();
    engine::UiBuilder::Child(canvas, "Fits").Size({300, 60}).At({0, 200}).Label("Cancel", 34);
    engine::UiBuilder::Child(canvas, "Button").Size({200, 60}).At({0, -200});
    // Stretched over its 200 × 60 parent, the label gets that rectangle, too narrow for its text.
    // The reported path starts below the canvas.
    engine::UiBuilder::Child(*canvas.Find("Button"), "Text")
        .Stretch()
        .Label("Add Balance", 34, Color::White(), engine::TextAlign::Center, true);
    // Capturing starts before the first frame, because the report is logged when the text is
    // drawn.
    engine::Logger::Capture capture(app_->Log());
    Frame();
    // The second frame draws the same text again and must add no second report.
    Frame();
    EXPECT_EQ(renderer_->TextOverflows(), std::vector<std::string>{"Button/Text"});
    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& l) { return l.find("Button/Text") != std::string::npos; }),
              1);
    EXPECT_TRUE(capture.Contains("text: \"Add Balance\" at Button/Text needs")) << capture.Lines().size();
}
