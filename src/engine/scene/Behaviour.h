#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

class Application;
class Node;
class Task;
class Scene;
using CoroutineId = uint64_t;

// A component on a node. The scene calls Awake when the node first becomes active in the scene,
// OnEnable/OnDisable as it turns on and off, Start once before its first Update, and OnDestroy when the
// node or the behaviour is destroyed at the end of a frame. No behaviour receives an event (a tap, a
// reply, a platform answer, an app notification) before its Start has run, so what Start sets up is
// there for every handler. Its named calls and coroutines end with it, so capturing `this` in them is
// safe.
class Behaviour : public Object {
public:
    ~Behaviour() override = default;

    Node& GetNode() const { return *node_; }
    Application& App() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Named delayed and repeating calls, in seconds of application time.
    void Invoke(std::string name, double delay, std::function<void()> call);
    void InvokeRepeating(std::string name, double delay, double period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs the task now until its first wait; it ends when this behaviour's node is deactivated or
    // destroyed. Returns 0 (and logs) when the node is inactive.
    CoroutineId StartCoroutine(Task task);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

private:
    friend class Node;
    friend class Scene;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // marked; gone at the end of the frame
};

}  // namespace engine
