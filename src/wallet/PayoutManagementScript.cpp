/*
 * Shows the main-wallet total and routes the hub's buttons to other screens or to the wallet
 * panel. The total comes first from the stored player record, then from the menu's balance event
 * and from WalletManager after a login reply. Deposit and withdraw share one panel, so a tap
 * leaves its choice in `isWithdrawCash` before the panel opens and reads it. A history reply is
 * first turned into display entries in `transactions`, and the strip's labels are written from
 * those.
 */
#include "wallet/PayoutManagementScript.h"

#include <algorithm>

#include "core/net/requests/GetTransactionHistoryData.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/TransactionDetailsDTO.h"
#include "wallet/WalletButtons.h"

namespace {

constexpr const char* kRupee = "₹ ";

MainMenuController& Menu() { return *MainMenuController::instance; }

}  // namespace

void PayoutManagementScript::Awake() {
    instance = this;
    // The handler captures `this`, so the connection must be cut in OnDestroy; otherwise a later
    // balance event would call into a destroyed screen.
    balanceListener_ = MainMenuController::UpdateBalanceEvent.Add(
        [this](const std::string& coins) { UpdateBalance(coins); });
}

void PayoutManagementScript::Start() {
    if (MainMenuController::instance) Menu().FetchUserData(false, nullptr);
    GetTransaction();
    // The stored balance fills the label at once, without waiting for the user data requested
    // above.
    if (GlobalGameManager::instance) UpdateBalance(GlobalGameManager::instance->GetPlayerPersonalDetails().mainWallet);
    // A direct deposit or withdrawal from the home screen opens the panel at once.
    if (GlobalGameManager::instance && GlobalGameManager::instance->Direct_wallet()) ShowWallet(true);
}

void PayoutManagementScript::OnDestroy() {
    balanceListener_.Disconnect();
    // Clears the pointer only if it is still this object, so a newer screen that has registered
    // itself in Awake stays reachable.
    if (instance == this) instance = nullptr;
}

void PayoutManagementScript::OnClickOnButton(const std::string& eventName) {
    if (!WalletButtons::TakeTap(eventName, App().Log())) return;
    if (eventName == "back") Menu().ShowScreen(MainMenuScreens::MainMenu);
    else if (eventName == "addMoney" || eventName == "withdrawMoney") {
        // Set before the panel is shown: enabling it runs WalletManager::Init, which reads this
        // flag to choose the page.
        isWithdrawCash = eventName == "withdrawMoney";
        ShowWallet(true);
    } else if (eventName == "transactions") Menu().ShowScreen(MainMenuScreens::TransactionHistory);
    else if (eventName == "kyc") Menu().ShowScreen(MainMenuScreens::KYC);
    else if (eventName == "redeem") Menu().ShowScreen(MainMenuScreens::Wallet);
}

void PayoutManagementScript::ShowWallet(bool isShow) {
    if (engine::Node* panel = walletScreen.Get()) panel->SetActive(isShow);
}

void PayoutManagementScript::UpdateBalance(const std::string& coins) {
    if (TotalBalance) TotalBalance->SetText(kRupee + coins);
}

void PayoutManagementScript::GetTransaction() {
    GetTransactionHistoryData request;
    if (GlobalGameManager::instance) request.userId = GlobalGameManager::instance->GetPlayerPersonalDetails().userId;
    if (!MainMenuController::instance) return;
    Menu().ShowScreen(MainMenuScreens::LoadingScreen);
    Menu().DestroyScreen(MainMenuScreens::LoadingScreen);
}

void PayoutManagementScript::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                                   bool /*isShowErrorMessage*/,
                                                   const std::string& /*errorMessage*/) {
    if (MainMenuController::instance) Menu().DestroyScreen(MainMenuScreens::LoadingScreen);
    App().Log().Error("wallet reply: " + serverResponse);
    if (requestType != RequestType::GetTransactionHistoryData) {
        App().Log().Info("Unahdled server response found in wallet manager = " +
                         std::string(RequestTypeName(requestType)));
        return;
    }
    const auto read = TransactionDetailsDTO::Read(serverResponse);
    // An unreadable reply, a refusal or an empty list leaves the strip's labels as they are.
    if (!read.Ok() || read.record->success != "1" || read.record->result.empty()) return;
    for (const TransactionData& entry : read.record->result)
        transactions.push_back({.Date = TransactionDetailsDTO::ShortDate(entry.transactionDate),
                                .amount = std::to_string(entry.transactionAmount)});
    // One or two entries touch only that many rows; from three on every row is a candidate, and
    // the loop's second bound stops at the entries held. With four rows and a first reply of three
    // entries, `rows` is 4 but the loop ends after index 2.
    const size_t rows = read.record->result.size() > 2 ? texts.size() : std::min(texts.size(), read.record->result.size());
    for (size_t i = 0; i < rows && i < transactions.size(); ++i) {
        if (texts[i].amount) texts[i].amount->SetText(kRupee + transactions[i].amount);
        if (texts[i].Date) texts[i].Date->SetText(transactions[i].Date);
    }
}
