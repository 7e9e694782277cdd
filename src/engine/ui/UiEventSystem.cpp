/*
 * Resolves a canvas point to its topmost raycast target, then turns pointer, wheel and keyboard
 * input into clicks, scrolling and edits. The search visits canvases from the highest sorting
 * order down and walks each tree in drawing order. Process is the per-frame entry: queued clicks
 * run first, then typing, press, movement, release and wheel. The pressed widget, scroll view,
 * positions and focus persist between frames, which lets a release be judged against its press.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 12;  // canvas units before a press becomes a drag
constexpr float kWheelStep = 60;      // canvas units per wheel notch

// Pre-order walk in drawing order; the last hit found is the topmost.
void FindTopmost(Node& node, Vec2 p, Node*& hit) {
    if (!node.ActiveSelf() || node.IsMarkedForDestroy()) return;
    // A mask rejects points outside its rectangle for its whole subtree, so content scrolled out
    // of view cannot be hit.
    if (node.GetComponent<Mask>() && node.GetRectTransform() &&
        !node.GetRectTransform()->WorldRect().Contains(p))
        return;
    // A hit does not end the walk, since children and later siblings draw on top and may replace
    // it. Children are tried even when the point lies outside this node.
    if (auto* g = node.GetComponent<Graphic>(); g && g->Enabled() && g->raycastTarget &&
                                                node.GetRectTransform() &&
                                                node.GetRectTransform()->WorldRect().Contains(p))
        hit = &node;
    for (auto& c : node.Children()) FindTopmost(*c, p, hit);
}

void CollectCanvases(Node& node, std::vector<Canvas*>& out) {
    if (!node.ActiveSelf() || node.IsMarkedForDestroy()) return;
    if (auto* c = node.GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        // Canvases nested under an enabled canvas are not listed, because FindTopmost reaches them
        // through the outer one.
        return;
    }
    for (auto& child : node.Children()) CollectCanvases(*child, out);
}

}  // namespace

void UiEventSystem::QueueClick(Ref<Selectable> target) { queued_.push_back(std::move(target)); }

UiEventSystem::Hit UiEventSystem::TopmostGraphic(const Scene& scene, Vec2 canvas) const {
    std::vector<Canvas*> canvases;
    for (const auto& root : scene.Roots()) CollectCanvases(*root, canvases);
    // The stable sort keeps canvases of equal order in tree order, so the first one collected wins
    // a tie.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* c : canvases) {
        Node* hit = nullptr;
        FindTopmost(c->GetNode(), canvas, hit);
        if (hit) return {hit};
    }
    return {};
}

Node* UiEventSystem::PointerTarget(const Scene& scene, Vec2 canvas) const {
    return TopmostGraphic(scene, canvas).node;
}

bool UiEventSystem::CatchesPointer(Node& node, Vec2 canvas) {
    Node* hit = nullptr;
    FindTopmost(node, canvas, hit);
    return hit != nullptr;
}

Selectable* UiEventSystem::HitTest(const Scene& scene, Vec2 canvas) const {
    Hit hit = TopmostGraphic(scene, canvas);
    if (!hit.node) return nullptr;
    Selectable* s = hit.node->GetComponentInParent<Selectable>();
    // A widget that cannot operate yields null instead of letting the tap fall through to what
    // lies beneath.
    return s && s->CanOperate() ? s : nullptr;
}

void UiEventSystem::Activate(Selectable& target) {
    InputField* field = focused_.Get();
    if (field && field != &target) {
        // Focus is released before EndEdit, so code run by it already sees no focused field.
        focused_.Reset();
        field->EndEdit();
    }
    target.Click();
    if (auto* f = dynamic_cast<InputField*>(&target); f && f->IsFocused()) focused_ = f;
}

void UiEventSystem::Process(const Scene& scene, const Input& input) {
    // Draining a local copy keeps the loop valid when a click handler queues another click; that
    // one waits for the next call.
    auto queued = std::move(queued_);
    queued_.clear();
    for (auto& ref : queued)
        if (Selectable* s = ref.Get()) Activate(*s);

    if (InputField* field = focused_.Get()) {
        if (!field->IsFocused()) {
            focused_.Reset();
        } else {
            if (!input.TypedText().empty()) field->Type(input.TypedText());
            for (int i = input.KeyPresses("backspace"); i > 0; --i) field->Backspace();
            if (input.GetKeyDown("return")) {
                focused_.Reset();
                field->EndEdit();
            }
        }
    }

    const Vec2 p = input.PointerPosition();
    if (input.PointerDown()) {
        pressed_ = HitTest(scene, p);
        Hit hit = TopmostGraphic(scene, p);
        dragScroll_ = hit.node ? hit.node->GetComponentInParent<ScrollRect>() : nullptr;
        pressPosition_ = lastPosition_ = p;
        dragging_ = false;
    }
    if (input.PointerHeld() || input.PointerUp()) {
        if (ScrollRect* scroll = dragScroll_.Get()) {
            // Moves of 8 and then 6 units in one direction total 14, which starts the drag and
            // scrolls by the last 6. Without a scroll view dragging_ stays false, so a long slide
            // can still end as a tap.
            if (!dragging_ && Vec2::Distance(p, pressPosition_) > kDragThreshold) dragging_ = true;
            if (dragging_) scroll->ScrollBy(p - lastPosition_);
        }
        lastPosition_ = p;
    }
    if (input.PointerUp()) {
        Selectable* target = pressed_.Get();
        if (!dragging_ && target && HitTest(scene, p) == target) {
            Activate(*target);
        } else if (!dragging_ && !target) {
            if (InputField* field = focused_.Get()) {
                focused_.Reset();
                field->EndEdit();
            }
        }
        pressed_.Reset();
        dragScroll_.Reset();
        dragging_ = false;
    }
    if (input.ScrollAmount() != 0) {
        Hit hit = TopmostGraphic(scene, p);
        if (ScrollRect* scroll = hit.node ? hit.node->GetComponentInParent<ScrollRect>() : nullptr)
            scroll->ScrollBy({0, -input.ScrollAmount() * kWheelStep});
    }
}

}  // namespace engine
