#pragma once

#include <string>

#include "core/records/MatchDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/records/RecordEnums.h"

// The local player's result of a finished match and the win and loss counter it adds to. Pure
// functions of the records; the result screens call them once each.
class MatchResult {
public:
    // Won when the first finisher is the local player; an empty list of finishers is a loss.
    static bool IsWon(const MatchDetails& match, const std::string& localUserId);
    // ClassicWin, QuickWin, ClassicLose or QuickLose.
    static MatchCounters Counter(bool isQuickMode, bool lost);
    // Adds one to the counter of the mode's row; false (nothing counted) for a mode outside the table.
    static bool Count(PlayerProgressData& progress, GameMode mode, bool isQuickMode, bool lost);
    // The mode's wins and losses of the variant, as the result panels show them.
    static int Wins(const PlayerProgressData& progress, GameMode mode, bool isQuickMode);
    static int Losses(const PlayerProgressData& progress, GameMode mode, bool isQuickMode);
};
