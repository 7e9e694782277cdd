#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "engine/app/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "wallet/TransactionDTO.h"
#include "wallet/TransactionTexts.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The PayoutManagement screen, hub of the wallet: it shows the main-wallet total (kept current through
// the menu's balance event) and leads to the wallet panel's deposit and withdraw pages, the
// transaction history and the KYC screen. Lives as long as its screen; `instance` points at it
// meanwhile. The panel (`walletScreen`) is its child and goes with it.
class PayoutManagementScript : public engine::Behaviour {
public:
    static inline PayoutManagementScript* instance = nullptr;

    engine::Ref<engine::Node> walletScreen;
    bool isWithdrawCash = false;  // the panel opens on the withdraw page
    engine::Text* TotalBalance = nullptr;
    std::vector<TransactionTexts> texts;  // the strip's rows the template shows
    std::vector<TransactionDTO> transactions;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void ShowWallet(bool isShow);
    void UpdateBalance(const std::string& coins);
    // Builds the strip's request but sends nothing: the rows keep what the template shows.
    void GetTransaction();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    engine::Signal<std::string>::Connection balanceListener_;
};
