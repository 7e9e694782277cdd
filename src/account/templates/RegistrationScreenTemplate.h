#pragma once

#include "engine/scene/Template.h"

// The menu's Registration screen: the backdrop, the RegistrationManager and its seven page templates;
// the pages themselves come and go as the manager opens them. Stateless.
class RegistrationScreenTemplate {
public:
    static engine::Template Make();
};
