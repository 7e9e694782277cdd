#pragma once

#include "engine/scene/Template.h"

// The Registration screen's sign-up page: name, mobile number, password twice and a referral code, the terms
// row and the social buttons. Stateless.
class SignUpPageTemplate {
public:
    static engine::Template Make();
};
