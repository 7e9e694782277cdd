/*
 * Builds UI nodes through chained calls, each applied to the node at once. The constructor makes
 * sure there is a RectTransform, which the layout calls rely on, and the visual and click calls
 * reuse a component of their kind or add one. Order matters among layout calls, because some
 * overwrite what others set.
 */
#include "engine/ui/UiBuilder.h"

#include <cassert>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiBuilder UiBuilder::Child(Node& parent, std::string name) {
    return UiBuilder(parent.CreateChild(std::move(name)));
}

UiBuilder::UiBuilder(Node& node) : node_(node) {
    if (!node_.GetRectTransform()) node_.AddComponent<RectTransform>();
}

RectTransform& UiBuilder::Rect() const { return *node_.GetRectTransform(); }

UiBuilder& UiBuilder::Size(Vec2 size) {
    Rect().SetSize(size);
    return *this;
}

// The position is the pivot's offset from the anchor point, so the same p lands elsewhere under
// other anchors.
UiBuilder& UiBuilder::At(Vec2 p) {
    Rect().SetAnchoredPosition(p);
    return *this;
}

// Also overwrites the pivot, so call Pivot after this one.
UiBuilder& UiBuilder::Anchor(Vec2 anchorAndPivot) {
    Rect().SetAnchor(anchorAndPivot);
    return *this;
}

UiBuilder& UiBuilder::Anchors(Vec2 min, Vec2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}

UiBuilder& UiBuilder::Pivot(Vec2 pivot) {
    Rect().SetPivot(pivot);
    return *this;
}

// Replaces anchors, pivot, size and position together; a later Size would undo the margins.
UiBuilder& UiBuilder::Stretch(float left, float bottom, float right, float top) {
    Rect().Stretch(left, bottom, right, top);
    return *this;
}

UiBuilder& UiBuilder::Active(bool active) {
    node_.SetActive(active);
    return *this;
}

UiBuilder& UiBuilder::Sprite(SpriteRef sprite, Color color) {
    auto* image = node_.GetComponent<engine::Image>();
    if (!image) image = &node_.AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return *this;
}

UiBuilder& UiBuilder::Fill(Color color, float cornerRadius) {
    // The empty sprite replaces one set earlier, and the call guarantees the Image that GetImage
    // needs next.
    Sprite({}, color);
    GetImage().cornerRadius = cornerRadius;
    return *this;
}

UiBuilder& UiBuilder::Label(std::string text, float fontSize, Color color, TextAlign align, bool bold) {
    auto* t = node_.GetComponent<engine::Text>();
    if (!t) t = &node_.AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->fontSize = fontSize;
    t->SetColor(color);
    t->alignment = align;
    t->bold = bold;
    return *this;
}

// Bind adds a listener and removes none, so calling this twice makes one click run both handlers,
// each with its own event name.
UiBuilder& UiBuilder::OnClick(std::string eventName, std::function<void(const std::string&)> handler) {
    auto* b = node_.GetComponent<engine::Button>();
    if (!b) b = &node_.AddComponent<engine::Button>();
    b->Bind(std::move(eventName), std::move(handler));
    return *this;
}

// Sprite or Fill must have run, or the node must already have an Image; the assert checks this
// only in builds without NDEBUG.
engine::Image& UiBuilder::GetImage() const {
    assert(node_.GetComponent<engine::Image>());
    return *node_.GetComponent<engine::Image>();
}

engine::Text& UiBuilder::GetText() const {
    assert(node_.GetComponent<engine::Text>());
    return *node_.GetComponent<engine::Text>();
}

engine::Button& UiBuilder::GetButton() const {
    assert(node_.GetComponent<engine::Button>());
    return *node_.GetComponent<engine::Button>();
}

}  // namespace engine
