#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Logger;
class Text;

// Watches the texts a renderer draws for ones that do not fit their rectangle at the reference size:
// logs one line per text path, and keeps the paths, so a screenshot run can fail on them. Owned by the
// renderer and shared by its painters.
class TextFitCheck {
public:
    explicit TextFitCheck(Logger& log) : log_(log) {}

    // Sizes in canvas units: the text as laid out, and its rectangle.
    void Check(const Text& text, Vec2 drawn, Vec2 rect);
    // Paths of the texts found too big, in the order they were found.
    const std::vector<std::string>& Overflows() const { return overflows_; }

private:
    static constexpr float kSlack = 1;  // canvas units of rounding allowed

    Logger& log_;
    std::unordered_set<std::string> reported_;
    std::vector<std::string> overflows_;
};

}  // namespace engine
