/*
 * Drives the life of behaviours from waking to teardown. Wake calls Awake and OnEnable and queues
 * the behaviour for RunStarts, and the per-frame walks reach only what has started. Destroy merely
 * queues; FlushDestroyed later runs the callbacks and frees the objects, so it must not be called
 * from inside a walk over live_. Flags on each behaviour hold Awake and Start to one run. Cached
 * lookups are compared with treeRevision_ and refilled when it has moved.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/app/Application.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Scene::Scene(Application& app) : app_(app), world_(std::make_unique<Node>("World")) { world_->scene_ = this; }

Scene::~Scene() {
    // Destroy only queues, so this loop does not change Children(). The flush then runs callbacks
    // that use the application, which must therefore outlive the scene.
    for (auto& root : world_->Children()) Destroy(*root);
    FlushDestroyed();
}

Node& Scene::CreateRoot(std::string name, bool persistent) {
    Node& root = world_->CreateChild(std::move(name));
    if (persistent) persistentRoots_.push_back(&root);
    return root;
}

Node& Scene::Instantiate(const Template& tpl, Node* parent, bool persistent) {
    auto root = std::make_unique<Node>(tpl.name);
    // Built while detached, so no Awake runs until the template is complete.
    if (tpl.build) tpl.build(*root);
    Node& attached = (parent ? *parent : *world_).AddChild(std::move(root));
    if (!parent && persistent) persistentRoots_.push_back(&attached);
    return attached;
}

Node& Scene::LoadScene(const Template& tpl) {
    // The old roots are only marked: the new scene wakes before they get OnDestroy, and both exist
    // until the next flush.
    for (auto& root : world_->Children())
        if (!IsPersistent(*root)) Destroy(*root);
    return Instantiate(tpl);
}

bool Scene::IsPersistent(const Node& root) const {
    return std::find(persistentRoots_.begin(), persistentRoots_.end(), &root) != persistentRoots_.end();
}

Behaviour* Scene::CachedLookup(std::type_index type, Behaviour* (*find)(const Scene&)) const {
    Lookup& lookup = lookups_[type];
    if (lookup.revision != treeRevision_) {
        // A miss is kept as well, so an absent type is searched for once per revision.
        lookup.found = find(*this);
        lookup.revision = treeRevision_;
    }
    return lookup.found.Get();
}

const std::vector<LayoutGroup*>& Scene::ActiveLayoutGroups() {
    if (layoutGroupsRevision_ != treeRevision_) {
        layoutGroups_.clear();
        world_->CollectInChildren(layoutGroups_, false);
        layoutGroupsRevision_ = treeRevision_;
    }
    return layoutGroups_;
}

void Scene::Destroy(Node& node) {
    if (node.destroyMarked_) return;
    node.destroyMarked_ = true;
    destroyNodes_.emplace_back(&node);
}

void Scene::Destroy(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    // The behaviour is not marked yet, so it may be queued twice; the flush skips the second entry
    // by destroyed_.
    destroyBehaviours_.emplace_back(&behaviour);
}

void Scene::Wake(Node& node) {
    if (!node.ActiveInHierarchy() || node.destroyMarked_) return;
    // Index loops: Awake may add behaviours or children.
    for (size_t i = 0; i < node.behaviours_.size(); ++i) {
        Behaviour& b = *node.behaviours_[i];
        if (b.destroyed_) continue;
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        // Checked again because Awake may have disabled the behaviour or its node. A behaviour
        // added by Awake was already handled in AttachBehaviour, and its flags make this pass do
        // nothing.
        if (b.enabled_ && node.ActiveInHierarchy()) EnableBehaviour(b);
    }
    for (size_t i = 0; i < node.children_.size(); ++i)
        if (node.children_[i]->active_) Wake(*node.children_[i]);
}

void Scene::Sleep(Node& node) {
    for (size_t i = 0; i < node.behaviours_.size(); ++i) DisableBehaviour(*node.behaviours_[i]);
    for (size_t i = 0; i < node.children_.size(); ++i) Sleep(*node.children_[i]);
}

void Scene::EnableBehaviour(Behaviour& b) {
    if (b.enabledCalled_ || b.destroyed_) return;
    b.enabledCalled_ = true;
    b.OnEnable();
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.emplace_back(&b);
    }
}

void Scene::DisableBehaviour(Behaviour& b) {
    if (!b.enabledCalled_) return;
    b.enabledCalled_ = false;
    app_.Tasks().StopAll(b);
    b.OnDisable();
}

void Scene::RunStarts() {
    // Starts may create behaviours that start in this same step.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared even when the start is skipped, so the next EnableBehaviour queues it again.
            b->startQueued_ = false;
            if (b->started_ || b->destroyed_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

template <class F>
void Scene::ForEachLive(F&& f) {
    // Behaviours added during the walk wait for the next frame; none is deleted before FlushDestroyed.
    // One not started yet hears nothing until its Start has run.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = live_[i];
        if (b->started_ && !b->destroyed_ && b->IsActiveAndEnabled()) f(*b);
    }
}

void Scene::RunUpdates() {
    ForEachLive([](Behaviour& b) { b.Update(); });
}

void Scene::NotifyPause(bool paused) {
    ForEachLive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachLive([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachLive([](Behaviour& b) { b.OnApplicationQuit(); });
}

void Scene::TearDownBehaviour(Behaviour& b) {
    if (b.destroyed_) return;
    DisableBehaviour(b);
    b.destroyed_ = true;
    app_.Scheduler().CancelAll(b);
    // A second stop, after the one in DisableBehaviour, catches coroutines that OnDisable started.
    app_.Tasks().StopAll(b);
    // OnDestroy pairs with Awake: a behaviour whose node never became active gets neither.
    if (b.awoken_) b.OnDestroy();
}

void Scene::TearDown(Node& node) {
    for (size_t i = 0; i < node.children_.size(); ++i) TearDown(*node.children_[i]);
    for (size_t i = 0; i < node.behaviours_.size(); ++i) TearDownBehaviour(*node.behaviours_[i]);
}

void Scene::FlushDestroyed() {
    // A call from within OnDestroy returns at once; the outer loop picks up what was queued.
    if (tearingDown_) return;
    tearingDown_ = true;
    // OnDestroy may destroy more; loop until nothing is pending.
    while (!destroyNodes_.empty() || !destroyBehaviours_.empty()) {
        auto behaviours = std::move(destroyBehaviours_);
        destroyBehaviours_.clear();
        std::vector<std::unique_ptr<Behaviour>> doomedBehaviours;
        for (auto& ref : behaviours) {
            Behaviour* b = ref.Get();
            if (!b || b->destroyed_) continue;
            TearDownBehaviour(*b);
            auto& list = b->node_->behaviours_;
            // Searched only after the teardown, whose callbacks may add behaviours and reallocate
            // the list.
            auto it = std::find_if(list.begin(), list.end(), [b](const auto& p) { return p.get() == b; });
            if (static_cast<Behaviour*>(b->node_->rectTransform_) == b) b->node_->rectTransform_ = nullptr;
            doomedBehaviours.push_back(std::move(*it));
            list.erase(it);
        }

        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        std::vector<std::unique_ptr<Node>> doomedNodes;
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            if (!n) continue;
            TearDown(*n);
            persistentRoots_.erase(std::remove(persistentRoots_.begin(), persistentRoots_.end(), n),
                                   persistentRoots_.end());
            if (n->parent_) doomedNodes.push_back(n->Detach());
        }
        // live_ holds plain pointers and the test reads through them, so this must come before the
        // doomed objects are freed.
        std::erase_if(live_, [](Behaviour* b) { return b->destroyed_; });
        if (!behaviours.empty() || !nodes.empty()) TreeChanged();
        // A doomed subtree may hold nodes queued separately; those refs expire as it is freed.
        doomedNodes.clear();
        doomedBehaviours.clear();
    }
    tearingDown_ = false;
}

}  // namespace engine
