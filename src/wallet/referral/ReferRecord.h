#pragma once

#include <string>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "wallet/referral/ReferRecordReply.h"

// The referral record (menu screen RefferRecord, 20): what the player earned through the referral
// programme, asked for once per showing and listed numbered: the own sign-up bonus, then per referred
// player the registration and match bonuses. Its "referredUsers" button opens the referred-users panel
// it carries. Lives as long as its screen; a reply that comes after it is dropped.
class ReferRecord : public engine::Behaviour {
public:
    static constexpr const char* kNoReply = "Server response not found.";
    static constexpr const char* kNoRecord = "No record found";

    // Template references, set by the screen's template.
    engine::Ref<engine::Node> refferRecordScreen;  // the record panel
    engine::Template recordRow;                    // children "Amount", "matces", "player", "matces/status", "no"
    engine::Ref<engine::Node> historyContainer;    // the rows' parent
    engine::Ref<engine::Node> referredUsersPanel;  // inactive until "referredUsers"
    int currentHistoryPageIndex = 0;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    // Showing asks the server again; hiding goes back to the account menu.
    void ToggleHistoryPopUp(bool isShow, int historyIndex);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void ShowRecord(const std::string& serverResponse);
    void SpawnRow(const ReferRecordReply::Row& row, size_t number);
    void DestroyRows();
    // A pop-up whose OK hides the record.
    void ShowMessageThenHide(const std::string& message);
};
