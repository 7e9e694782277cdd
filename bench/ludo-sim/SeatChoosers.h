#pragma once

#include <memory>
#include <string_view>

#include "match/ai/ComputerOpponent.h"
#include "match/rules/OfflineMatch.h"

namespace sim {

// "first": taps the first highlighted token, as a script playing a human seat would.
class FirstHighlightedChooser : public rules::TokenChooser {
public:
    int Choose(const rules::BoardState&, int, DiceNumber, const std::vector<int>& movable,
               engine::Random&) override {
        return movable.front();
    }
};

// "random": any movable token, uniformly.
class RandomChooser : public rules::TokenChooser {
public:
    int Choose(const rules::BoardState&, int, DiceNumber, const std::vector<int>& movable,
               engine::Random& random) override;
};

// "ai": the computer opponent with the default table. When its situations hold no movable token (a
// quick-variant six from the home column) it moves the first movable one, as the board does.
class ComputerChooser : public rules::TokenChooser {
public:
    int Choose(const rules::BoardState& board, int seat, DiceNumber dice, const std::vector<int>& movable,
               engine::Random& random) override;

private:
    ComputerOpponent opponent_;
};

// The chooser for a seat kind name, or null for an unknown name.
std::unique_ptr<rules::TokenChooser> MakeChooser(std::string_view kind);

}  // namespace sim
