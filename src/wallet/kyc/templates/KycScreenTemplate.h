#pragma once

#include "engine/scene/Template.h"

// The KYC screen (menu screen 14) with `KYCScreenScript`: the seven pages under their page names, the
// empty wizard panel "verifyAadharPanScreen" and the one-field pop-up "FieldPopUp" over them.
class KycScreenTemplate {
public:
    static engine::Template Make();
};
