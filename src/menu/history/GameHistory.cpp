/*
 * Loads the player's game records and lists them as rows. Showing the history clears the old rows,
 * puts up the loading screen and sends one request. The reply takes the loading screen down, then
 * either adds a row for each readable record or, on an error or an empty result, opens a pop-up
 * whose OK leads to another menu screen.
 */
#include "menu/history/GameHistory.h"

#include <cstdint>

#include "core/net/WebServices.h"
#include "core/net/requests/GetTransactionHistoryData.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/MenuButtonLock.h"
#include "menu/history/GameRecordSuccess.h"

namespace {

constexpr engine::Color kWin{0, 1, 0, 1};
constexpr engine::Color kLoss{1, 0, 0, 1};

MainMenuController* Menu() { return MainMenuController::instance; }

// Null when the child or its Text is absent, so a row template may leave out a label and the other
// labels are still filled.
engine::Text* ChildText(engine::Node& row, const char* child) {
    engine::Node* node = row.Find(child);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void SetChildText(engine::Node& row, const char* child, std::string text) {
    if (engine::Text* label = ChildText(row, child)) label->SetText(std::move(text));
}

// A pop-up whose OK opens `next`.
void ShowMessageThenOpen(const std::string& message, MainMenuScreens next) {
    if (!Menu()) return;
    Menu()->ShowMessage(
        message,
        [next] {
            // Looked up again at the tap, because the menu that showed the pop-up may be gone by
            // then.
            if (Menu()) Menu()->ShowScreen(next);
        },
        "OK");
}

}  // namespace

void GameHistory::Start() {
    if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    ToggleHistoryPopUp(true, 0);
}

void GameHistory::OnClickOnButton(const std::string& eventName) {
    // Take also returns false when there is no menu, so Menu() needs no null test below.
    if (!MenuButtonLock::Take(MenuButtonLock::WhenLocked::Log)) return;
    if (eventName == "back") {
        Menu()->ShowScreen(MainMenuScreens::MainMenu);
    } else if (eventName == "closeView") {
        if (t_historyScreen) t_historyScreen->SetActive(true);
        if (viewTransactionScreen) viewTransactionScreen->SetActive(false);
    }
}

void GameHistory::ToggleHistoryPopUp(bool isShow, int /*historyIndex*/) {
    if (historyScreen) historyScreen->SetActive(isShow);
    // Runs for showing and hiding alike; otherwise a second show would add the new reply's rows to
    // the old ones.
    DestroyRows();
    if (!isShow) return;
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    if (!WebServices::instance) return;
    GetTransactionHistoryData body;
    body.userId = GlobalGameManager::instance->GetPlayerPersonalDetails().userId;
    WebServices::instance->SendRequest(
        RequestType::GetGameRecord, RequestBody(body), true, true,
        [self = engine::Ref<GameHistory>(this)](RequestType type, const std::string& reply, bool show,
                                                const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

void GameHistory::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                        bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    // Comes before the branches so that the loading screen goes on failure as well as success.
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (requestType != RequestType::GetGameRecord) {
        App().Log().Info("Unahdled server response found in wallet manager = " +
                         std::string(RequestTypeName(requestType)));
        return;
    }
    if (!errorMessage.empty()) return ShowMessageThenOpen(errorMessage, MainMenuScreens::MainMenu);
    ShowRecords(serverResponse);
}

void GameHistory::ShowRecords(const std::string& serverResponse) {
    const RecordRead<GameRecordSuccess> read = GameRecordSuccess::Read(serverResponse);
    // An empty reply that fails to read gets the same pop-up as a garbled one, but only the
    // garbled one is logged.
    if (!read.Ok()) {
        if (!serverResponse.empty()) App().Log().Error("game history reply not readable: " + read.error);
        return ShowMessageThenOpen(kNoReply, MainMenuScreens::PayoutManagement);
    }
    const GameRecordSuccess& reply = *read.record;
    for (const std::string& why : reply.skipped) App().Log().Error("game record left out: " + why);
    int32_t success = 0;
    // The success field is text: "1" goes on, while "0" or text that is not a whole number ends
    // here with no rows.
    if (!DecimalText::ParseWhole(reply.success, success) || success != 1) return;
    if (reply.result.empty()) {
        ShowMessageThenOpen(kNoRecord, MainMenuScreens::PayoutManagement);
        // Passing false clears the rows and returns before the request, so this does not ask the
        // server again.
        ToggleHistoryPopUp(false, 0);
        return;
    }
    for (const GameRecord& record : reply.result) SpawnRow(record);
}

void GameHistory::SpawnRow(const GameRecord& record) {
    engine::Node* parent = historyContainer.Get();
    if (!parent || !historyRow.build) return;
    engine::Node& row = App().GetScene().Instantiate(historyRow, parent);
    SetChildText(row, "Date", record.DateText());
    if (engine::Text* amount = ChildText(row, "Amount")) {
        // A Win of 50 reads +50 in green, a Loss of 50 reads -50 in red.
        amount->SetText((record.isWin == "Loss" ? "-" : "+") + DecimalText::GeneralNumber(record.winOrLossAmount));
        amount->SetColor(record.isWin == "Win" ? kWin : kLoss);
    }
    SetChildText(row, "gameType", record.gameType);
    SetChildText(row, "betValue", DecimalText::GeneralNumber(record.betValue));
    SetChildText(row, "tableId", DecimalText::GeneralNumber(record.tableId));
}

void GameHistory::DestroyRows() {
    if (!historyContainer) return;
    // Takes every child of the container, so anything placed there besides the rows from SpawnRow
    // would go too.
    for (const auto& child : historyContainer->Children()) App().GetScene().Destroy(*child);
}
