#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/SpriteRef.h"
#include "engine/ui/Text.h"

namespace engine {

class Button;
class Image;
class Node;
class RectTransform;

// Fluent set-up of a UI node for template code, e.g.
//   UiBuilder::Child(panel, "Send").Size({240, 80}).At({0, -300}).Sprite("Buttons/green").OnClick("send", h);
// The node and its components are ordinary; the builder only saves repetition.
class UiBuilder {
public:
    // Adds a child with a RectTransform (centred, 100 × 100 until sized).
    static UiBuilder Child(Node& parent, std::string name);
    explicit UiBuilder(Node& node);

    UiBuilder& Size(Vec2 size);
    UiBuilder& At(Vec2 anchoredPosition);
    UiBuilder& Anchor(Vec2 anchorAndPivot);
    UiBuilder& Anchors(Vec2 min, Vec2 max);
    UiBuilder& Pivot(Vec2 pivot);
    UiBuilder& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    UiBuilder& Active(bool active);

    // An image; without a sprite it is a plain (optionally rounded) colour panel.
    UiBuilder& Sprite(SpriteRef sprite, Color color = Color::White());
    UiBuilder& Fill(Color color, float cornerRadius = 0);
    UiBuilder& Label(std::string text, float fontSize = 32, Color color = Color::White(),
                     TextAlign align = TextAlign::Center, bool bold = false);
    // A button bound to an event name; the handler receives the name.
    UiBuilder& OnClick(std::string eventName, std::function<void(const std::string&)> handler);

    Node& GetNode() const { return node_; }
    operator Node&() const { return node_; }  // NOLINT: builders stand in for their node
    RectTransform& Rect() const;
    engine::Image& GetImage() const;
    engine::Text& GetText() const;
    engine::Button& GetButton() const;

private:
    Node& node_;
};

}  // namespace engine
