#pragma once

#include <optional>
#include <string_view>

#include "match/sync/PlayerList.h"

// Reads the argument list of a "playerObject" event (JSON text whose element 0 is the list of player
// objects). Never throws: text that is no JSON array, or whose element 0 is no array, reads as none;
// each key of each player is read as far as it can be, and PlayerList::Fault judges the rest.
class PlayerListReader {
public:
    static std::optional<PlayerList> Read(std::string_view argumentList);
};
