/*
 * Keeps the ownership tree, the cached active bits and the coordinate maths of nodes. Adding,
 * moving and switching a node update the links or flag and the active bits before Wake or Sleep
 * runs, since those run callbacks that may look at the tree. Parents own their children, while
 * parent_ and scene_ are plain back pointers. World positions are worked out through the parents
 * on each call, so moving a node leaves nothing to refresh.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::unique_ptr<Node> child) {
    assert(child && !child->parent_);
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    ref.UpdateActiveInHierarchy();
    TreeChanged();
    // The whole subtree must know its scene before Wake, because Awake may call App() on its
    // behaviours.
    if (scene_) ref.EnterScene(*scene_);
    if (scene_ && ref.ActiveInHierarchy()) scene_->Wake(ref);
    return ref;
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::Detach() {
    assert(parent_);
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // scene_ is still set here and Detach leaves it set, so SetParent can move a node without
    // entering the scene again.
    TreeChanged();
    parent_ = nullptr;
    UpdateActiveInHierarchy();
    return self;
}

void Node::SetParent(Node& newParent) {
    if (&newParent == parent_ || newParent.IsDescendantOf(*this) || &newParent == this) return;
    // Read before Detach, which recomputes the bit as if the node were a root. Only a real change
    // wakes or sleeps the node: moving between two active parents fires no OnDisable or OnEnable.
    const bool wasActive = scene_ && ActiveInHierarchy();
    std::unique_ptr<Node> self = Detach();
    self->parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    UpdateActiveInHierarchy();
    newParent.TreeChanged();
    if (newParent.scene_ && !scene_) EnterScene(*newParent.scene_);
    const bool nowActive = scene_ && ActiveInHierarchy();
    if (scene_ && wasActive && !nowActive) scene_->Sleep(*this);
    if (scene_ && !wasActive && nowActive) scene_->Wake(*this);
}

size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; }) - s.begin();
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    const size_t from = SiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
    // D. Anything past the end means last.
    index = std::min(index, s.size() - 1);
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
    if (index != from) TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        // Takes the first child of that name and does not backtrack: with two children called a,
        // the path a/b fails if only the second has b. An empty path returns this node.
        for (const auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::Path() const {
    // Roots hang under the scene's hidden world node, which has no parent and no name in paths.
    if (!parent_ || (scene_ && !parent_->parent_)) return name_;
    return parent_->Path() + "/" + name_;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

void Node::UpdateActiveInHierarchy() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on the ancestors only through this bit, so if it is unchanged the walk
    // can stop.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : children_) c->UpdateActiveInHierarchy();
}

void Node::TreeChanged() const {
    if (scene_) scene_->TreeChanged();
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    const bool wasActive = scene_ && ActiveInHierarchy();
    const bool before = activeInHierarchy_;
    active_ = active;
    UpdateActiveInHierarchy();
    if (activeInHierarchy_ != before) TreeChanged();
    const bool nowActive = scene_ && ActiveInHierarchy();
    if (wasActive && !nowActive) scene_->Sleep(*this);
    if (!wasActive && nowActive) scene_->Wake(*this);
}

void Node::EnterScene(Scene& scene) {
    scene_ = &scene;
    for (auto& b : behaviours_) scene.live_.push_back(b.get());
    for (auto& c : children_) c->EnterScene(scene);
}

Behaviour& Node::AttachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = *behaviour;
    b.node_ = this;
    if (auto* rt = dynamic_cast<RectTransform*>(&b)) rectTransform_ = rt;
    behaviours_.push_back(std::move(behaviour));
    if (scene_) {
        scene_->TreeChanged();
        scene_->live_.push_back(&b);
        if (ActiveInHierarchy()) {
            // Set first, so toggling SetEnabled inside Awake cannot run Awake twice. enabled_ is
            // read afterwards because Awake may switch it off.
            b.awoken_ = true;
            b.Awake();
            if (b.enabled_ && !b.destroyed_) scene_->EnableBehaviour(b);
        }
    }
    return b;
}

Vec2 Node::LayoutOffset() const {
    if (!rectTransform_ || !parent_ || !parent_->rectTransform_) return {};
    return rectTransform_->AnchorReferenceInParent();
}

Vec2 Node::TransformPoint(Vec2 local) const {
    // Scale, then rotation, then translation: with scale 2, no rotation, no layout offset and
    // position (10, 0), local (3, 0) becomes (16, 0) in the parent.
    Vec2 p = (local * localScale_).Rotated(localRotation_) + localPosition_ + LayoutOffset();
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, outermost parent first. A zero scale has no
// inverse, so that axis returns 0.
Vec2 Node::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = (p - localPosition_ - LayoutOffset()).Rotated(-localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 Node::Position() const { return TransformPoint({0, 0}); }

void Node::SetPosition(Vec2 world) {
    const Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // TransformPoint adds the layout offset back, so it is taken out here.
    localPosition_ = inParent - LayoutOffset();
}

float Node::Rotation() const { return localRotation_ + (parent_ ? parent_->Rotation() : 0.0f); }

Vec2 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

}  // namespace engine
