/*
 * Builds the join and create requests from the match record, so that colours, modes and the player
 * type are spelled in one place. PrivateJoin starts from Joining, so a change there to a field it
 * copies reaches private rooms too.
 */
#include "match/net/MatchPayloads.h"

std::string MatchPayloads::ColorName(BoardColors color) {
    switch (color) {
        case BoardColors::BLUE: return "Blue";
        case BoardColors::YELLOW: return "Yellow";
        case BoardColors::GREEN: return "Green";
        default: return "Red";
    }
}

// Two modes exist here: whatever is not quick is sent as "Classic".
std::string MatchPayloads::GameModeName(const MatchDetails& match) {
    return match.isQuickMode ? "Quick" : "Classic";
}

JoiningRequestData MatchPayloads::Joining(const MatchDetails& match, const std::string& userId) {
    JoiningRequestData data;
    data.userId = userId;
    data.roomId = match.roomId;
    data.players = std::to_string(match.numberOfPlayers);
    data.color = ColorName(match.userChoosenColor);
    // The player type fills both "type" and "playerType".
    data.type = PLAYER_TYPE;
    data.gameMode = GameModeName(match);
    data.value = match.entryAmount;
    data.isFree = "No";
    data.playerType = PLAYER_TYPE;
    // The record keeps one id for both uses, so "roomId" and "tournamentId" carry the same value.
    data.tournamentId = match.roomId;
    data.currentRound = std::to_string(match.currentTournamentRound);
    data.remainingTable = match.remainingTime;
    data.RoomType = match.RoomType;
    data.RoomTime = match.RoomTime;
    return data;
}

// Copies field by field, because the two requests are separate types; the tournament and room-time
// fields have no place in this one.
PrivateRoomJoinRequest MatchPayloads::PrivateJoin(const MatchDetails& match, const std::string& userId,
                                                  const std::string& roomCode) {
    const JoiningRequestData joining = Joining(match, userId);
    PrivateRoomJoinRequest data;
    data.userId = joining.userId;
    data.roomId = joining.roomId;
    data.players = joining.players;
    data.color = joining.color;
    data.type = joining.type;
    data.gameMode = joining.gameMode;
    data.value = joining.value;
    // The code a friend typed travels as "tableId", while "roomId" keeps the id from the match
    // record.
    data.tableId = roomCode;
    data.isFree = joining.isFree;
    data.playerType = joining.playerType;
    return data;
}

RoomCreateRequestData MatchPayloads::RoomCreate(const MatchDetails& match) {
    RoomCreateRequestData data;
    data.players = std::to_string(match.numberOfPlayers);
    data.gameMode = GameModeName(match);
    data.betValue = match.entryAmount;
    data.roomId = match.roomId;
    data.isFree = "No";
    data.playerType = PLAYER_TYPE;
    return data;
}
