#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// UTF-8 text laid out in its RectTransform; lines wrap at the rectangle's width.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 32;  // canvas units
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;

private:
    std::string text_;
};

}  // namespace engine
