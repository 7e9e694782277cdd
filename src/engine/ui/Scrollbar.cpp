/*
 * Keeps a value within 0..1 and runs its listeners only on a change with notify set.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    if (!notify) return;
    auto listeners = listeners_;
    for (auto& l : listeners) l(v);
}

}  // namespace engine
