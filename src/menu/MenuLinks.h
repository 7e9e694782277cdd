#pragma once

#include "core/LinkSlot.h"
#include "core/ui/RegistrationScreens.h"
#include "engine/scene/Node.h"

// The calls the main menu's screen manager makes into the account screens it shows. The bodies here are
// the fallback, as if no account screen were alive: they do nothing. The live bodies are the
// composition root's subclass, installed at start; tests put a stand-in in place with Scoped.
class MenuLinks : public LinkSlot<MenuLinks> {
public:
    virtual ~MenuLinks() = default;

    // RegistrationManager.ShowScreen on the Registration screen just made from its template.
    virtual void ShowRegistrationPage(engine::Node& /*registrationScreen*/, RegistrationScreens /*page*/) {}
};
