#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class Application;

// Base of the widgets the pointer can operate. Click() is what a tap on it does; it does nothing while
// the widget is not interactable or not active.
class Selectable : public Behaviour {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool CanOperate() const { return interactable_ && IsActiveAndEnabled(); }
    virtual void Click() = 0;

private:
    bool interactable_ = true;
};

}  // namespace engine
