#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "match/ai/ActionStates.h"

// The computer opponent's learned table: per situation, how often the human chose a token in it
// ("chosen", column 0) and how often it was offered ("available", column 1). Stored as JSON under
// "AI_Data" with the 18 numbers as one flat array in row order.
struct ActionParameters {
    std::array<std::array<int, 2>, kActionStateCount> actions{};

    static ActionParameters Defaults();
    // The stored text; nullopt when it is not JSON, has no "actions" array or fewer than 18 whole
    // numbers of at least zero.
    static std::optional<ActionParameters> FromJson(std::string_view text);
    // A usable table from whatever was stored: the defaults unless the text reads cleanly.
    static ActionParameters FromStoredOrDefaults(std::string_view text);
    std::string ToJson() const;

    int Chosen(ActionStates s) const { return actions[static_cast<int>(s)][0]; }
    int Available(ActionStates s) const { return actions[static_cast<int>(s)][1]; }
    // Whether a draw of 0..99 accepts the situation: chosen / available x 100 at least the draw. A
    // situation never offered is accepted only when it was chosen at all.
    bool Accepts(ActionStates s, int draw) const;

    bool operator==(const ActionParameters&) const = default;
};
