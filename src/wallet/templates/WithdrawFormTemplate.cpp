/*
 * Builds the withdrawal form as a hidden page stretched over the panel, on one node that also
 * carries the withdrow_request component. The widgets are made here and their addresses stored in
 * the component's public fields, through which it later reads and empties them. The tap handlers
 * hold references and test them first, so a tap after the form is gone does nothing.
 */
#include "wallet/templates/WithdrawFormTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/templates/WalletPageParts.h"
#include "wallet/withdrow_request.h"

namespace {

using engine::ContentType;
using engine::UiBuilder;
using Parts = WalletPageParts;

}  // namespace

engine::Node& WithdrawFormTemplate::Build(engine::Node& panel) {
    auto root = UiBuilder::Child(panel, "UpiForm").Stretch().Active(false);
    engine::Node& node = root.GetNode();
    MenuBackdrop::Build(node);
    auto& form = node.AddComponent<withdrow_request>();
    auto self = engine::Ref<withdrow_request>(&form);
    auto close = [ref = engine::Ref<engine::Node>(&node)](const std::string&) {
        if (ref) ref->SetActive(false);
    };
    Parts::TopBar(node, "UPI or bank", close);

    auto& group = node.AddComponent<engine::ToggleGroup>();
    form.upi = &Parts::Switch(node, "Upi", "UPI", {-150, 440}, false);
    // The bank switch starts on, which has to agree with the UPI id field starting read-only
    // below.
    form.account = &Parts::Switch(node, "Account", "Bank", {150, 440}, true);
    form.upi->SetGroup(&group);
    form.account->SetGroup(&group);
    form.upi_check = form.upi->checkmark;
    form.account_check = form.account->checkmark;
    // One listener serves both switches: upi_behavior reads the UPI switch and sets both halves of
    // the form, so turning it off brings the account fields back.
    form.upi->AddListener([self](bool) {
        if (self) self->upi_behavior();
    });

    form.upiid =
        &Parts::Input(node, "UpiId", "UPI id (name@bank)", ContentType::Standard, 64, {560, 88}, {0, 330});
    form.upiid->readOnly = true;  // the bank account is chosen first
    form.acoountno = &Parts::Input(node, "AccountNo", "Account number", ContentType::IntegerNumber, 18,
                                   {560, 88}, {0, 220});
    form.ifsc = &Parts::Input(node, "Ifsc", "IFSC code", ContentType::Alphanumeric, 11, {560, 88}, {0, 110});
    form.name = &Parts::Input(node, "Name", "Account holder name", ContentType::Name, 64, {560, 88}, {0, 0});
    form.amount = &Parts::Input(node, "Amount", "Amount (minimum 200)", ContentType::DecimalNumber, 32,
                                {560, 88}, {0, -110});
    // The button stays enabled during a request; send_request itself turns a second tap away.
    Parts::Raised(node, "Submit", "Send request", "Buttons/orange", {360, 96}, {0, -230}, "send_request",
                  [self](const std::string&) {
                      if (self) self->send_request();
                  });
    Parts::Label(node, "Note", "Paid from your winnings to the UPI id or bank account you give.", 24,
                 Parts::kSoftWhite, {620, 70}, {0, -340});
    return node;
}
