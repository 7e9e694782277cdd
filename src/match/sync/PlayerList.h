#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/sync/ServerPlayer.h"

// What the match does with a player list, which decides the keys it must hold.
enum class PlayerListUse {
    WinnerOnly,  // neither waiting nor running: only a winner is taken
    Waiting,     // fills the waiting room
    Start,       // starts the match, then updates it as running
    Running,     // lives, scores, departures, the token snapshot and the turn
};

// A "playerObject" list in the server's order. Before anything is changed the whole list is checked
// for the keys its use reads, so a list that lacks one changes nothing at all. A value object.
struct PlayerList {
    std::vector<ServerPlayer> players;

    // What the check needs to know of the board.
    struct Board {
        std::function<bool(const std::string& userId)> isSeated;
        size_t snapshotSize = 0;  // entries of the token snapshot
    };

    // The first player with isWin, or null.
    const ServerPlayer* FirstWinner() const;
    // The user id of the first player with isturn, empty when nobody has it.
    std::string TurnUserId() const;
    // The list starts the match: its first player is a non-empty object with isStart.
    bool Starts() const;
    // The first key that is missing or unreadable for this use ("2.totalLifes"), none when complete.
    std::optional<std::string> Fault(PlayerListUse use, const Board& board) const;
};
