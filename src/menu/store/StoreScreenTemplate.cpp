/*
 * Sets up the AssetStore screen around a VirtualStore component: TabbedListTemplate builds the
 * frame, tabs and list, and this code hands the tab buttons and the two pack lists to the
 * component. VirtualStore::Start then reads those fields to hook up the tabs and show the first
 * list, so they must be filled by the time it runs.
 */
#include "menu/store/StoreScreenTemplate.h"

#include "engine/scene/Node.h"
#include "menu/store/VirtualStore.h"
#include "menu/templates/MenuButton.h"
#include "menu/templates/TabbedListTemplate.h"

engine::Template StoreScreenTemplate::Make() {
    return {"AssetStore", [](engine::Node& root) {
                auto& store = root.AddComponent<VirtualStore>();
                const auto parts = TabbedListTemplate::Build(root, MainMenuScreens::AssetStore, "Store",
                                                             {{"Gold", "Gem"}, {"Gold", "Gems"}}, store,
                                                             store._buttonManager);
                engine::UiBuilder back(*parts.back);
                // Call is used instead of Bind because VirtualStore has no OnClickOnButton; the
                // event name is ignored.
                MenuButton::Call(back, "back", store,
                                 [](VirtualStore& s, const std::string&) { s.OnClickBackButton(); });
                // The order matters: VirtualStore::Start passes 0 for gold and 1 for gems when it
                // marks the open tab.
                store.GoldStoreButton = parts.tabs[0];
                store.GemSToreButton = parts.tabs[1];
                store.GoldStoreData = {{"1,000 Gold", "Icons/coin", "Buttons/square_grey", {}},
                                       {"5,000 Gold", "Icons/coin", "Buttons/square_grey", {}},
                                       {"12,000 Gold", "Icons/coin", "Buttons/square_grey", {}},
                                       {"30,000 Gold", "Icons/coin", "Buttons/square_grey", {}},
                                       {"75,000 Gold", "Icons/coin", "Buttons/square_grey", {}}};
                store.GemeStoreData = {{"10 Gems", "Tokens/Set2/BLUE", "Buttons/square_grey", {}},
                                       {"50 Gems", "Tokens/Set2/GREEN", "Buttons/square_grey", {}},
                                       {"120 Gems", "Tokens/Set2/RED", "Buttons/square_grey", {}},
                                       {"300 Gems", "Tokens/Set2/YELLOW", "Buttons/square_grey", {}}};
            }};
}
