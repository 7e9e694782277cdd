/*
 * Runs the withdrawal form: the switch handler decides which fields can be edited, send_request
 * checks the amount and posts the form, and OnReply turns the answer into a pop-up. sendInFlight_
 * ties the last two together: it is taken just before the post and given back first thing in the
 * reply.
 */
#include "wallet/withdrow_request.h"

#include <functional>
#include <utility>

#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/LogRedactor.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "menu/MainMenuController.h"
#include "wallet/WalletManager.h"
#include "wallet/withdraw.h"

namespace {

constexpr const char* kNoReply = "Server response not found.";

MainMenuController* Menu() { return MainMenuController::instance; }

void ShowPopUp(const std::string& text, std::function<void()> onOk = nullptr) {
    if (Menu()) Menu()->ShowMessage(text, std::move(onOk), "OK");
}

std::string FieldText(const engine::InputField* field) { return field ? field->GetText() : std::string(); }

// Emptying goes with both directions, so details typed for one payout kind do not stay behind
// after a switch to the other.
void Prepare(engine::InputField* field, bool editable) {
    if (!field) return;
    field->readOnly = !editable;
    field->SetText("");
}

}  // namespace

void withdrow_request::upi_behavior() {
    isupi = upi && upi->IsOn();
    App().Log().Info(isupi ? "upi enable" : "upi disabnable");
    Prepare(upiid, isupi);
    Prepare(acoountno, !isupi);
    Prepare(name, !isupi);
    Prepare(ifsc, !isupi);
}

void withdrow_request::send_request() {
    const bool checked = upi_check && upi_check->ActiveSelf();
    for (int i = 0; i < 2; ++i)
        App().Log().Info(std::string("upi_check active = ") + (checked ? "True" : "False"));
    if (sendInFlight_.Busy()) {
        App().Log().Info("a withdrawal is already on its way");
        return;
    }
    const std::string typed = FieldText(amount);
    if (typed.empty()) {
        ShowPopUp("Please Enter Amount.");
        return;
    }
    // The amount becomes whole paise, so the comparison below is exact: the minimum of 200 rupees
    // is 20000, and "199.99" gives 19999 and is refused.
    const auto paise = DecimalText::ParsePaise(typed);
    if (!paise) {
        ShowPopUp("Please enter a valid amount");
        return;
    }
    if (*paise < int64_t{kMinimumRupees} * 100) {
        ShowPopUp("Minimum Amount to Withdraw is " + std::to_string(kMinimumRupees) + ".");
        return;
    }
    // TryStart comes last in the chain: if a service is absent the request slot is not taken,
    // since no reply would come to release it.
    if (!WebServices::instance || !GlobalGameManager::instance || !sendInFlight_.TryStart()) return;
    const bool toUpi = upi && upi->IsOn();
    App().Log().Info("transaction data api call satrt");
    // Both halves of the form are sent whatever the type; the read-only half was emptied at the
    // last switch.
    engine::HttpFields form = {
        {"user_id", GlobalGameManager::instance->GetPlayerPersonalDetails().userId},
        {"type", toUpi ? "upi" : "bank"},
        {"bank_account_no", FieldText(acoountno)},
        {"bank_ifsc_code", FieldText(ifsc)},
        {"bank_account_name", FieldText(name)},
        {"upi_id", FieldText(upiid)},
        {"amount", DecimalText::PaiseText(*paise)},
    };
    WebServices::instance->PostForm(
        "/withdraw", std::move(form),
        [self = engine::Ref<withdrow_request>(this)](const std::string& reply, const std::string& error) {
            if (self) self->OnReply(reply, error);
        });
}

void withdrow_request::OnReply(const std::string& serverResponse, const std::string& errorMessage) {
    // Released before any return, so the player can try again after an error or a refusal.
    sendInFlight_.Finish();
    if (!errorMessage.empty()) {
        ShowPopUp(errorMessage);
        return;
    }
    App().Log().Info("transaction responce = " + LogRedactor::Redact(serverResponse));
    const auto read = withdraw::Read(serverResponse);
    if (read.Ok() && read.record->success == 1) {
        // Nothing is left in the form to send twice.
        if (amount) amount->SetText("");
        ShowPopUp("WithDraw Request is send Successfully.", [] {
            if (WalletManager::instance) WalletManager::instance->OnClickOnBack();
        });
        return;
    }
    // An unreadable reply and a refusal without a message both end in the fixed text.
    const std::string message = read.Ok() && !read.record->message.empty() ? read.record->message : kNoReply;
    ShowPopUp(message, [] {
        if (Menu()) Menu()->ShowScreen(MainMenuScreens::PayoutManagement);
    });
}
