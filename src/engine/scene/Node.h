#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class RectTransform;

// One object of the scene tree: name, tag, active flag, local transform, owned children and behaviours.
// A node built outside the scene (a template being filled) is detached; attaching it to a node of the
// scene wakes its behaviours. Destroy() only marks it: it still answers lookups until the frame ends.
// Whether it is active in the hierarchy is kept as a bit, updated by SetActive and re-parenting, so the
// frame's walks never climb to the root.
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Hierarchy
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    // Moves this node under another parent (the node keeps its local transform).
    void SetParent(Node& newParent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child lookup by "a/b/c" through direct children, active or not.
    Node* Find(std::string_view path) const;
    // Names from the scene root, joined by '/'.
    std::string Path() const;
    bool IsDescendantOf(const Node& ancestor) const;

    // Activity
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsMarkedForDestroy() const { return destroyMarked_; }
    Scene* GetScene() const { return scene_; }

    // Transform: position and scale in the parent's space, rotation in degrees counter-clockwise.
    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    Vec2 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    RectTransform* GetRectTransform() const { return rectTransform_; }

private:
    friend class Scene;
    friend class Behaviour;

    Behaviour& AttachBehaviour(std::unique_ptr<Behaviour> behaviour);
    std::unique_ptr<Node> Detach();
    void EnterScene(Scene& scene);
    // Recomputes the hierarchy bit from the parent's, down the subtree where it changes.
    void UpdateActiveInHierarchy();
    // Tells the scene that what its tree-order lookups find may have changed.
    void TreeChanged() const;
    // Offset of the parent-space origin used by layout (RectTransform anchors); zero for plain nodes.
    Vec2 LayoutOffset() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool activeInHierarchy_ = true;  // active_ here and at every ancestor
    bool destroyMarked_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    RectTransform* rectTransform_ = nullptr;
    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *behaviour;
    AttachBehaviour(std::move(behaviour));
    return ref;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed_) return t;
    return nullptr;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed_) out.push_back(t);
    for (const auto& c : children_) c->CollectInChildren(out, includeInactive);
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Behaviour::GetComponent() const {
    return node_->GetComponent<T>();
}

}  // namespace engine
