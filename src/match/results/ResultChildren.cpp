/*
 * Finds a child of a result panel or row by its path and changes its text, colour, visibility or
 * picture. Text and pictures share one lookup that gives null when the node, the child or the
 * component is missing, so callers need no checks of their own.
 */
#include "match/results/ResultChildren.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
template <class T>
T* ComponentAt(engine::Node* node, const std::string& path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ResultChildren::SetText(engine::Node* node, const std::string& path, const std::string& text) {
    if (auto* label = ComponentAt<engine::Text>(node, path)) label->SetText(text);
}

void ResultChildren::SetTextColor(engine::Node* node, const std::string& path, engine::Color color) {
    if (auto* label = ComponentAt<engine::Text>(node, path)) label->SetColor(color);
}

void ResultChildren::SetActive(engine::Node* node, const std::string& path, bool active) {
    if (engine::Node* child = node ? node->Find(path) : nullptr) child->SetActive(active);
}

void ResultChildren::SetPhoto(engine::Node* node, const std::string& path, const engine::SpriteRef& picture) {
    // The test belongs here alone: SetSprite hands on an empty picture too.
    if (!picture.Empty()) SetSprite(node, path, picture);
}

void ResultChildren::SetSprite(engine::Node* node, const std::string& path,
                               const engine::SpriteRef& picture) {
    if (auto* image = ComponentAt<engine::Image>(node, path)) image->SetSprite(picture);
}

void ResultChildren::SetWinsAndLosses(engine::Node* panel, int wins, int losses) {
    // The path fits a tile that ResultLook::Tally builds under the name "Wins".
    SetText(panel, "Wins/Text", std::to_string(wins));
    SetText(panel, "Lose/Text", std::to_string(losses));
}
