/*
 * Keeps track of the live join-request pop-up and closes its screen through the in-game screen
 * manager.
 */
#include "match/ui/Join_request_msg.h"

#include "match/ui/InGameUiManager.h"

Join_request_msg* Join_request_msg::instance = nullptr;

void Join_request_msg::Awake() { instance = this; }

void Join_request_msg::OnDestroy() {
    // If a newer pop-up has already set instance in its Awake, that pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

void Join_request_msg::CloseScreen() {
    if (InGameUiManager::instance)
        InGameUiManager::instance->DestroyOldScreen(InGameScreens::JoinRequest_msg);
}
