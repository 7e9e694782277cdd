#pragma once

#include "engine/scene/Behaviour.h"

// The close bar over the in-app web view: closes the web view and hides itself. Lives with its bar.
class cclose_terms_wb : public engine::Behaviour {
public:
    void closewebview();
};
