#pragma once

#include <string>

namespace engine {
class Node;
}

// Writes the text of a named child of a row or panel built from a template (nothing when the child or
// its Text is missing, as template data may leave one out). Stateless.
class ChildText {
public:
    static void Set(engine::Node& parent, const char* path, const std::string& text);
};
