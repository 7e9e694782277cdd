#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Node;
class ToggleGroup;

// An on/off switch. `checkmark` is shown while on. In a group, turning one on turns the others off.
class Toggle : public Selectable {
public:
    Ref<Node> checkmark;

    bool IsOn() const { return isOn_; }
    // Sets the state; listeners hear only real changes, and only when notify is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }
    void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    void Click() override;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    std::vector<std::function<void(bool)>> listeners_;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
