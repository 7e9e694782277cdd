#pragma once

#include <string>
#include <string_view>

#include "core/records/PlayerProgressData.h"

// The rows of the hub's statistics pop-up for one game mode: classic, quick and both together, each a
// win fraction for its bar and a text such as "Classic Mode Win Matches 3/5 (60%)". A value.
struct ProfileHubStats {
    struct Row {
        float fraction = 0;  // 0..1; 0 when no game was played
        std::string text;
    };
    Row classic, quick, average;

    static ProfileHubStats For(const PlayerProgressData& progress, GameMode mode);
    // caption + wins + "/" + games + " (" + the percentage, its text cut to 5 characters, + "%)".
    static Row MakeRow(std::string_view caption, int wins, int games);
};
