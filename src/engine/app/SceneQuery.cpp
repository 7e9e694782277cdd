/*
 * Walks the node tree depth first and turns nodes into paths, kinds, texts and JSON. The list
 * queries share one recursive walk from the scene's roots, and path matching and text search
 * filter its result with the static helpers. Nothing is cached, so a query sees the tree as it
 * stands, and the returned pointers do not own their nodes.
 */
#include "engine/app/SceneQuery.h"

#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Adds a parent before its children, so results come in tree order. With visibleOnly, a node that
// fails the test drops its whole branch, even children that carry no destroy mark themselves.
void Collect(Node& node, std::vector<Node*>& out, bool visibleOnly) {
    if (visibleOnly && !SceneQuery::IsVisible(node)) return;
    out.push_back(&node);
    for (auto& c : node.Children()) Collect(*c, out, visibleOnly);
}

}  // namespace

bool SceneQuery::IsVisible(const Node& node) {
    return node.GetScene() && node.ActiveInHierarchy() && !node.IsMarkedForDestroy();
}

std::string SceneQuery::DisplayPath(const Node& node) {
    std::string path = node.Name();
    // The nearest canvas above the node ends the path and is left out of it. The walk starts at
    // the parent, so a canvas node is not its own starting point.
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>()) return path;
        if (!n->Parent()) break;  // the scene's hidden world node
        path = n->Name() + "/" + path;
    }
    return node.Path();
}

std::string SceneQuery::Kind(const Node& node) {
    // The first match wins, so the order is a ranking: a node with both a Button and an Image is a
    // "Button".
    if (node.GetComponent<Button>()) return "Button";
    if (node.GetComponent<Toggle>()) return "Toggle";
    if (node.GetComponent<InputField>()) return "InputField";
    if (node.GetComponent<Text>()) return "Text";
    if (node.GetComponent<Image>()) return "Image";
    if (node.GetComponent<Collider2D>()) return "Collider";
    if (node.GetComponent<SpriteRenderer>()) return "Sprite";
    return "Node";
}

std::string SceneQuery::ShownText(const Node& node) {
    // A disabled Text does not count, and the input field is tried next.
    if (auto* t = node.GetComponent<Text>(); t && t->Enabled()) return t->GetText();
    if (auto* f = node.GetComponent<InputField>())
        return f->GetText().empty() ? f->placeholder : f->DisplayText();
    return {};
}

nlohmann::ordered_json SceneQuery::Describe(const Node& node) {
    nlohmann::ordered_json j;
    j["path"] = DisplayPath(node);
    j["kind"] = Kind(node);
    j["active"] = IsVisible(node);
    j["text"] = ShownText(node);
    auto* button = node.GetComponent<Button>();
    j["event"] = button ? button->eventName : "";
    auto* selectable = node.GetComponent<Selectable>();
    j["interactable"] = selectable != nullptr && selectable->CanOperate();
    return j;
}

std::vector<Node*> SceneQuery::AllNodes() const {
    std::vector<Node*> out;
    for (auto& root : scene_.Roots()) Collect(*root, out, false);
    return out;
}

std::vector<Node*> SceneQuery::VisibleNodes() const {
    std::vector<Node*> out;
    for (auto& root : scene_.Roots()) Collect(*root, out, true);
    return out;
}

std::vector<Node*> SceneQuery::Match(std::string_view path, bool visibleOnly) const {
    std::vector<Node*> out;
    for (Node* n : visibleOnly ? VisibleNodes() : AllNodes()) {
        if (n->IsMarkedForDestroy()) continue;
        const std::string p = DisplayPath(*n);
        // The character before the tail must be a slash: "Login" matches "Registration/Login"
        // (index 18 - 5 - 1 = 12 is the slash) but not "PreLogin".
        if (p == path ||
            (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/'))
            out.push_back(n);
    }
    return out;
}

bool SceneQuery::AnyVisibleTextContains(std::string_view text) const {
    for (Node* n : VisibleNodes())
        if (ShownText(*n).find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
