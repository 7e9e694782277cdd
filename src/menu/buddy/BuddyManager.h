#pragma once

#include <vector>

#include "core/ui/ButtonUIManager.h"
#include "core/ui/ScrollViewSpawner.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "menu/buddy/BuddyData.h"

// The buddy list (menu screen BuddyScreen): two tabs that show the same list; it opens on the buddy
// tab. No buddy is added. Lives with its screen; the rows are rebuilt each time it opens.
class BuddyManager : public ScrollViewSpawner {
public:
    std::vector<BuddyData> BuddyList;
    engine::Ref<engine::Button> FbButton;
    engine::Ref<engine::Button> BuddyButton;
    ::ButtonUIManager _buttonManager;

    void Start() override;
    void OnClickBackButton();
    void FillRows();
};
