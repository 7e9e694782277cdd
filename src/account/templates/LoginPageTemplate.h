#pragma once

#include "engine/scene/Template.h"

// The Registration screen's login page: mobile number and password, the terms row, the social buttons and the
// ways to the sign-up and the password reset. Stateless.
class LoginPageTemplate {
public:
    static engine::Template Make();
};
