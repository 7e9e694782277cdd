#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordRead.h"
#include "menu/history/GameRecord.h"

// The "/getGameHistory" reply. A record that cannot be read is left out and named in `skipped`, so one
// odd record does not hide the player's whole history.
struct GameRecordSuccess {
    bool status = false;
    std::string success;  // a whole number as text; "1" = the list is meant to be shown
    std::string message;
    std::vector<GameRecord> result;    // reply order
    std::vector<std::string> skipped;  // why each left-out record could not be read

    static RecordRead<GameRecordSuccess> Read(std::string_view text);
};
