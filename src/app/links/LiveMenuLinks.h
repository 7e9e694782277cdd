#pragma once

#include "menu/MenuLinks.h"

// The live bodies of MenuLinks: each reaches the account screen's controller on the node it is given
// and does nothing when the node carries none. Installed for the run by the composition root.
class LiveMenuLinks : public MenuLinks {
public:
    void ShowRegistrationPage(engine::Node& registrationScreen, RegistrationScreens page) override;
};
