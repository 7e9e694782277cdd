#pragma once

#include "engine/scene/Behaviour.h"

// A terms button of the wallet's web-view page: hands the payment terms page to the in-app web view.
// Lives with its button.
class webview_open_terms : public engine::Behaviour {
public:
    void tc();
};
