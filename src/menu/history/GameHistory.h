#pragma once

#include <string>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

struct GameRecord;

// The game history (menu screen History, 23): asks the server for the player's finished matches once
// per opening and lists them, newest as the server orders them. Lives as long as its screen; a reply
// that comes after it is dropped.
class GameHistory : public engine::Behaviour {
public:
    static constexpr const char* kNoReply = "Server response not found.";
    static constexpr const char* kNoRecord = "No record found";

    // Template references, set by the screen's template.
    engine::Ref<engine::Node> historyScreen;  // the list panel
    engine::Template historyRow;              // children "Date", "Amount", "gameType", "betValue", "tableId"
    engine::Ref<engine::Node> historyContainer;
    // The detail view and the list view "closeView" switches between; nothing opens the detail view.
    engine::Ref<engine::Node> viewTransactionScreen, t_historyScreen;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void ToggleHistoryPopUp(bool isShow, int historyIndex);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void ShowRecords(const std::string& serverResponse);
    void SpawnRow(const GameRecord& record);
    void DestroyRows();
};
