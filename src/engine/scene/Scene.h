#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {

class Application;

// The tree of live nodes and the lifecycle of their behaviours. Roots are either persistent (they outlive
// LoadScene) or belong to the current scene. Every deletion waits for FlushDestroyed at the end of the
// frame, so code may destroy any node, its own included, while the frame walks the tree.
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
};

template <class T>
T* Scene::FindObjectOfType() const {
    return world_->GetComponentInChildren<T>(false);
}

}  // namespace engine
