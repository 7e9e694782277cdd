#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Scene;

// What a player can see in the scene, for scripts and tests: visible nodes and texts, nodes by path
// from their canvas (or any tail of that path), and a JSON description of a node.
class SceneQuery {
public:
    explicit SceneQuery(const Scene& scene) : scene_(scene) {}

    static bool IsVisible(const Node& node);
    // "Layer1/Registration/Login" for a node under a canvas; the scene path for world nodes.
    static std::string DisplayPath(const Node& node);
    static std::string Kind(const Node& node);
    // The text a node shows (text, input field content or placeholder), empty when none.
    static std::string ShownText(const Node& node);
    static nlohmann::ordered_json Describe(const Node& node);

    std::vector<Node*> AllNodes() const;
    std::vector<Node*> VisibleNodes() const;
    // Nodes whose display path is `path` or ends with "/path"; only visible ones unless asked.
    std::vector<Node*> Match(std::string_view path, bool visibleOnly) const;
    bool AnyVisibleTextContains(std::string_view text) const;

private:
    const Scene& scene_;
};

}  // namespace engine
