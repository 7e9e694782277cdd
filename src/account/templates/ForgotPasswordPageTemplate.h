#pragma once

#include "engine/scene/Template.h"

// The Registration screen's password-reset page: the number step ("Emailid" and "Submit"), then the
// OTP step and the new-password step, each a panel its forgot_password_controller shows in turn.
// Stateless.
class ForgotPasswordPageTemplate {
public:
    static engine::Template Make();
};
