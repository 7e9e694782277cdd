#pragma once

#include <array>

#include "match/rules/BoardGeometry.h"
#include "match/rules/DiceNumber.h"
#include "match/rules/MoveRules.h"

namespace rules {

struct TokenState {
    int pos = 0;               // relative position 0..57
    bool atYardSpot = true;    // drawn on its yard spot
    bool onQuickPath = false;  // refreshed from the seat after every quick-variant step
};

struct SeatState {
    bool present = false;
    int globalValue = 0;    // quadrant x 13
    bool quick = false;     // the seat plays the quick variant
    bool oneKill = false;   // the server reported a kill by this player: the quick gate is open
    bool finished = false;  // all four tokens home
    bool left = false;
    int sixesInRow = 0;
    std::array<TokenState, BoardGeometry::kTokensPerSeat> tokens{};

    bool OnQuickPath() const { return quick && !oneKill; }
    bool Available() const { return present && !finished && !left; }
    bool HasTokenOut() const {
        for (const auto& t : tokens)
            if (t.pos > 0) return true;
        return false;
    }
    bool AllHome() const {
        for (const auto& t : tokens)
            if (t.pos != BoardGeometry::kEndPos) return false;
        return true;
    }
};

// A token named by seat and id.
struct TokenRef {
    int seat;
    int token;
};

// Up to 16 tokens, in seat order and then token id order; items past count are unset.
struct TokenGroup {
    TokenGroup() : count(0) {}
    std::array<TokenRef, BoardGeometry::kSeats * BoardGeometry::kTokensPerSeat> items;
    int count;
};

struct MoveOutcome {
    Landing landing = Landing::Contested;
    TokenGroup killed;  // sent back to their yards
};

// The positions of a match without animation: what the computer opponent classifies and the simulator
// plays on. Moves here are atomic; the board components walk the same rules over time.
class BoardState {
public:
    std::array<SeatState, BoardGeometry::kSeats> seats{};

    // Seats as a match of numberOfPlayers played on this device keeps them, everyone in the yard.
    static BoardState ForOfflineMatch(int numberOfPlayers, bool quick);

    int GlobalPos(int seat, int token) const {
        return BoardGeometry::GlobalPosition(seats[seat].tokens[token].pos, seats[seat].globalValue);
    }
    bool IsMovable(int seat, int token, DiceNumber dice) const {
        const SeatState& s = seats[seat];
        const TokenState& t = s.tokens[token];
        return MoveRules::IsMovable(t.pos, dice, t.atYardSpot, s.OnQuickPath() && t.onQuickPath);
    }
    // Tokens of present seats other than exceptSeat on a ring square.
    TokenGroup TokensAt(int globalPos, int exceptSeat) const;
    // Moves the token all the way, judges the landing and sends the killed tokens home.
    MoveOutcome Move(int seat, int token, DiceNumber dice);
};

}  // namespace rules
