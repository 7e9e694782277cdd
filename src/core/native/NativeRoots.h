#pragma once

namespace engine {
class Scene;
}

// The persistent roots of the phone and outside-service components, made once at start after the
// first-run wipe, so the permission keys they store survive it.
namespace NativeRoots {

void Create(engine::Scene& scene);

}  // namespace NativeRoots
