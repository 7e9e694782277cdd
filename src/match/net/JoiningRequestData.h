#pragma once

#include "core/net/requests/RequestText.h"

// "joinRoom" (online tables) and "joinTournament": asks for a seat with the match set-up.
struct JoiningRequestData {
    RequestText userId;
    RequestText roomId;
    RequestText players;  // player count, decimal
    RequestText color;    // "Blue", "Yellow", "Green" or "Red"
    RequestText type;
    RequestText gameMode;  // "Quick" or "Classic"
    RequestText value;     // entry amount
    RequestText isFree;
    RequestText playerType;
    RequestText tournamentId;
    RequestText currentRound;
    RequestText remainingTable;
    RequestText RoomType;
    RequestText RoomTime;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"roomId", TextOrNull(roomId)},
            {"players", TextOrNull(players)},
            {"color", TextOrNull(color)},
            {"type", TextOrNull(type)},
            {"gameMode", TextOrNull(gameMode)},
            {"value", TextOrNull(value)},
            {"isFree", TextOrNull(isFree)},
            {"playerType", TextOrNull(playerType)},
            {"tournamentId", TextOrNull(tournamentId)},
            {"currentRound", TextOrNull(currentRound)},
            {"remainingTable", TextOrNull(remainingTable)},
            {"RoomType", TextOrNull(RoomType)},
            {"RoomTime", TextOrNull(RoomTime)},
        };
    }
};
