#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A UI picture filling its RectTransform, optionally cut by a fill amount (progress bars, timers).
class Image : public Graphic {
public:
    const SpriteRef& Sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // rounded panels drawn without a sprite, in canvas units

private:
    SpriteRef sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
