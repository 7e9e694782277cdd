#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/records/RecordEnums.h"
#include "core/records/RecordRead.h"

// The player's avatar and win and loss counters, one row per game mode and one column per
// `MatchCounters`. Stored, and kept by the server, as the same JSON text.
struct PlayerProgressData {
    using Counters = std::array<std::array<int32_t, kMatchCountersCount>, kGameModeCount>;

    std::string profilePicture = "user";  // name of a built-in avatar
    std::string socialId;
    Counters winMatches{};

    int32_t& Count(GameMode mode, MatchCounters counter) {
        return winMatches[static_cast<int>(mode)][static_cast<int>(counter)];
    }

    // "winMatches" is one flat array of 20 numbers in row order.
    nlohmann::ordered_json ToJson() const;
    std::string ToText() const;
    static RecordRead<PlayerProgressData> Read(std::string_view text);
};
