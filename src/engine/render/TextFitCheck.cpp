/*
 * Compares a text's laid-out size with its rectangle and records each overflowing path once, in
 * the log and in the list.
 */
#include "engine/render/TextFitCheck.h"

#include <cmath>

#include "engine/app/SceneQuery.h"
#include "engine/log/Logger.h"
#include "engine/ui/Text.h"

namespace engine {

void TextFitCheck::Check(const Text& text, Vec2 drawn, Vec2 rect) {
    // A width of 101 in a rectangle 100 wide still passes; 101.5 is reported as 102.
    if (drawn.x <= rect.x + kSlack && drawn.y <= rect.y + kSlack) return;
    std::string path = SceneQuery::DisplayPath(text.GetNode());
    // The path alone is the key, so another text at that path later stays silent.
    if (!reported_.insert(path).second) return;
    log_.Error("text: \"" + text.GetText() + "\" at " + path + " needs " +
               std::to_string(static_cast<int>(std::ceil(drawn.x))) + " × " +
               std::to_string(static_cast<int>(std::ceil(drawn.y))) + " but its rectangle is " +
               std::to_string(static_cast<int>(rect.x)) + " × " + std::to_string(static_cast<int>(rect.y)));
    overflows_.push_back(std::move(path));
}

}  // namespace engine
