#pragma once

#include "engine/scene/Template.h"

// The menu's Settings screen: the settings panel (switches, board, links, account buttons, version)
// and the theme panel (board themes and token sets), run by SettingsManager and MorvaneSettings.
class SettingsScreenTemplate {
public:
    static engine::Template Make();
};
