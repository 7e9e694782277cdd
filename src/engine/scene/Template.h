#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

// A scene template: a named function that fills a fresh root node with children and behaviours.
// Instantiate builds it detached, then attaches it, so every Awake sees the whole subtree.
struct Template {
    std::string name;
    std::function<void(Node& root)> build;
};

}  // namespace engine
