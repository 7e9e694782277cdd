/*
 * Switches toggles on and off and keeps those of a group exclusive. Turning one on stores its
 * state, updates the checkmark and has the group switch the others off before its own listeners
 * run. The nested calls pass false, so they never reach back into the group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Toggle::ShowState() {
    if (Node* mark = checkmark.Get()) mark->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    if (on)
        if (ToggleGroup* g = group_.Get()) g->TurnedOn(*this);
    if (!notify) return;
    auto listeners = listeners_;
    for (auto& l : listeners) l(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::Click() {
    if (!CanOperate()) return;
    ToggleGroup* g = group_.Get();
    // The group's active toggle cannot be tapped off unless allowSwitchOff is set.
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() { ShowState(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : toggles_)
        if (Toggle* p = t.Get(); p && p->IsOn()) return p;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (auto& t : toggles_)
        if (Toggle* p = t.Get()) p->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end())
        toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return r.Get() == &t || !r; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
    // Those switched off here notify their own listeners, whatever notify was for the one turned
    // on.
    for (auto& t : toggles_)
        if (Toggle* p = t.Get(); p && p != &on) p->SetIsOn(false);
}

}  // namespace engine
