#pragma once

#include "engine/scene/Template.h"

// The History screen: title bar and the history panel with the list of matches and the detail view.
class GameHistoryTemplate {
public:
    static engine::Template Make();
    // One match: "Date", "Amount", "gameType", "betValue", "tableId", with captions beside them.
    static engine::Template Row();
};
