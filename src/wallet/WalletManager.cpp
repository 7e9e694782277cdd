/*
 * Runs the wallet panel: it picks a page on enabling, checks typed amounts, sends withdrawals,
 * coupons and balance refreshes, and opens the payment pages. Requests leave through Send and
 * return to OnServerResponseFound, which clears the waiting state before a handler sees the text.
 * Balances live in the shared player record: OnLoginReply updates it and ShowBalances draws from
 * it. An accepted coupon or withdrawal therefore triggers a new fetch instead of adjusting numbers
 * locally. GlobalGameManager must exist before the panel is enabled, as Init uses it at once.
 */
#include "wallet/WalletManager.h"

#include <cmath>

#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/requests/CoupanData.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/Withdraw.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/MainMenuController.h"
#include "core/net/replies/LoginReply.h"
#include "core/net/replies/ServerReply.h"
#include "wallet/PayoutManagementScript.h"
#include "wallet/WalletButtons.h"

namespace {

constexpr int kOrderIdLength = 14;
constexpr int kUpiOrderMin = 10000;      // the UPI page's random order number, inclusive
constexpr int kUpiOrderEnd = 9999999;    // exclusive
constexpr const char* kBadAmount = "Please enter a valid amount";

// Needs a living game manager, as does Player() below; Menu() returns a pointer instead, and its
// callers test it for null.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }
PlayerPersonalDetails& Player() { return Game().GetPlayerPersonalDetails(); }
MainMenuController* Menu() { return MainMenuController::instance; }

void ShowPopUp(const std::string& text, std::function<void()> onOk = nullptr) {
    if (Menu()) Menu()->ShowMessage(text, std::move(onOk), "OK");
}

void SetChildText(engine::Node* page, const char* child, const std::string& text) {
    // A missing page, child or text component makes this a no-op, so a page layout may omit a
    // label.
    engine::Node* node = page ? page->Find(child) : nullptr;
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

// The whole rupees of a wallet text, fractions cut off ("99.9" gives 99).
int64_t WholeRupees(const std::string& text) {
    // Integer division drops the paise: "250.75" is 25075 paise and gives 250. A text ParsePaise
    // refuses is tried with ParseAmount, and 0 stands in if that fails too.
    if (auto paise = DecimalText::ParsePaise(text)) return *paise / 100;
    return static_cast<int64_t>(std::trunc(DecimalText::ParseAmount(text).value_or(0)));
}

}  // namespace

void WalletManager::Awake() { instance = this; }

void WalletManager::OnDestroy() {
    // Leaves the pointer alone when another panel has already taken it over.
    if (instance == this) instance = nullptr;
}

void WalletManager::OnEnable() {
    HideAllScreens();
    Init();
}

void WalletManager::Init() {
    GlobalGameManager& game = Game();
    WalletScreens page = WalletScreens::AddMoney;
    if (game.Direct_wallet()) {
        // The direct choice is used up here, so the next opening follows the hub's
        // `isWithdrawCash` unless the home screen sets it again.
        game.SetDirect_wallet(false);
        page = game.isopenaddmoney ? WalletScreens::AddMoney : WalletScreens::WithdrawMoney;
    } else if (PayoutManagementScript::instance && PayoutManagementScript::instance->isWithdrawCash) {
        page = WalletScreens::WithdrawMoney;
    }
    // The page first shows the stored balances; the fetch below replaces them when its reply
    // arrives.
    ShowScreen(page);
    ShowMobileField(false);
    FetchUserData();
}

void WalletManager::FetchUserData() {
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::Login, RequestBody(LoginData::ForPlayer(Player(), App().Device().UniqueId())));
}

// ---- pages ----

engine::Node* WalletManager::Page(WalletScreens screenName) const {
    // May be null, which the callers test. The enum value is the array index, so WalletScreens and
    // kWalletScreensCount have to change together.
    return screens[static_cast<size_t>(screenName)].Get();
}

void WalletManager::HideAllScreens() {
    for (const auto& page : screens)
        if (engine::Node* node = page.Get()) node->SetActive(false);
    // The form is not part of `screens`, so the loop above does not reach it.
    if (engine::Node* form = withdrowRequestForm.Get()) form->SetActive(false);
}

WalletScreens WalletManager::ActiveScreen() const {
    for (int i = 0; i < kWalletScreensCount; ++i) {
        const engine::Node* node = screens[static_cast<size_t>(i)].Get();
        // Tests the page's own flag, not whether its parents are active, so the answer does not
        // depend on the panel being visible.
        if (node && node->ActiveSelf()) return static_cast<WalletScreens>(i);
    }
    return WalletScreens::Menu;
}

