#pragma once

#include "core/net/requests/LoginData.h"

// The login fields with an amount to take off; no request sends it.
struct CoinDeductData : LoginData {
    RequestText amountToDeduct;

    nlohmann::ordered_json ToJson() const {
        auto object = LoginData::ToJson();
        object["amountToDeduct"] = TextOrNull(amountToDeduct);
        return object;
    }
};
