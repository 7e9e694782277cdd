#pragma once

#include "engine/scene/Template.h"

// The profile hub as a menu screen (it takes the Profile screen's place when the "profileHub" setting
// is on): four tabs, the KYC pages, and the field, statistics, avatar and password pop-ups, wired to
// `ProfileManager`.
class ProfileHubTemplate {
public:
    static engine::Template Make();
};
