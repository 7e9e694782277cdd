#pragma once

#include <array>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The tab row of a screen: marks the chosen tab with the selected picture. A plain record held by its
// screen's component.
class ButtonUIManager {
public:
    virtual ~ButtonUIManager() = default;

    engine::Ref<engine::Text> HeaderText;
    std::array<engine::SpriteRef, 2> ButtonBg;  // 0 normal, 1 selected
    std::vector<engine::Ref<engine::Image>> ButtonImages;

    virtual void OnClickChangeButtonBg(int INdex);
};
