#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A bar whose value (0..1) a scroll view follows; size is the visible fraction.
class Scrollbar : public Selectable {
public:
    enum class Direction { BottomToTop, LeftToRight };
    Direction direction = Direction::BottomToTop;
    float size = 0.2f;

    float Value() const { return value_; }
    void SetValue(float v, bool notify = true);
    void AddListener(std::function<void(float)> l) { listeners_.push_back(std::move(l)); }
    void Click() override {}

private:
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
