/*
 * Drives the redeem screen from button events to withdrawal requests and their replies.
 * OnClickOnButton switches pages or starts a withdrawal, which RedeemChecks must pass before
 * SendWithdrawal lets one request out at a time. Replies come back through Send to
 * OnServerResponseFound, which frees the in-flight guard, closes the loading screen and hands the
 * text to the handler for its type. A paid withdrawal is followed by a login request whose reply
 * refreshes the wallet and returns to the main menu. Amounts are held in paise and turned into
 * text for fields and requests.
 */
#include "wallet/redeem/RedeemManager.h"

#include <functional>
#include <utility>

#include "core/net/WebServices.h"
#include "core/net/replies/KycReply.h"
#include "core/net/replies/LoginReply.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/UserIdData.h"
#include "core/net/requests/Withdraw.h"
#include "core/net/requests/WithdrawPaytm.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/redeem/RedeemChecks.h"

namespace {

// Written as rupees times 100: 10000 paise for the bank, 5000 for Paytm.
constexpr int64_t kBankMinimum = 100 * 100;  // paise
constexpr int64_t kPaytmMinimum = 50 * 100;  // paise
constexpr int kOrderIdLength = 14;
constexpr const char* kNoReply = "Server response not found.";
// Looked for inside the server's "msg" by OnWithdrawBankReply, so it has to match the server's
// wording letter for letter.
constexpr const char* kPaytmOfferMsg = "Withdraw amount should be greater than or equal 100";

// Needs a living GlobalGameManager, as the pointer is not checked. Menu() may be null and its
// callers have to allow for that.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }
// Gives the game's own record, not a copy, so a write through it takes effect at once.
PlayerPersonalDetails& Player() { return Game().GetPlayerPersonalDetails(); }
MainMenuController* Menu() { return MainMenuController::instance; }

void ShowPopUp(const std::string& text) {
    if (Menu()) Menu()->ShowMessage(text, nullptr, "OK");
}

std::string FieldText(const engine::InputField* field) { return field ? field->GetText() : std::string(); }

void SetField(engine::InputField* field, const std::string& text) {
    if (field) field->SetText(text);
}

// "msg", or the fallback when the reply has none.
std::string MsgOr(const ServerReply& reply, const char* fallback) {
    const auto msg = ServerReply::Present(&reply.Root(), "msg");
    return msg ? *msg : fallback;
}

}  // namespace

void RedeemManager::Awake() { instanse = this; }

void RedeemManager::OnDestroy() {
    // A newer screen may have taken the pointer already; only the current holder clears it.
    if (instanse == this) instanse = nullptr;
}

void RedeemManager::Start() {
    // The details are asked for only when none are held or the held ones carry no user id.
    if (!kycDetails || kycDetails->userId.empty()) FetchKycDetails();
    redeemPaytmMinimumAmount = kPaytmMinimum;
    redeemMinimumAmount = kBankMinimum;
    // Taken once, when the screen starts. The checks compare with this figure, and OnLoginReply
    // updates the player's record but not this field.
    totalRedeemableWallet = RedeemChecks::WalletPaise(Player().coins);
    showScreen(RedeemScreens::WithdrawalScreen);
    if (Balance) Balance->SetText(Player().coins);
}

void RedeemManager::FetchKycDetails() {
    const UserIdData request{.userId = Player().userId};
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::GetKycDetails, RequestBody(request));
}

// ---- pages ----

void RedeemManager::showScreen(RedeemScreens screen) {
    for (const auto& page : screens)
        if (engine::Node* node = page.Get()) node->SetActive(false);
    if (engine::Node* node = screens[static_cast<size_t>(screen)].Get()) node->SetActive(true);
    currentActiveScreen = screen;
    // The bank page opens with selectedAmount in its field, and showing another page sets it back
    // to 0. A preset amount therefore has to be stored after the withdrawal page is shown and
    // before the bank page opens.
    if (screen == RedeemScreens::BanktransferScreen)
        SetField(withdrawAmountField, DecimalText::ShortPaiseText(selectedAmount));
    else selectedAmount = 0;
}

void RedeemManager::showBankStatus() {
    if (kycDetails) {
        SetField(accoundHolderName, kycDetails->accountHolderName);
        SetField(accountNumber, kycDetails->accountNo);
        SetField(bankName, kycDetails->bankName);
        SetField(IfscCode, kycDetails->ifscCode);
    }
    // Read from the player's record, not from kycDetails, so it is set even when no details are
    // held.
    userMobileNumber = Player().mobileNo;
}

// ---- buttons ----

