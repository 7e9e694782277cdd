/*
 * Turns BuddyList into rows; both tabs run the same refill and differ only in the index handed to
 * the button manager.
 */
#include "menu/buddy/BuddyManager.h"

#include "menu/MainMenuController.h"
#include "menu/templates/MenuListRows.h"

void BuddyManager::Start() {
    // The listeners test this Ref at each tap, so one that outlives the component does nothing.
    const engine::Ref<BuddyManager> self(this);
    auto tab = [self](int index) {
        return [self, index] {
            if (BuddyManager* buddies = self.Get()) {
                buddies->FillRows();
                buddies->_buttonManager.OnClickChangeButtonBg(index);
            }
        };
    };
    if (FbButton) FbButton->AddListener(tab(0));
    auto openBuddies = tab(1);
    if (BuddyButton) BuddyButton->AddListener(openBuddies);
    // Called directly, so the list is filled even when BuddyButton is unset.
    openBuddies();
}

void BuddyManager::OnClickBackButton() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::LudoMenu);
}

void BuddyManager::FillRows() {
    std::vector<MenuListRows::Row> shown;
    shown.reserve(BuddyList.size());
    for (const BuddyData& buddy : BuddyList) shown.push_back({buddy.profile, buddy.AddButton, buddy.name});
    MenuListRows::Fill(*this, shown);
}
