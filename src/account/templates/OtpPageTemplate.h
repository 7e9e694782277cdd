#pragma once

#include "engine/scene/Template.h"

// The Registration screen's OTP page: the one-time password, its resend, and the ways to change the number or
// go back to the login. Stateless.
class OtpPageTemplate {
public:
    static engine::Template Make();
};