void RedeemManager::OnClickOnButton(const std::string& eventName) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    if (!Menu()) return;
    // A press during the lock still clicks but goes no further. The lock is taken only once a
    // press is accepted, before its action runs.
    if (Menu()->ISButtonLock()) {
        App().Log().Info("Button is lock: " + eventName);
        return;
    }
    Menu()->ToggleButtonLock(true);
    if (eventName == "Paytm") showScreen(RedeemScreens::PaytmScreen);
    else if (eventName == "bankTransfer") {
        if (KycApproved()) showScreen(RedeemScreens::BanktransferScreen);
        else ShowKycDialog();
    } else if (eventName == "BankWithdraw") {
        // Approval is asked for again here, not just when the bank page opens, so it must hold at
        // the moment of sending.
        if (KycApproved()) BankWithdraw();
        else ShowKycDialog();
    } else if (eventName == "PaytmWithdraw") PaytmWithdraw();
    else if (eventName == "withdralHistory") showScreen(RedeemScreens::WithdrawalHistoryScreen);
    else if (eventName == "kyc_bank") {
        Menu()->defaultKycScreen = KYCScreens::BankDetails;
        Menu()->isComeFromRedeem = true;
    } else if (eventName == "back") {
        // Back leaves for the main menu only from the first page; from the others it returns to
        // that page.
        if (currentActiveScreen == RedeemScreens::WithdrawalScreen)
            Menu()->ShowScreen(MainMenuScreens::MainMenu);
        else showScreen(RedeemScreens::WithdrawalScreen);
    }
}

bool RedeemManager::KycApproved() const { return Player().isKycApproved; }

void RedeemManager::ShowKycDialog() {
    // Callers must have checked Menu(), as OnClickOnButton does. The button's lambda checks again
    // because it runs later, when the menu may be gone.
    Menu()->ShowMessage(
        "Your KYC is not completed, please make sure to submit all details.",
        [] {
            if (Menu()) Menu()->ShowScreen(MainMenuScreens::KYC);
        },
        nullptr, "KYC Status", "Cancel");
}

// ---- withdrawals ----

bool RedeemManager::NoWithdrawalOut() const {
    // Only looks at the guard without taking it, so a withdrawal refused by the checks leaves
    // nothing to release. SendWithdrawal takes it.
    if (!withdrawInFlight_.Busy()) return true;
    App().Log().Info("a withdrawal is already on its way");
    return false;
}

void RedeemManager::SendWithdrawal(RequestType requestType, const std::string& body) {
    // The order of the two tests matters: with no WebServices there would be no reply to call
    // Finish, so the guard must not be taken in that case.
    if (!WebServices::instance || !withdrawInFlight_.TryStart()) return;
    // Goes up before the request is sent, because OnServerResponseFound closes it on any reply but
    // a login's.
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(requestType, body);
}

std::string RedeemManager::OrderIdFor(const std::string& amount, const std::string& paymentType) {
    const std::string& userId = Player().userId;
    // The id generator is passed as a callback, which leaves it to withdrawalOrder whether this
    // user, amount and payment type need a new id.
    return withdrawalOrder.IdFor(userId, amount, paymentType, [&] {
        return Utility::GetOrderId("B", kOrderIdLength, userId, App().Rng());
    });
}

void RedeemManager::BankWithdraw() {
    if (!NoWithdrawalOut()) return;
    const auto checked =
        RedeemChecks::Bank(FieldText(withdrawAmountField), redeemMinimumAmount, totalRedeemableWallet);
    if (checked.refusal) {
        ShowPopUp(*checked.refusal);
        return;
    }
    const PlayerPersonalDetails& player = Player();
    Withdraw request;
    request.userId = player.userId;
    // Sent from the parsed paise rather than the typed text, so the server gets the very amount
    // that was checked.
    request.withdrawAmount = DecimalText::PaiseText(checked.paise);
    request.paymentType = "bank";
    if (!userMobileNumber.empty()) request.userMobileNo = userMobileNumber;
    // Reads withdrawAmount and paymentType back from the request, so both must be filled in before
    // this line.
    request.orderId = OrderIdFor(*request.withdrawAmount, *request.paymentType);
    SendWithdrawal(RequestType::WithdrawBank, RequestBody(request));
}

void RedeemManager::PaytmWithdraw() {
    if (!NoWithdrawalOut()) return;
    const std::string mobile = FieldText(panMobileNumber);
    const auto checked = RedeemChecks::Paytm(FieldText(withdrawPaytmField), mobile, redeemPaytmMinimumAmount,
                                             totalRedeemableWallet);
    if (checked.refusal) {
        ShowPopUp(*checked.refusal);
        return;
    }
    const PlayerPersonalDetails& player = Player();
    const std::string amount = DecimalText::PaiseText(checked.paise);
    // Exactly 10000 paise still goes as WithdrawPaytm; 10001 goes as WithdrawBank with payment
    // type "paytm". The bank route carries an order id, the direct one does not.
    if (checked.paise > RedeemChecks::kPaytmRouteLimit) {
        const Withdraw request{.userId = player.userId,
                               .withdrawAmount = amount,
                               .paymentType = "paytm",
                               .userMobileNo = mobile,
                               .orderId = OrderIdFor(amount, "paytm")};
        SendWithdrawal(RequestType::WithdrawBank, RequestBody(request));
    } else {
        SendWithdrawal(RequestType::WithdrawPaytm,
                       RequestBody(WithdrawPaytm{
                           .userId = player.userId, .withdrawAmount = amount, .userMobileNo = mobile}));
    }
}

// ---- replies ----

