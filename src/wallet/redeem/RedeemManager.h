#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/net/RequestInFlight.h"
#include "core/net/RequestType.h"
#include "core/records/KycDetails2.h"
#include "core/util/WithdrawalOrder.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "wallet/redeem/RedeemScreens.h"

namespace engine {
class InputField;
class Node;
class Text;
}  // namespace engine

// The redeem screen (Wallet): pays winnings out to a bank account, which needs approved KYC, or to a
// Paytm number. At start it fetches the player's KYC record to pre-fill the bank page. Amounts are
// read exactly (whole paise) and sent in their normal form; one withdrawal is out at a time, and a
// bank-route withdrawal keeps its order id until the server answers it. After a paid withdrawal the
// balance is refreshed and the screen gives way to MainMenu. Lives while its screen is shown;
// `instanse` points at it meanwhile.
class RedeemManager : public engine::Behaviour {
public:
    static inline RedeemManager* instanse = nullptr;
    // The bank route's unanswered order; kept for the run, since the player may leave after a time-out.
    static inline WithdrawalOrder withdrawalOrder;

    std::array<engine::Ref<engine::Node>, kRedeemScreensCount> screens;  // by RedeemScreens
    RedeemScreens currentActiveScreen = RedeemScreens::WithdrawalScreen;
    engine::InputField* withdrawAmountField = nullptr;  // bank page
    engine::InputField* accoundHolderName = nullptr;
    engine::InputField* accountNumber = nullptr;
    engine::InputField* bankName = nullptr;
    engine::InputField* IfscCode = nullptr;
    engine::InputField* withdrawPaytmField = nullptr;
    engine::InputField* panMobileNumber = nullptr;  // the Paytm number
    std::string userMobileNumber;                   // sent with bank withdrawals
    int64_t redeemMinimumAmount = 0;                // paise; 100 rupees from the start
    int64_t redeemPaytmMinimumAmount = 0;           // paise; 50 rupees from the start
    int64_t totalRedeemableWallet = 0;              // paise, from the stored coins
    int64_t selectedAmount = 0;                     // paise, shown in the bank field when that page opens
    engine::Text* Balance = nullptr;
    std::optional<KycDetails2> kycDetails;  // none until the first successful fetch

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays the click before testing the menu's lock.
    void OnClickOnButton(const std::string& eventName);
    void showScreen(RedeemScreens screen);
    void showBankStatus();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void FetchKycDetails();
    bool KycApproved() const;
    void ShowKycDialog();
    void BankWithdraw();
    void PaytmWithdraw();
    // False (and logged) while a withdrawal is out.
    bool NoWithdrawalOut() const;
    // The bank route's order id: the unanswered one for the same withdrawal, else a new one.
    std::string OrderIdFor(const std::string& amount, const std::string& paymentType);
    // Takes the in-flight guard, shows the LoadingScreen and sends.
    void SendWithdrawal(RequestType requestType, const std::string& body);
    void Send(RequestType requestType, const std::string& body);
    void OnKycReply(const std::string& serverResponse);
    void OnWithdrawBankReply(const std::string& serverResponse);
    void OnWithdrawPaytmReply(const std::string& serverResponse);
    void OnWithdrawalPaid();
    void OnLoginReply(const std::string& serverResponse);

    RequestInFlight withdrawInFlight_;
};
