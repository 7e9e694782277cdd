/*
 * Sets all tabs back to the normal picture, then marks the chosen one.
 */
#include "core/ui/ButtonUIManager.h"

void ButtonUIManager::OnClickChangeButtonBg(int INdex) {
    for (const auto& image : ButtonImages)
        if (image) image->SetSprite(ButtonBg[0]);
    // Checked after the reset, so an index such as -1 leaves no tab marked.
    if (INdex < 0 || static_cast<size_t>(INdex) >= ButtonImages.size()) return;
    if (const auto& chosen = ButtonImages[INdex]) chosen->SetSprite(ButtonBg[1]);
}
