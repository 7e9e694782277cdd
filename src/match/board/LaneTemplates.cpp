/*
 * Works out where tokens sharing a square stand and stores the places as nodes. Build asks SlotFor
 * for every count and index and writes each answer into a numbered child, so the board can copy a
 * layout.
 */
#include "match/board/LaneTemplates.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kSpread = 0.8f;  // world units the slots of one square cover, centre to centre
}

LaneTemplates::Slot LaneTemplates::SlotFor(int tokens, int index, bool horizontal) {
    tokens = std::clamp(tokens, 1, kMaxTokens);
    index = std::clamp(index, 0, tokens - 1);
    if (tokens == 1) return {{0, 0}, 1.0f, 0};
    // Five tokens stand at -0.4, -0.2, 0, 0.2 and 0.4. The early return for one token keeps the
    // divisor above zero.
    const float along = -kSpread / 2 + kSpread * static_cast<float>(index) / static_cast<float>(tokens - 1);
    // Two tokens get 0.75, three about 0.53, four or more 0.4.
    const float scale = std::clamp(1.6f / static_cast<float>(tokens), 0.4f, 0.75f);
    return {horizontal ? engine::Vec2{along, 0} : engine::Vec2{0, -along}, scale, index};
}

void LaneTemplates::Build(engine::Node& root, bool horizontal) {
    for (int n = 1; n <= kMaxTokens; ++n) {
        engine::Node& layout = root.CreateChild(std::to_string(n));
        for (int i = 0; i < n; ++i) {
            const Slot slot = SlotFor(n, i, horizontal);
            engine::Node& place = layout.CreateChild(std::to_string(i));
            place.SetLocalPosition(slot.offset);
            place.SetLocalScale({slot.scale, slot.scale});
            auto& sprite = place.AddComponent<engine::SpriteRenderer>();
            sprite.sortingOrder = slot.order;
            sprite.color.a = 0;  // a placeholder: only its place is read
        }
    }
}
