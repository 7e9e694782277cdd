#pragma once

#include <string>

#include "core/net/RequestInFlight.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class InputField;
class Node;
class Toggle;
}  // namespace engine

// The UPI and bank-account withdrawal form inside the wallet panel: a UPI id or the account number,
// IFSC and holder name, and an amount of at least 200 rupees, posted to the API host's "/withdraw"
// with the access token. The amount is read exactly and sent in its normal form; one request is out
// at a time. Lives as long as the wallet panel.
class withdrow_request : public engine::Behaviour {
public:
    static constexpr int kMinimumRupees = 200;

    engine::InputField* upiid = nullptr;
    engine::InputField* acoountno = nullptr;
    engine::InputField* ifsc = nullptr;
    engine::InputField* name = nullptr;
    engine::InputField* amount = nullptr;
    engine::Toggle* upi = nullptr;
    engine::Toggle* account = nullptr;
    engine::Ref<engine::Node> upi_check;
    engine::Ref<engine::Node> account_check;
    bool isupi = false;

    // The UPI toggle's handler: makes either the UPI id or the account fields editable, all emptied.
    void upi_behavior();
    void send_request();

private:
    void OnReply(const std::string& serverResponse, const std::string& errorMessage);

    RequestInFlight sendInFlight_;
};
