#pragma once

#include "core/ui/ButtonUIManager.h"

// The store's tab row: as ButtonUIManager, and the header names the store of the chosen tab.
class ButtonManager : public ButtonUIManager {
public:
    void OnClickChangeButtonBg(int INdex) override;
};
