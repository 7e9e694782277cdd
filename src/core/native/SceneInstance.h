#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

// The lookup behind a facade's `SharedInstance`: the scene is searched while nothing is remembered, and
// only a component found is remembered, as a handle. A miss is never kept, so a component made later is
// still found, and one destroyed reads as none until the next search.
template <class T>
class SceneInstance {
public:
    T* Get(const engine::Scene& scene) {
        if (T* cached = cached_.Get()) return cached;
        T* found = scene.FindObjectOfType<T>();
        cached_ = found;
        return found;
    }

private:
    engine::Ref<T> cached_;
};
