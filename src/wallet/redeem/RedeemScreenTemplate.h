#pragma once

#include "engine/scene/Template.h"

// Scene data of the redeem screen (Wallet): the choice page, the Paytm page, the bank page with the
// KYC bank details and the withdrawal-history page, each button bound to its event name.
class RedeemScreenTemplate {
public:
    static engine::Template Make();
};
