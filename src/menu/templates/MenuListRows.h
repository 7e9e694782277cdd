#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"

class ScrollViewSpawner;

namespace engine {
class Node;
}

// The rows of the store and the buddy list: a row template with "Image", "Button" and "Text" children,
// filled from a list with alternate rows showing their background. Stateless.
class MenuListRows {
public:
    struct Row {
        engine::SpriteRef picture;        // "Image"
        engine::SpriteRef buttonPicture;  // "Button"
        std::string text;                 // "Text"
    };

    static engine::Template RowTemplate();
    // Replaces every row under the list's container: odd rows opaque (1, 1, 1, 1), even ones clear.
    static void Fill(ScrollViewSpawner& list, const std::vector<Row>& rows);
    // The scrolling list inside parent; its content is the list's container.
    static void BuildList(engine::Node& parent, ScrollViewSpawner& list);
    // A scrolling "Viewport" filling parent; returns its "Container", where rows stack from the top.
    static engine::Node& BuildScroll(engine::Node& parent);
};
