#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {

class Application;
class LayoutGroup;

// The tree of live nodes and the lifecycle of their behaviours. Roots are either persistent (they outlive
// LoadScene) or belong to the current scene. Every deletion waits for FlushDestroyed at the end of the
// frame, so code may destroy any node, its own included, while the frame walks the tree. Lookups in tree
// order that every frame makes (layout groups, the main camera) are kept until the tree changes: a node
// added, moved, re-ordered, switched on or off in the hierarchy, a behaviour attached or a deletion.
class Scene {
public:
    explicit Scene(Application& app);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Application& App() const { return app_; }

    Node& CreateRoot(std::string name, bool persistent = false);
    // Builds the template detached, then attaches it under parent (a new root when null).
    Node& Instantiate(const Template& tpl, Node* parent = nullptr, bool persistent = false);
    // Marks every non-persistent root for destroy and instantiates the template as the new scene.
    Node& LoadScene(const Template& tpl);
    void Destroy(Node& node);
    void Destroy(Behaviour& behaviour);

    const std::vector<std::unique_ptr<Node>>& Roots() const { return world_->Children(); }
    bool IsPersistent(const Node& root) const;
    // First active behaviour of the type, in tree order.
    template <class T>
    T* FindObjectOfType() const;
    // The same, remembered until the tree changes.
    template <class T>
    T* FindCachedObjectOfType() const;
    // Layout groups on nodes active in the hierarchy, parents before children (pre-order).
    const std::vector<LayoutGroup*>& ActiveLayoutGroups();

    // Frame steps, called by the Application.
    void RunStarts();
    void RunUpdates();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void FlushDestroyed();
    size_t LiveBehaviourCount() const { return live_.size(); }

private:
    friend class Node;
    friend class Behaviour;

    void TreeChanged() { ++treeRevision_; }
    Behaviour* CachedLookup(std::type_index type, Behaviour* (*find)(const Scene&)) const;
    void Wake(Node& node);
    void Sleep(Node& node);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void TearDown(Node& node);
    void TearDownBehaviour(Behaviour& b);
    template <class F>
    void ForEachLive(F&& f);

    Application& app_;
    std::unique_ptr<Node> world_;  // hidden parent of all roots
    std::vector<Node*> persistentRoots_;
    std::vector<Behaviour*> live_;  // registered behaviours, in order of attach
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    bool tearingDown_ = false;
    uint64_t treeRevision_ = 1;
    struct Lookup {
        uint64_t revision = 0;
        Ref<Behaviour> found;
    };
    mutable std::unordered_map<std::type_index, Lookup> lookups_;
    std::vector<LayoutGroup*> layoutGroups_;
    uint64_t layoutGroupsRevision_ = 0;
};

template <class T>
T* Scene::FindObjectOfType() const {
    return world_->GetComponentInChildren<T>(false);
}

template <class T>
T* Scene::FindCachedObjectOfType() const {
    Behaviour* found =
        CachedLookup(typeid(T), [](const Scene& scene) -> Behaviour* { return scene.FindObjectOfType<T>(); });
    return static_cast<T*>(found);
}

}  // namespace engine
