#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/net/RequestInFlight.h"
#include "core/net/RequestType.h"
#include "core/util/WithdrawalOrder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "wallet/WalletScreens.h"

namespace engine {
class InputField;
class Node;
class Text;
class Toggle;
}  // namespace engine

// The wallet panel on the hub: a deposit page (coin packages, coupon box), a withdraw page (bank or
// Paytm payout), a menu page and a web-view page. Each enabling picks the page (the home screen's
// direct choice first, then the hub's) and refreshes the balance from "/login". Amounts are read
// exactly (whole paise) and sent in their normal form. A withdrawal or coupon is sent once: a second
// tap while one is out sends nothing, and an unanswered withdrawal keeps its order id for the retry.
// Lives as long as the hub's screen; `instance` points at it meanwhile.
class WalletManager : public engine::Behaviour {
public:
    static constexpr int MIN_AMOUNT_TO_DEPOSIT = 30;    // rupees
    static constexpr int MIN_AMOUNT_TO_WITHDRAW = 100;  // rupees

    static inline WalletManager* instance = nullptr;
    // Kept for the run, not the panel: the player may leave after a time-out and try again.
    static inline WithdrawalOrder withdrawalOrder;

    std::array<engine::Ref<engine::Node>, kWalletScreensCount> screens;  // by WalletScreens
    engine::Text* mainWallet = nullptr;
    engine::Text* bonus = nullptr;
    engine::Text* virtualCoins = nullptr;
    engine::InputField* addMoneyInputField = nullptr;
    engine::InputField* withdrawMoneyInputField = nullptr;
    engine::InputField* mobilenumberInputField = nullptr;
    engine::Toggle* banktoggle = nullptr;
    engine::Toggle* paytmtoggle = nullptr;
    engine::Ref<engine::Node> withdrowRequestForm;  // the UPI and bank-account form, closed with the pages
    int32_t discountAmount = 0;  // rupees of the last accepted coupon
    bool isCoupan = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void OnClickOnBack();
    void banktoffle(bool isOn);
    void paytmtoggle1(bool isOn);
    void submitDefaultAmount(const std::string& amount);
    void add_money_package(const std::string& amt, const std::string& cpid);
    // The UPI payment page of a package, in the external browser.
    void ShowWebView(const std::string& amount, const std::string& cp_id);
    // The second payment host's pay page in the in-app web view.
    void ShowWebView(const std::string& orderId, const std::string& customerId, const std::string& amount,
                     const std::string& cpid);
    // `gm` is the coupon box; its child "code" holds the code.
    void checkCoupan(engine::Node& gm);
    void FetchUserData();
    void ShowScreen(WalletScreens screenName);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void Init();
    void HideAllScreens();
    engine::Node* Page(WalletScreens screenName) const;
    // The first active page, or Menu when none is.
    WalletScreens ActiveScreen() const;
    void UpdateScreenGraphics(WalletScreens screenName);
    // The balance texts of a page, from the stored record.
    void ShowBalances(WalletScreens screenName);
    void ShowMobileField(bool shown);
    void SubmitAddMoney();
    void SubmitWithdrawMoney();
    // Reads the amount field; false after a toast when it is empty, unreadable or below the minimum.
    bool ReadAmount(const engine::InputField* field, int minimumRupees, const char* emptyToast,
                    const char* minimumToast, int64_t& paise);
    void Send(RequestType requestType, const std::string& body);
    void OnCoupanReply(const std::string& serverResponse);
    void OnWithdrawReply(const std::string& serverResponse);
    void OnLoginReply(const std::string& serverResponse);

    RequestInFlight withdrawInFlight_;
    RequestInFlight coupanInFlight_;
};
