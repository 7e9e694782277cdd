/*
 * Lets the base class mark the tab, then sets the header: index 0 gives the gold title, any other
 * the gem title.
 */
#include "core/ui/ButtonManager.h"

void ButtonManager::OnClickChangeButtonBg(int INdex) {
    ButtonUIManager::OnClickChangeButtonBg(INdex);
    if (HeaderText) HeaderText->SetText(INdex == 0 ? "GOLD STORE" : "GEM STORE");
}
