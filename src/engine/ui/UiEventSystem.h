#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Object.h"

namespace engine {

class Input;
class InputField;
class Node;
class Scene;
class ScrollRect;
class Selectable;

// Turns the pointer and typed text into widget actions once per frame: a tap is a press and release on
// the same widget without a drag; a drag moves the scroll view under it; typed text goes to the focused
// input field. The topmost raycast target under the pointer takes the tap, so a panel blocks what lies
// beneath it.
class UiEventSystem {
public:
    // A tap decided elsewhere (scripts); it runs in the next input step.
    void QueueClick(Ref<Selectable> target);
    void Process(const Scene& scene, const Input& input);

    // The widget a tap at this canvas point would operate, or null (nothing there, or blocked).
    Selectable* HitTest(const Scene& scene, Vec2 canvas) const;
    // The topmost node that catches the pointer at this canvas point, or null.
    Node* PointerTarget(const Scene& scene, Vec2 canvas) const;
    // Whether something in this subtree would catch the pointer at the point, were it on top.
    static bool CatchesPointer(Node& node, Vec2 canvas);
    InputField* Focused() const { return focused_.Get(); }

private:
    struct Hit {
        Node* node = nullptr;
    };
    Hit TopmostGraphic(const Scene& scene, Vec2 canvas) const;
    void Activate(Selectable& target);

    std::vector<Ref<Selectable>> queued_;
    Ref<Selectable> pressed_;
    Ref<ScrollRect> dragScroll_;
    Ref<InputField> focused_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragging_ = false;
};

}  // namespace engine
