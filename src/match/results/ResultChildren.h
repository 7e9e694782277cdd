#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Node.h"

// Fills the named children of a result panel or row. A missing node or child is skipped, so a layout
// without one of them still shows the rest. Stateless.
class ResultChildren {
public:
    static void SetText(engine::Node* node, const std::string& path, const std::string& text);
    static void SetTextColor(engine::Node* node, const std::string& path, engine::Color color);
    static void SetActive(engine::Node* node, const std::string& path, bool active);
    // An empty picture keeps the layout's own (the default avatar).
    static void SetPhoto(engine::Node* node, const std::string& path, const engine::SpriteRef& picture);
    static void SetSprite(engine::Node* node, const std::string& path, const engine::SpriteRef& picture);
    // "Wins/Text" and "Lose/Text".
    static void SetWinsAndLosses(engine::Node* panel, int wins, int losses);
};
