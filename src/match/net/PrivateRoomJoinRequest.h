/*
 * Holds the private-room join request, which MatchPayloads::PrivateJoin fills and ToJson turns
 * into the object that is sent.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// "joinPrivateRoom": a seat in a friend's room, by its code.
struct PrivateRoomJoinRequest {
    RequestText userId;
    RequestText roomId;
    RequestText players;
    RequestText color;
    RequestText type;
    RequestText gameMode;
    RequestText value;
    RequestText tableId;  // the room code
    RequestText isFree;
    RequestText playerType;

    // Each field goes through TextOrNull under a key spelled like the member, so a renamed member
    // does not rename its key by itself.
    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},   {"roomId", TextOrNull(roomId)},
            {"players", TextOrNull(players)}, {"color", TextOrNull(color)},
            {"type", TextOrNull(type)},       {"gameMode", TextOrNull(gameMode)},
            {"value", TextOrNull(value)},     {"tableId", TextOrNull(tableId)},
            {"isFree", TextOrNull(isFree)},   {"playerType", TextOrNull(playerType)},
        };
    }
};
