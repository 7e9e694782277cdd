#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/rules/DiceNumber.h"

// Reads the small match-server events the match replays or shows; each takes the event's argument
// list as JSON text and reads its element 0. Never throws: anything missing, unreadable or out of
// range reads as none, so the caller ignores the event.
class MatchEventReader {
public:
    // "diceResult": {userId, diceNumber 1..6}.
    struct DiceRoll {
        std::string userId;
        DiceNumber face;
    };
    // "moveTokenResult": {userId, tokenIndex, diceNum 1..6}; the seat judges the index.
    struct TokenMove {
        std::string userId;
        int tokenIndex;
        DiceNumber face;
    };
    // "sendMessage": {from, to, title, desc}.
    struct Message {
        std::string from, to, title, desc;
    };

    static std::optional<DiceRoll> DiceResult(std::string_view argumentList);
    static std::optional<TokenMove> TokenMoveResult(std::string_view argumentList);
    static std::optional<Message> ChatMessage(std::string_view argumentList);
    // A number of seconds ("rollDiceTimer", "startRoundWaiting"), with its text as received.
    struct Seconds {
        double value;
        std::string text;
    };
    static std::optional<Seconds> Countdown(std::string_view argumentList);
    // "isBotWinner": the text holds "Yes".
    static bool SaysYes(std::string_view argumentList);
};
