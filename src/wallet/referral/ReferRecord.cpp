/*
 * Fetches the player's referral bonuses and lists them as numbered rows. Start and the
 * "refferHistory" event both go through ToggleHistoryPopUp, which clears the old rows, puts up the
 * LoadingScreen and sends the request. The reply comes back through OnServerResponseFound, which
 * takes the LoadingScreen down and then either spawns the rows or shows a message whose OK closes
 * the record. Closing leads to the PlayerProfileMenu.
 */
#include "wallet/referral/ReferRecord.h"

#include "core/net/WebServices.h"
#include "core/net/requests/GetRefferHistoryData.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/ChildText.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "menu/MainMenuController.h"
#include "wallet/WalletButtons.h"

namespace {

MainMenuController* Menu() { return MainMenuController::instance; }

}  // namespace

void ReferRecord::Start() { ToggleHistoryPopUp(true, 0); }

void ReferRecord::OnClickOnButton(const std::string& eventName) {
    // A tap that TakeTap refuses ends here, before any event is looked at.
    if (!WalletButtons::TakeTap(eventName, App().Log())) return;
    if (eventName == "close") ToggleHistoryPopUp(false, 0);
    else if (eventName == "refferHistory") ToggleHistoryPopUp(true, 0);
    else if (eventName == "referredUsers" && referredUsersPanel) {
        if (refferRecordScreen) refferRecordScreen->SetActive(false);
        referredUsersPanel->SetActive(true);
    }
}

// Rows are cleared in both directions, so a refresh does not append a second copy of the list. The
// history index has no effect.
void ReferRecord::ToggleHistoryPopUp(bool isShow, int /*historyIndex*/) {
    if (refferRecordScreen) refferRecordScreen->SetActive(isShow);
    DestroyRows();
    if (!isShow) {
        if (Menu()) Menu()->ShowScreen(MainMenuScreens::PlayerProfileMenu);
        return;
    }
    GetRefferHistoryData body;
    body.userId = GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userId : "";
    body.type = "All";
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    if (!WebServices::instance) return;
    WebServices::instance->SendRequest(
        RequestType::GetMyReferRecord, RequestBody(body), true, true,
        [self = engine::Ref<ReferRecord>(this)](RequestType type, const std::string& reply, bool show,
                                                const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

void ReferRecord::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                        bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    // Done before any of the returns below, so that no outcome leaves the LoadingScreen covering
    // the record or the message.
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (requestType != RequestType::GetMyReferRecord) {
        App().Log().Info("Unhandled server response found in referral record = " +
                         std::string(RequestTypeName(requestType)));
        return;
    }
    // The error text goes first because it says more than kNoReply, which stands in when there is
    // neither an error nor a reply.
    if (!errorMessage.empty()) return ShowMessageThenHide(errorMessage);
    if (serverResponse.empty()) return ShowMessageThenHide(kNoReply);
    ShowRecord(serverResponse);
}

void ReferRecord::ShowRecord(const std::string& serverResponse) {
    const RecordRead<ReferRecordReply> read = ReferRecordReply::Read(serverResponse);
    if (!read.Ok()) {
        App().Log().Error("referral record reply not readable: " + read.error);
        return ShowMessageThenHide(kNoReply);
    }
    const ReferRecordReply& reply = *read.record;
    for (const std::string& why : reply.skipped) App().Log().Error("referral record: " + why);
    // `success` is optional: a reply without it, or with an unreadable one, compares unequal to 1
    // and so counts as no record.
    if (reply.success != 1 || reply.result.empty()) return ShowMessageThenHide(kNoRecord);
    // Entries without a bonus above 0 give no row; the record then stays open, and empty, so the
    // referred-users button remains at hand.
    const auto rows = reply.Rows(GlobalGameManager::instance->GetPlayerPersonalDetails().userName);
    // Numbers count rows, not entries: a sign-up row is 1, and a referred player with both bonuses
    // then takes 2 and 3.
    for (size_t i = 0; i < rows.size(); ++i) SpawnRow(rows[i], i + 1);
}

void ReferRecord::SpawnRow(const ReferRecordReply::Row& row, size_t number) {
    engine::Node* parent = historyContainer.Get();
    // Without a parent or a row template the list stays empty.
    if (!parent || !recordRow.build) return;
    engine::Node& node = App().GetScene().Instantiate(recordRow, parent);
    ChildText::Set(node, "Amount", row.Amount);
    ChildText::Set(node, "matces", row.matces);
    ChildText::Set(node, "player", row.player);
    ChildText::Set(node, "matces/status", row.status);
    ChildText::Set(node, "no", std::to_string(number));
}

void ReferRecord::DestroyRows() {
    if (!historyContainer) return;
    for (const auto& child : historyContainer->Children()) App().GetScene().Destroy(*child);
}

void ReferRecord::ShowMessageThenHide(const std::string& message) {
    if (!Menu()) return;
    Menu()->ShowMessage(
        message,
        [self = engine::Ref<ReferRecord>(this)] {
            // Hiding also switches to the PlayerProfileMenu, so the player is not left on an empty
            // record.
            if (self) self->ToggleHistoryPopUp(false, 0);
        },
        "OK");
}
