#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges the active children of its node from the top left. With fitContent the node's own size
// grows to hold them (list content in a scroll view). Applied by the layout pass before each render.
class LayoutGroup : public Behaviour {
public:
    Padding padding;
    float spacing = 0;
    bool fitContent = false;

    virtual void Apply() = 0;
};

// Children stacked top to bottom, each keeping its height; widths stretch when controlChildWidth.
class VerticalLayoutGroup : public LayoutGroup {
public:
    bool controlChildWidth = true;
    void Apply() override;
};

// Children side by side, left to right; heights stretch when controlChildHeight.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool controlChildHeight = true;
    void Apply() override;
};

// Fixed-size cells in rows of `columns`, left to right then top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 1;
    void Apply() override;
};

}  // namespace engine
