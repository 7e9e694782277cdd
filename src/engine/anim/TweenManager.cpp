/*
 * Creates, advances and ends tweens held in one list. The factory methods go through Add and store
 * closures: one reads the start value, the other applies eased progress. Update runs them frame by
 * frame; both Kill overloads only mark tweens, and the marked ones leave the list at the end of
 * Update. The list holds pointers, so a callback may add tweens while Update walks it without
 * moving the one being run.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Decaying oscillation that starts and ends at zero.
float Punch(float t, int vibrato) { return (1 - t) * std::sin(t * kPi * static_cast<float>(vibrato)); }
}  // namespace

// Tweens the target already has keep running, so when two drive the same property, the one added
// later is applied last in a frame and wins.
Tween& TweenManager::Add(Object& target, double duration) {
    auto t = std::make_unique<Tween>();
    t->id_ = nextId_++;
    t->target_ = target.LifeToken();
    t->targetKey_ = &target;
    t->duration_ = duration;
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

Tween& TweenManager::Move(Node& node, Vec2 worldTo, double duration) {
    Tween& t = Add(node, duration);
    // Shared because begin_ writes the start value and apply_ reads it later. Capturing node by
    // reference relies on Update and Kill testing the life token before they call either closure.
    auto from = std::make_shared<Vec2>();
    t.begin_ = [&node, from] { *from = node.Position(); };
    t.apply_ = [&node, from, worldTo](float e) { node.SetPosition(Vec2::Lerp(*from, worldTo, e)); };
    return t;
}

Tween& TweenManager::LocalMove(Node& node, Vec2 to, double duration) {
    Tween& t = Add(node, duration);
    auto from = std::make_shared<Vec2>();
    t.begin_ = [&node, from] { *from = node.LocalPosition(); };
    t.apply_ = [&node, from, to](float e) { node.SetLocalPosition(Vec2::Lerp(*from, to, e)); };
    return t;
}

Tween& TweenManager::Scale(Node& node, Vec2 to, double duration) {
    Tween& t = Add(node, duration);
    auto from = std::make_shared<Vec2>();
    t.begin_ = [&node, from] { *from = node.LocalScale(); };
    t.apply_ = [&node, from, to](float e) { node.SetLocalScale(Vec2::Lerp(*from, to, e)); };
    return t;
}

Tween& TweenManager::Rotate(Node& node, float degreesTo, double duration) {
    Tween& t = Add(node, duration);
    auto from = std::make_shared<float>();
    t.begin_ = [&node, from] { *from = node.LocalRotation(); };
    // Turns by the plain difference, not the shortest way round: from 350 to 10 it goes back
    // through 340 degrees.
    t.apply_ = [&node, from, degreesTo](float e) { node.SetLocalRotation(*from + (degreesTo - *from) * e); };
    return t;
}

Tween& TweenManager::Fill(Image& image, float to, double duration) {
    Tween& t = Add(image, duration);
    auto from = std::make_shared<float>();
    t.begin_ = [&image, from] { *from = image.FillAmount(); };
    t.apply_ = [&image, from, to](float e) { image.SetFillAmount(*from + (to - *from) * e); };
    return t;
}

Tween& TweenManager::Alpha(Graphic& graphic, float to, double duration) {
    Tween& t = Add(graphic, duration);
    auto from = std::make_shared<float>();
    t.begin_ = [&graphic, from] { *from = graphic.GetColor().a; };
    t.apply_ = [&graphic, from, to](float e) {
        // Reads the colour afresh at each step, so changes made elsewhere to red, green or blue
        // survive the fade.
        graphic.SetColor(graphic.GetColor().WithAlpha(*from + (to - *from) * e));
    };
    return t;
}

Tween& TweenManager::PunchPosition(Node& node, Vec2 punch, double duration, int vibrato) {
    Tween& t = Add(node, duration);
    auto origin = std::make_shared<Vec2>();
    t.begin_ = [&node, origin] { *origin = node.LocalPosition(); };
    t.apply_ = [&node, origin, punch, vibrato](float e) {
        // vibrato counts half swings, so 10 gives five full ones. At e = 0.05 the factor is 0.95 *
        // sin(pi / 2), an offset of 0.95 of punch.
        node.SetLocalPosition(*origin + punch * (e >= 1 ? 0 : Punch(e, vibrato)));
    };
    // The curve already decays by itself; the default OutQuad would crowd the swings towards the
    // start.
    t.ease_ = Ease::Linear;
    return t;
}

Tween& TweenManager::PunchScale(Node& node, Vec2 punch, double duration, int vibrato) {
    Tween& t = Add(node, duration);
    auto origin = std::make_shared<Vec2>();
    t.begin_ = [&node, origin] { *origin = node.LocalScale(); };
    t.apply_ = [&node, origin, punch, vibrato](float e) {
        node.SetLocalScale(*origin + punch * (e >= 1 ? 0 : Punch(e, vibrato)));
    };
    t.ease_ = Ease::Linear;
    return t;
}

Tween& TweenManager::Shake(Node& node, double duration, float strength, int vibrato) {
    Tween& t = Add(node, duration);
    auto origin = std::make_shared<Vec2>();
    t.begin_ = [&node, origin] { *origin = node.LocalPosition(); };
    t.apply_ = [&node, origin, strength, vibrato](float e) {
        if (e >= 1) {
            node.SetLocalPosition(*origin);
            return;
        }
        // Golden-angle steps give well-spread directions without a random source.
        const int step = static_cast<int>(e * static_cast<float>(vibrato));
        // With vibrato 10, e = 0.25 gives step 2: a turn of 275 degrees and an offset of 0.75 of
        // strength. The direction holds for a tenth of the run while the offset shrinks.
        const Vec2 dir = Vec2{1, 0}.Rotated(137.5f * static_cast<float>(step));
        node.SetLocalPosition(*origin + dir * (strength * (1 - e)));
    };
    t.ease_ = Ease::Linear;
    return t;
}

Tween& TweenManager::Value(Object& owner, float from, float to, double duration,
                           std::function<void(float)> setter) {
    Tween& t = Add(owner, duration);
    // The start value comes from the caller, so begin_ stays empty; Update and Kill must test it
    // before calling.
    t.apply_ = [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); };
    return t;
}

// Marks the tween and moves the callback out before running it, so a callback that kills the same
// target cannot complete this tween twice.
void TweenManager::Finish(Tween& t) {
    t.killed_ = true;
    if (t.onComplete_) {
        auto done = std::move(t.onComplete_);
        done();
    }
}

void TweenManager::Kill(const Object& target, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        // A new object can take the address of a dead one, so a matching address counts only while
        // the token is alive.
        if (t.killed_ || t.targetKey_ != &target || t.target_.expired()) continue;
        if (complete) {
            // A tween still in its delay has not read its start, and punches and shakes end on
            // that value, so it must be read before the final step.
            if (!t.begun_ && t.begin_) t.begin_();
            t.begun_ = true;
            t.apply_(1.0f);
            Finish(t);
        }
        t.killed_ = true;
    }
}

void TweenManager::Kill(TweenId id) {
    for (auto& t : tweens_)
        if (t->id_ == id) t->killed_ = true;
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->killed_ && t->targetKey_ == &target && !t->target_.expired();
    });
}

void TweenManager::Update(double deltaTime) {
    // Taken before the loop, so tweens added by callbacks first advance in the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.killed_) continue;
        if (t.target_.expired()) {
            t.killed_ = true;
            continue;
        }
        t.elapsed_ += deltaTime;
        if (t.elapsed_ < t.delay_) continue;
        if (!t.begun_) {
            t.begun_ = true;
            if (t.begin_) t.begin_();
        }
        double local = t.elapsed_ - t.delay_;
        bool cycleEnded = t.duration_ <= 0 || local >= t.duration_;
        float progress = cycleEnded ? 1.0f : static_cast<float>(local / t.duration_);
        // Odd cycles of a Yoyo run backwards, so two loops end at the start value.
        const bool reversed = t.loopType_ == LoopType::Yoyo && t.loopsDone_ % 2 == 1;
        t.apply_(Evaluate(t.ease_, reversed ? 1 - progress : progress, t.overshoot_));
        if (!cycleEnded) continue;
        ++t.loopsDone_;
        if (t.loops_ < 0 || t.loopsDone_ < t.loops_) {
            // Carries the surplus into the next cycle without repeating the delay: with duration
            // 1, a local time of 1.25 resumes at 0.25. A frame spanning several cycles still
            // counts as one loop. The 1e-6 floor keeps a zero duration from making fmod return
            // NaN.
            t.elapsed_ = t.delay_ + std::fmod(local - t.duration_, std::max(t.duration_, 1e-6));
            continue;
        }
        Finish(t);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed_; });
}

}  // namespace engine
