#pragma once

#include "engine/scene/Template.h"

// The Registration screen's placeholder over the menu while the terms or portal page is open; its close
// button removes it. Stateless.
class WebTermsPageTemplate {
public:
    static engine::Template Make();
};
