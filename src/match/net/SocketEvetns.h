#pragma once

// The kinds of incoming match-server events that wait in the match client's queue; the numbers are
// fixed. TOKEN_MOVE_DELAY and NULL are bound to no event.
enum class SocketEvetns {
    CONNECT = 0,
    DISCONNECT = 1,
    RECONNECT_ATTEMPT = 2,
    PLAY_GAME = 3,
    SINGLE_PLAYER_OBJECT = 4,
    MATCH_MAKING_COUNT_DOWN = 5,
    ROLL_DICE_COUNT_DOWN = 6,
    ON_DICE_RESULT_FOUND = 7,
    ON_TOKEN_MOVE_EVENT_FOUND = 8,
    TOKEN_MOVE_DELAY = 9,
    ON_RECONNECTED = 10,
    ON_MESSAGE_FOUND = 11,
    ON_ROOM_DETAILS_FOUND = 12,
    IS_BOT_WINNER = 13,
    ONLINE_PLAYER_COUNT = 14,
    SESSION_MESSAGE = 15,
    NULL_ = 16,  // NULL; the C macro takes the bare name
};