void WalletManager::ShowScreen(WalletScreens screenName) {
    // Hiding everything first keeps at most one page active, which ActiveScreen relies on to name
    // the current page.
    HideAllScreens();
    if (engine::Node* node = Page(screenName)) node->SetActive(true);
    UpdateScreenGraphics(screenName);
}

void WalletManager::UpdateScreenGraphics(WalletScreens screenName) {
    // Balances are drawn by a separate method so that a refresh can repeat this step alone; the
    // input fields are emptied only when a page is shown.
    ShowBalances(screenName);
    if (screenName == WalletScreens::WithdrawMoney && withdrawMoneyInputField) withdrawMoneyInputField->SetText("");
    if (screenName == WalletScreens::AddMoney && addMoneyInputField) addMoneyInputField->SetText("");
}

void WalletManager::ShowBalances(WalletScreens screenName) {
    const PlayerPersonalDetails& player = Player();
    engine::Node* page = Page(screenName);
    switch (screenName) {
        case WalletScreens::WithdrawMoney: {
            // Cutting off the fraction keeps the offered maximum within the balance. A win wallet
            // of "250.75" offers 100 to 250, while "99.9" counts as 99 and brings the
            // insufficient-balance text.
            const int64_t w = WholeRupees(player.winWallet);
            const std::string most = std::to_string(w);
            const std::string least = std::to_string(MIN_AMOUNT_TO_WITHDRAW);
            SetChildText(page, "CurrentBalance", "Withdrawable Amount : " + most);
            SetChildText(page, "Desc",
                         w >= MIN_AMOUNT_TO_WITHDRAW
                             ? "You can withdraw minimum of " + least + " and maximum " + most
                             : "Minimum withdrawable amount is " + least +
                                   ", you dont have sufficient balance to withdraw");
            return;
        }
        case WalletScreens::AddMoney:
            App().Log().Info("main wallet = " + player.mainWallet);
            if (mainWallet) mainWallet->SetText(player.mainWallet);
            SetChildText(page, "Desc", "Minimum amount to deposit is " + std::to_string(MIN_AMOUNT_TO_DEPOSIT));
            return;
        case WalletScreens::Menu:
            if (bonus) bonus->SetText(player.bonus);
            if (virtualCoins) virtualCoins->SetText("000");
            return;
        case WalletScreens::WebView: return;
    }
}

void WalletManager::ShowMobileField(bool shown) {
    // Scale zero makes the field invisible while its node stays active.
    if (mobilenumberInputField) mobilenumberInputField->GetNode().SetLocalScale(shown ? engine::Vec2{1, 1} : engine::Vec2{0, 0});
}

// ---- buttons ----

void WalletManager::OnClickOnButton(const std::string& eventName) {
    if (!WalletButtons::TakeTap(eventName, App().Log())) return;
    if (eventName == "back") OnClickOnBack();
    else if (eventName == "addMoney") ShowScreen(WalletScreens::AddMoney);
    else if (eventName == "withdrawMoney") ShowScreen(WalletScreens::WithdrawMoney);
    else if (eventName == "submitAddMoney") SubmitAddMoney();
    else if (eventName == "submitWithdrawMoney") SubmitWithdrawMoney();
}

void WalletManager::OnClickOnBack() {
    // Read before the panel closes, because the page decides both what is refreshed and whether a
    // web view has to be shut.
    const WalletScreens page = ActiveScreen();
    App().Log().Info(std::string("wallet back from ") + NameOf(page));
    if (page != WalletScreens::AddMoney && Menu()) Menu()->FetchUserData(true, nullptr);
    if (page == WalletScreens::WebView) App().Phone().CloseWebView();
    // Only deactivated, not destroyed: the next activation runs OnEnable and chooses the page
    // afresh.
    GetNode().SetActive(false);
}

void WalletManager::banktoffle(bool isOn) {
    // Only switching on acts. Clearing the other toggle may call its handler with false, and this
    // early return ends the exchange there.
    if (!isOn) return;
    if (paytmtoggle) paytmtoggle->SetIsOn(false);
    ShowMobileField(false);
}

void WalletManager::paytmtoggle1(bool isOn) {
    if (!isOn) return;
    if (banktoggle) banktoggle->SetIsOn(false);
    ShowMobileField(true);
}

