#pragma once

#include "core/ui/MessagePopUpBase.h"

// The join-request pop-up of a private room, shown as its own in-game screen beside the message
// pop-up. Its buttons close that screen and then run their action once. `instance` points at the live
// pop-up and lives as long as its screen.
class Join_request_msg : public MessagePopUpBase {
public:
    static Join_request_msg* instance;

    void Awake() override;
    void OnDestroy() override;

protected:
    void CloseScreen() override;
};
