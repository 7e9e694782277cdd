/*
 * Switches a behaviour on and off and forwards its timed calls and coroutines to the application's
 * scheduler and task runner, passing itself as owner. Whatever goes through App() needs a node
 * already in a scene, so it works from Awake on but not in a constructor.
 */
#include "engine/scene/Behaviour.h"

#include <cassert>

#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Application& Behaviour::App() const {
    assert(node_ && node_->GetScene() && "App() needs a behaviour attached to the scene");
    return node_->GetScene()->App();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Outside an active node of a scene only the flag changes; Scene::Wake reads it later.
    enabled_ = enabled;
    Scene* scene = node_ ? node_->GetScene() : nullptr;
    if (!scene || !node_->ActiveInHierarchy()) return;
    if (enabled) {
        // Can happen when another behaviour's Awake enables this one before Scene::Wake has
        // reached it. Setting awoken_ keeps that walk from calling Awake again.
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        scene->EnableBehaviour(*this);
    } else {
        scene->DisableBehaviour(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->GetScene() && node_->ActiveInHierarchy();
}

void Behaviour::Invoke(std::string name, double delay, std::function<void()> call) {
    // Unlike StartCoroutine this has no active check, and Scene::DisableBehaviour does not cancel
    // the call; teardown does.
    App().Scheduler().Invoke(*this, std::move(name), delay, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, double delay, double period, std::function<void()> call) {
    App().Scheduler().InvokeRepeating(*this, std::move(name), delay, period, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) { App().Scheduler().Cancel(*this, name); }

void Behaviour::CancelInvoke() { App().Scheduler().CancelAll(*this); }

bool Behaviour::IsInvoking(std::string_view name) const { return App().Scheduler().IsInvoking(*this, name); }

CoroutineId Behaviour::StartCoroutine(Task task) {
    // DisableBehaviour stops coroutines only when OnEnable has run, so a task started while
    // inactive could miss its stop.
    if (!IsActiveAndEnabled()) {
        App().Log().Error("StartCoroutine on inactive " + node_->Name() + " ignored");
        return 0;
    }
    return App().Tasks().Start(*this, std::move(task));
}

void Behaviour::StopCoroutine(CoroutineId id) { App().Tasks().Stop(*this, id); }

void Behaviour::StopAllCoroutines() { App().Tasks().StopAll(*this); }

}  // namespace engine