void WalletManager::submitDefaultAmount(const std::string& /*amount*/) { ShowScreen(WalletScreens::WebView); }

bool WalletManager::ReadAmount(const engine::InputField* field, int minimumRupees, const char* emptyToast,
                               const char* minimumToast, int64_t& paise) {
    const std::string text = field ? field->GetText() : "";
    if (text.empty()) App().Phone().ShowToast(emptyToast);
    else if (auto read = DecimalText::ParsePaise(text); !read) App().Phone().ShowToast(kBadAmount);
    else if ((paise = *read) < int64_t{minimumRupees} * 100)
        App().Phone().ShowToast(minimumToast + std::to_string(minimumRupees));
    else return true;
    return false;
}

void WalletManager::SubmitAddMoney() {
    int64_t paise = 0;
    if (!ReadAmount(addMoneyInputField, MIN_AMOUNT_TO_DEPOSIT, "Please enter amount to deposit",
                    "Minimum amount to deposit is ", paise)) return;
    // Deposits are paid through the coin packages; the amount goes nowhere else.
    ShowScreen(WalletScreens::WebView);
}

void WalletManager::SubmitWithdrawMoney() {
    // Checked before the fields are read, so a repeated tap brings no toast about the input while
    // a request is out.
    if (withdrawInFlight_.Busy()) {
        App().Log().Info("a withdrawal is already on its way");
        return;
    }
    int64_t paise = 0;
    if (!ReadAmount(withdrawMoneyInputField, MIN_AMOUNT_TO_WITHDRAW, "Please enter amount to withdraw",
                    "Minimum amount to withdraw is ", paise))
        return;
    // Bank is the default: it applies when the Paytm toggle is missing or off, whatever the bank
    // toggle says.
    const bool toPaytm = paytmtoggle && paytmtoggle->IsOn();
    const std::string mobile = mobilenumberInputField ? mobilenumberInputField->GetText() : "";
    if (toPaytm && mobile.empty()) {
        App().Phone().ShowToast("Please enter valid mobile number");
        return;
    }
    const PlayerPersonalDetails& player = Player();
    Withdraw request;
    request.userId = player.userId;
    request.withdrawAmount = DecimalText::PaiseText(paise);
    request.paymentType = toPaytm ? "paytm" : "bank";
    // A Paytm payout goes to the typed number; a bank payout carries the number from the player
    // record.
    request.userMobileNo = toPaytm ? mobile : player.mobileNo;
    // The lambda makes a fresh id when one is needed; a retry of an unanswered withdrawal goes out
    // under its earlier id.
    request.orderId = withdrawalOrder.IdFor(player.userId, *request.withdrawAmount, *request.paymentType, [&] {
        return Utility::GetOrderId("B", kOrderIdLength, player.userId, App().Rng());
    });
    // The guard is taken last because only a reply releases it: taken before the checks above, a
    // rejected input would block later withdrawals. The order within the test matters too, as a
    // missing WebServices returns before TryStart.
    if (!WebServices::instance || !withdrawInFlight_.TryStart()) return;
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::WithdrawBank, RequestBody(request));
}

void WalletManager::checkCoupan(engine::Node& gm) {
    if (coupanInFlight_.Busy()) {
        App().Log().Info("a coupon is already on its way");
        return;
    }
    engine::Node* code = gm.Find("code");
    const auto* field = code ? code->GetComponent<engine::InputField>() : nullptr;
    // A box without the child or its input field yields an empty code.
    CoupanData request{.userId = Player().userId, .couponCode = field ? field->GetText() : std::string()};
    // Same order as for a withdrawal: the guard is taken only when the request can go out.
    if (!WebServices::instance || !coupanInFlight_.TryStart()) return;
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    Send(RequestType::GetCoupan, RequestBody(request));
}

// ---- payment pages ----

void WalletManager::add_money_package(const std::string& amt, const std::string& cpid) { ShowWebView(amt, cpid); }

void WalletManager::ShowWebView(const std::string& amount, const std::string& cp_id) {
    // The path runs order number, user, package, amount, which is not the parameter order. Order
    // 12345, user "42", package "7" and amount "50" append "12345/42/7/50" to the base address.
    const std::string url = GameConstant::UPI_PAYMENT_URL + std::to_string(App().Rng().Range(kUpiOrderMin, kUpiOrderEnd)) +
                            "/" + Player().userId + "/" + cp_id + "/" + amount;
    App().Log().Info("url:::" + url);
    App().Phone().OpenUrl(url);
}

