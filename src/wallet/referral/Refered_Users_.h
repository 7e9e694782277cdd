#pragma once

#include <string>
#include <vector>

#include "core/net/RequestInFlight.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "wallet/referral/user_details_refered.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The referred-users panel: lists the players who signed up with the local player's code and moves
// money from the main wallet to one of them. A transfer is sent once, with the access token: a second
// tap while one is out sends nothing, and the reply (or the failure) is shown before the balances are
// refreshed. The panel lives as long as the screen that carries it; the in-flight guard lives for the
// run, so a reply that arrives after the panel has gone still gives it back.
class Refered_Users_ : public engine::Behaviour {
public:
    static constexpr int kShownIdOffset = 100000;  // the panel shows ids from here; the real id is sent
    static constexpr const char* kNoReply = "Server response not found.";
    static constexpr const char* kNoRecord = "No record found";

    static inline RequestInFlight transferInFlight;

    // Template references, set by the panel's template.
    engine::Ref<engine::Node> historyScreen;
    engine::Template userRow;  // children "Header_", "Date" and the button "view"
    engine::Ref<engine::Node> historyContainer;
    int currentHistoryPageIndex = 0;
    engine::Ref<engine::Node> viewTransactionScreen;  // the transfer panel
    engine::Ref<engine::Node> t_historyScreen;        // the list panel
    std::string user_id_;                             // the receiver chosen in the transfer panel
    engine::Text* user_id_txt = nullptr;
    engine::Text* name_txt = nullptr;
    engine::InputField* amount_send_users = nullptr;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    // The home button: refresh the balances and go home.
    void OnClickOnButton();
    void submit_button();
    void ToggleHistoryPopUp(bool isShow, int historyIndex);
    void transaction_data();
    void SpawnHistoryData_(const std::vector<user_details_refered>& list);
    void onView(const std::string& user_id, const std::string& name);
    void startButtonclick(const std::string& amount);

private:
    void OnUsersReply(const std::string& serverResponse, const std::string& errorMessage);
    void OnTransferReply(const std::string& serverResponse, const std::string& errorMessage);
    void DestroyRows();
    static void TapFeedback();
};
