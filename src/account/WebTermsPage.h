#pragma once

#include "engine/scene/Behaviour.h"

// The terms placeholder's own close: it shuts the web view and removes the placeholder, which the
// Registration screen never does. Lives as long as the placeholder.
class WebTermsPage : public engine::Behaviour {
public:
    void Close();
};
