/*
 * Builds the menu background from plain filled nodes: a stack of horizontal bands that steps
 * through a vertical gradient, then four translucent discs. All of them are children of one
 * stretched node under the given screen.
 */
#include "core/ui/MenuBackdrop.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace {

constexpr int kBands = 32;
constexpr engine::Color kTop = engine::Color::FromHex(0x2a0f5c);
constexpr engine::Color kBottom = engine::Color::FromHex(0x8e1f7a);

// Linear blend per channel: t = 0 gives a and t = 1 gives b. Alpha is fixed at 1, whatever the
// inputs hold.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

void MenuBackdrop::Build(engine::Node& screen) {
    auto backdrop = engine::UiBuilder::Child(screen, "Backdrop").Stretch();
    const float height = engine::Canvas::kReferenceSize.y / kBands;
    for (int i = 0; i < kBands; ++i) {
        // Divided by 31, not 32, so that the last band reaches t = 31/31 = 1 and the gradient ends
        // on kBottom.
        const float t = static_cast<float>(i) / (kBands - 1);
        // Each band hangs from the top edge, band i lying i heights below it.
        engine::UiBuilder::Child(backdrop, "Band" + std::to_string(i))
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Size({0, height + 1})  // one unit of overlap hides seams between bands
            .At({0, -height * static_cast<float>(i)})
            .Fill(Mix(kTop, kBottom, t));
    }
    const struct {
        const char* name;
        unsigned rgb;
        engine::Vec2 at;
        float size;
    } discs[] = {{"BlueGlow", 0x2f80ed, {-300, 520}, 360},
                 {"YellowGlow", 0xf2c94c, {320, 380}, 280},
                 {"GreenGlow", 0x27ae60, {-320, -420}, 300},
                 {"RedGlow", 0xeb5757, {300, -560}, 380}};
    // The low alpha lets the gradient show through, and a radius of half the size rounds the
    // square into a disc: 360 wide gets 180.
    for (const auto& disc : discs)
        engine::UiBuilder::Child(backdrop, disc.name)
            .Size({disc.size, disc.size})
            .At(disc.at)
            .Fill(engine::Color::FromHex(disc.rgb, 0.18f), disc.size / 2);
}
