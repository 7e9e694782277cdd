#pragma once

#include <string>

#include "core/ui/RegistrationScreens.h"
#include "engine/scene/Template.h"

// A Registration page that asks for one mobile number (change of number, password reset, a number
// for another step): the number box under the given child name and "Submit". Stateless.
class MobilePageTemplate {
public:
    struct Texts {
        std::string headline;
        std::string subline;
        std::string submit;
    };

    static engine::Template Make(RegistrationScreens page, std::string inputName, Texts texts);
};
