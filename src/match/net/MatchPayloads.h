#pragma once

#include <string>

#include "core/records/MatchDetails.h"
#include "match/net/JoiningRequestData.h"
#include "match/net/PrivateRoomJoinRequest.h"
#include "match/net/RoomCreateRequestData.h"

// Fills the set-up payloads from the match record, the way the match server reads them.
class MatchPayloads {
public:
    static constexpr const char* PLAYER_TYPE = "Real";

    static std::string ColorName(BoardColors color);  // "Red" for anything but blue, yellow, green
    static std::string GameModeName(const MatchDetails& match);
    static JoiningRequestData Joining(const MatchDetails& match, const std::string& userId);
    static PrivateRoomJoinRequest PrivateJoin(const MatchDetails& match, const std::string& userId,
                                              const std::string& roomCode);
    static RoomCreateRequestData RoomCreate(const MatchDetails& match);
};
