#pragma once

#include "core/ui/MessagePopUpBase.h"

// The Message screen of both templates: a one-button or a two-button pop-up, closed through its
// template's screen manager. `instance` points at the live pop-up and lives as long as its screen.
class MessageScript : public MessagePopUpBase {
public:
    static MessageScript* instance;

    void Awake() override;
    void OnDestroy() override;

protected:
    void CloseScreen() override;
};
