#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/PlayerDetails.h"
#include "core/records/RecordEnums.h"
#include "core/records/RecordRead.h"

// The current match set-up, left by the menu for the match and back. Only the table, room, player
// count, variant, creator flag, mode and colour survive a restart; the rest is rebuilt per match.
struct MatchDetails {
    std::string roomId;
    std::string tableId;
    std::optional<std::vector<PlayerDetails>> playerDetails;
    BoardColors userChoosenColor = BoardColors::BLUE;
    int32_t numberOfPlayers = 2;
    std::string entryAmount = "0";  // decimal amounts as text
    std::string winnigAmount = "0";
    std::optional<std::vector<std::string>> winnersList;  // user ids
    bool isQuickMode = false;
    bool isRoomCreator = false;
    GameMode gameMode = GameMode::OFFLINE;
    std::optional<std::string> remainingTime;
    int32_t currentTournamentRound = 0;
    std::optional<std::string> RoomTime;
    std::optional<std::string> RoomType;

    // The first player whose user id equals id exactly, or null.
    PlayerDetails* GetPlayerDetails(std::string_view id);

    nlohmann::ordered_json ToJson() const;
    // The typed serializer's text: UTF-8 as it is.
    std::string ToTypedText() const;
    static RecordRead<MatchDetails> Read(std::string_view text);
};
