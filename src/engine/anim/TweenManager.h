#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node;
class Graphic;
class Image;

// Runs every tween once per frame after the scheduler. Start values are taken when a tween's delay ends,
// so chained tweens start where the previous one left off.
class TweenManager {
public:
    Tween& Move(Node& node, Vec2 worldTo, double duration);
    Tween& LocalMove(Node& node, Vec2 to, double duration);
    Tween& Scale(Node& node, Vec2 to, double duration);
    Tween& Rotate(Node& node, float degreesTo, double duration);
    Tween& Fill(Image& image, float to, double duration);
    Tween& Alpha(Graphic& graphic, float to, double duration);
    // Oscillates the local position (or scale) around its start and comes back to it.
    Tween& PunchPosition(Node& node, Vec2 punch, double duration, int vibrato = 10);
    Tween& PunchScale(Node& node, Vec2 punch, double duration, int vibrato = 10);
    Tween& Shake(Node& node, double duration, float strength, int vibrato = 10);
    // A float from one value to another through a setter; ends with its owner.
    Tween& Value(Object& owner, float from, float to, double duration, std::function<void(float)> setter);

    // Ends the target's tweens; with complete, their end values are applied and completions run.
    void Kill(const Object& target, bool complete = false);
    void Kill(TweenId id);
    bool IsTweening(const Object& target) const;
    void Update(double deltaTime);
    size_t Count() const { return tweens_.size(); }

private:
    Tween& Add(Object& target, double duration);
    void Finish(Tween& t);

    TweenId nextId_ = 1;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
