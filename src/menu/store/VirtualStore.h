#pragma once

#include <vector>

#include "core/ui/ButtonManager.h"
#include "core/ui/ScrollViewSpawner.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "menu/store/StoreData.h"

// The store (menu screen AssetStore): two tabs, Gold and Gem, each filling the list with its packs; it
// opens on Gold. Nothing is bought. Lives with its screen; the rows are rebuilt each time it opens.
class VirtualStore : public ScrollViewSpawner {
public:
    std::vector<StoreData> GoldStoreData;
    std::vector<StoreData> GemeStoreData;
    engine::Ref<engine::Button> GemSToreButton;
    engine::Ref<engine::Button> GoldStoreButton;
    ::ButtonManager _buttonManager;

    void Start() override;
    void OnClickBackButton();
    void FillRows(const std::vector<StoreData>& rows);
};
