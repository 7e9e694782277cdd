/*
 * Hides its node a fixed time after it is enabled, with one wait pending at most.
 */
#include "core/ui/self_hide_dot.h"

#include "engine/scene/Node.h"

namespace {
constexpr double kShownSeconds = 0.75;
}

void self_hide_dot::OnEnable() {
    if (!called) return;
    called = false;
    Invoke("Hide", kShownSeconds, [this] {
        called = true;
        GetNode().SetActive(false);
    });
}