void RedeemManager::Send(RequestType requestType, const std::string& body) {
    if (!WebServices::instance) return;
    // The reply can arrive after the screen is destroyed, so the lambda holds a Ref and not a bare
    // this. withdrawalOrder is reached without this, so it must not be tied to one screen's
    // lifetime.
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<RedeemManager>(this)](RequestType type, const std::string& reply, bool showError,
                                                  const std::string& error) {
            // Any answer settles the bank-route order, even when the screen has gone meanwhile.
            if (type == RequestType::WithdrawBank && !reply.empty()) withdrawalOrder.Settle();
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        });
}

void RedeemManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                          bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    const bool withdrawal =
        requestType == RequestType::WithdrawBank || requestType == RequestType::WithdrawPaytm;
    // Comes before the early returns below, so a failed or empty reply also frees the player to
    // try again.
    if (withdrawal) withdrawInFlight_.Finish();
    // The login refresh goes without the loading screen; closing it then would find nothing to close.
    if (requestType != RequestType::Login && Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    // An error text wins over any reply that came with it; the reply is then not read.
    if (!errorMessage.empty()) {
        ShowPopUp(errorMessage);
        return;
    }
    if (serverResponse.empty()) {
        ShowPopUp(kNoReply);
        return;
    }
    switch (requestType) {
        case RequestType::GetKycDetails: OnKycReply(serverResponse); return;
        case RequestType::WithdrawBank: OnWithdrawBankReply(serverResponse); return;
        case RequestType::WithdrawPaytm: OnWithdrawPaytmReply(serverResponse); return;
        case RequestType::Login: OnLoginReply(serverResponse); return;
        default: return;
    }
}

void RedeemManager::OnKycReply(const std::string& serverResponse) {
    const KycReply reply(serverResponse);
    if (!reply.Found()) {
        ShowPopUp(reply.Message());
        return;
    }
    PlayerPersonalDetails& player = Player();
    kycDetails = reply.Details2(player.userId);
    reply.ApplyTo(player);
    Game().SetPlayerPersonalDetails(player);
    // Comes last because it reads kycDetails and the player's mobile number, both set just above.
    showBankStatus();
}

void RedeemManager::OnWithdrawBankReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    if (!reply.StatusTrue()) {
        ShowPopUp(kNoReply);
        return;
    }
    // A reply without a code counts as 0, which is neither paid nor the Paytm offer, and ends in
    // the message pop-up.
    const int32_t code = reply.SuccessCode().value_or(0);
    const std::string msg = ServerReply::NotNull(&reply.Root(), "msg").value_or("");
    // Code 1 is paid. Code 2 offers the Paytm page only when the message holds kPaytmOfferMsg;
    // other answers show the server's message or the fallback.
    if (code == 1) OnWithdrawalPaid();
    else if (code == 2 && msg.find(kPaytmOfferMsg) != std::string::npos)
        Menu()->ShowMessage(
            "Withdraw amount should be greater than or equal to 100. If you want to withdraw this amount "
            "then use Paytm "
            "transfer.",
            [self = engine::Ref<RedeemManager>(this)] {
                if (self) self->showScreen(RedeemScreens::PaytmScreen);
            },
            nullptr, "PayTm", "Cancel");
    else ShowPopUp(MsgOr(reply, kNoReply));
}

void RedeemManager::OnWithdrawPaytmReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    const int32_t code = reply.SuccessCode().value_or(0);
    // Paid needs both a true status and code 1. A false status with code 0, or with no code, still
    // shows the server's message, while a false status with code 3, say, shows just the fallback.
    if (reply.StatusTrue() && code == 1) OnWithdrawalPaid();
    else if (reply.StatusTrue() || code == 0) ShowPopUp(MsgOr(reply, kNoReply));
    else ShowPopUp(kNoReply);
}

void RedeemManager::OnWithdrawalPaid() {
    // The amount goes once: nothing is left in the fields to send again.
    SetField(withdrawAmountField, "");
    SetField(withdrawPaytmField, "");
    // Without this the bank page would fill its field from the old amount when shown again.
    selectedAmount = 0;
    ShowPopUp("Amount withdrawal successfuly.");
    // Goes through Send and not SendWithdrawal, so it neither takes the withdrawal guard nor
    // raises the loading screen.
    Send(RequestType::Login, RequestBody(LoginData::ForPlayer(Player(), App().Device().UniqueId())));
}

void RedeemManager::OnLoginReply(const std::string& serverResponse) {
    const LoginReply reply(serverResponse);
    // A refused refresh changes nothing and shows no pop-up; the player has already been told of
    // the withdrawal.
    if (!reply.Accepted()) return;
    GlobalGameManager& game = Game();
    // A reply without the id keeps the one held: the player is still logged in.
    if (!reply.UserId().empty()) game.SetUserId(reply.UserId());
    // Changed as a copy and stored in one step, after SetUserId, so the copy already has any new
    // id that call put in the record.
    PlayerPersonalDetails player = game.GetPlayerPersonalDetails();
    reply.CopyWalletPanelFields(player);
    game.SetPlayerPersonalDetails(std::move(player));
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
}
