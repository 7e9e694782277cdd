/*
 * Switches the store's list between gold and gem packs: each tab's listener refills the rows and
 * then marks its own button, and Start runs the gold one once to open the screen.
 */
#include "menu/store/VirtualStore.h"

#include "menu/MainMenuController.h"
#include "menu/templates/MenuListRows.h"

void VirtualStore::Start() {
    const engine::Ref<VirtualStore> self(this);
    // Takes a pointer to the list member, so the packs are read at each tap and not copied when
    // the listener is made.
    auto tab = [self](std::vector<StoreData> VirtualStore::*rows, int index) {
        return [self, rows, index] {
            if (VirtualStore* store = self.Get()) {
                store->FillRows(store->*rows);
                store->_buttonManager.OnClickChangeButtonBg(index);
            }
        };
    };
    if (GemSToreButton) GemSToreButton->AddListener(tab(&VirtualStore::GemeStoreData, 1));
    auto openGold = tab(&VirtualStore::GoldStoreData, 0);
    if (GoldStoreButton) GoldStoreButton->AddListener(openGold);
    openGold();
}

void VirtualStore::OnClickBackButton() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::LudoMenu);
}

void VirtualStore::FillRows(const std::vector<StoreData>& rows) {
    std::vector<MenuListRows::Row> shown;
    shown.reserve(rows.size());
    for (const StoreData& pack : rows) shown.push_back({pack.Asset, pack.ButtonAsset, pack.amount});
    MenuListRows::Fill(*this, shown);
}
