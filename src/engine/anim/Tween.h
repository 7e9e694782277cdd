#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/Object.h"

namespace engine {

using TweenId = uint64_t;
enum class LoopType { Restart, Yoyo };

// One running animation of a value over time. It belongs to its target: when the target dies the tween
// ends silently. The reference returned by TweenManager is for chaining settings right away; keep the
// Id() to kill it later.
class Tween {
public:
    Tween& SetEase(Ease ease, float overshoot = kBackOvershoot) {
        ease_ = ease;
        overshoot_ = overshoot;
        return *this;
    }
    Tween& SetDelay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    // loops: total number of cycles, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    Tween& OnComplete(std::function<void()> call) {
        onComplete_ = std::move(call);
        return *this;
    }
    TweenId Id() const { return id_; }

private:
    friend class TweenManager;

    TweenId id_ = 0;
    std::weak_ptr<Object::Lifetime> target_;
    const Object* targetKey_ = nullptr;
    std::function<void()> begin_;       // captures start values when the delay ends
    std::function<void(float)> apply_;  // applies eased progress
    std::function<void()> onComplete_;
    double duration_ = 0;
    double delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kBackOvershoot;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool begun_ = false;
    bool killed_ = false;
};

}  // namespace engine
