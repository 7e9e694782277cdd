#pragma once

#include <optional>
#include <string_view>

#include "core/records/PlayerProgressData.h"

// The "/getplayerProgress" reply: the server keeps the progress record as text (with escaped quotes)
// under "result"."playerProgress". Stateless.
class PlayerProgressReply {
public:
    // The record, when "success" holds a 1 and the text is long enough to be one and reads cleanly.
    static std::optional<PlayerProgressData> Read(std::string_view serverResponse);
};
