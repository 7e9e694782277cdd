#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Base of everything the UI draws. raycastTarget makes it catch the pointer (and block what lies below).
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget = true;

private:
    Color color_ = Color::White();
};

}  // namespace engine