void WalletManager::ShowWebView(const std::string& orderId, const std::string& customerId,
                                const std::string& /*amount*/, const std::string& cpid) {
    // Makes WebView the active page, so that OnClickOnBack recognises it and closes the in-app
    // view.
    ShowScreen(WalletScreens::WebView);
    App().Phone().OpenWebView(GameConstant::PAYTM_PAYMENT_URL + orderId + "/" + customerId + "/" + cpid);
}

// ---- replies ----

void WalletManager::Send(RequestType requestType, const std::string& body) {
    if (!WebServices::instance) return;
    // An empty reply does not settle the order, so its id is kept for a retry. `withdrawalOrder`
    // is static and can be settled without a living panel.
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<WalletManager>(this)](RequestType type, const std::string& reply, bool showError,
                                                  const std::string& error) {
            // Any answer settles the withdrawal, even when the panel has gone meanwhile.
            if (type == RequestType::WithdrawBank && !reply.empty()) withdrawalOrder.Settle();
            // `self` is tested because the panel may be destroyed before the answer comes; the
            // reply then goes no further.
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        });
}

void WalletManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                          bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    // Both guards are released ahead of the error checks. Released after them, a failed request
    // would return early and leave its button refusing every later tap.
    if (requestType == RequestType::WithdrawBank) withdrawInFlight_.Finish();
    if (requestType == RequestType::GetCoupan) coupanInFlight_.Finish();
    // Captures nothing, so the pop-up's OK button still works if the panel is gone by the time it
    // is pressed.
    auto toMainMenu = [] {
        if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
    };
    // An error message takes precedence: any reply text that came with it is not handed to a
    // handler.
    if (!errorMessage.empty()) {
        ShowPopUp(errorMessage, toMainMenu);
        return;
    }
    if (serverResponse.empty()) {
        ShowPopUp("Server response not found", toMainMenu);
        return;
    }
    switch (requestType) {
        case RequestType::GetCoupan: OnCoupanReply(serverResponse); return;
        case RequestType::WithdrawBank: OnWithdrawReply(serverResponse); return;
        case RequestType::Login: OnLoginReply(serverResponse); return;
        default: return;
    }
}

void WalletManager::OnCoupanReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    if (!reply.StatusTrue()) {
        ShowPopUp("Plz Enter Valid Coupon Code");
        return;
    }
    int32_t discount = 0;
    // A missing or null "discount" is passed on as empty text.
    DecimalText::ParseWhole(ServerReply::NotNull(&reply.Root(), "discount").value_or(""), discount);
    discountAmount = discount;
    isCoupan = true;
    ShowPopUp("You got " + std::to_string(discount) + " rupees coupon. Check your main wallet.");
    // The new balance comes from the server; the discount is not added to the stored wallet here.
    FetchUserData();
}

void WalletManager::OnWithdrawReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    int32_t success = 0;
    // Both marks are required: a true status with "success" 0 still counts as refused and shows
    // the server's "msg". "success" is parsed only once the status is true.
    const bool sent = reply.StatusTrue() &&
                      DecimalText::ParseWhole(ServerReply::NotNull(&reply.Root(), "success").value_or(""), success) &&
                      success == 1;
    if (!sent) {
        ShowPopUp(ServerReply::NotNull(&reply.Root(), "msg").value_or(""));
        return;
    }
    ShowPopUp("Withdraw request is sent, amount will be credited to your account within 2 or 3 working days");
    // The reply normally finds the panel closed; OnLoginReply then skips the panel's labels but
    // still updates the record and the hub's total.
    FetchUserData();
    HideAllScreens();
    GetNode().SetActive(false);
}

void WalletManager::OnLoginReply(const std::string& serverResponse) {
    const LoginReply reply(serverResponse);
    // A refused refresh changes nothing, so the earlier balances stay on show.
    if (!reply.Accepted()) return;
    GlobalGameManager& game = Game();
    PlayerPersonalDetails& player = game.GetPlayerPersonalDetails();
    player.isMobileVerified = true;
    reply.CopyWalletPanelFields(player);
    game.SetPlayerPersonalDetails(player);
    // The shown balances follow the refresh (a coupon's credit, a withdrawal), the fields stay as typed.
    if (GetNode().ActiveInHierarchy()) ShowBalances(ActiveScreen());
    // Outside the visibility test above, so the hub's total is updated even while the panel is
    // closed.
    if (PayoutManagementScript::instance) PayoutManagementScript::instance->UpdateBalance(player.mainWallet);
}
