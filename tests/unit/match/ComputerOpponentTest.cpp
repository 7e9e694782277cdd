#include <gtest/gtest.h>

#include <map>

#include "engine/app/Random.h"
#include "match/ai/ComputerOpponent.h"

using rules::BoardState;

namespace {

struct Placed {
    int seat, token, pos;
};

BoardState Board(std::initializer_list<Placed> tokens) {
    BoardState b = BoardState::ForOfflineMatch(4, false);
    for (const auto& p : tokens) b.seats[p.seat].tokens[p.token] = {p.pos, p.pos == 0, false};
    return b;
}

std::vector<int> Ids(const MovableTokensData& d, ActionStates s) {
    std::vector<int> ids;
    for (int i = 0; i < d.Of(s).count; ++i) ids.push_back(d.Of(s)[i]);
    return ids;
}

// How often each token is chosen over many seeded choices.
std::map<int, int> Choices(const ComputerOpponent& ai, const MovableTokensData& data, const BoardState& board,
                           int rounds) {
    engine::Random random(99);
    std::map<int, int> counts;
    for (int i = 0; i < rounds; ++i) ++counts[ai.GetBestTokenToMove(data, board, 0, random).value_or(-1)];
    return counts;
}

}  // namespace

// Seat 0 is the computer; seat 1's relative position r stands on global r + 39 - 52.
TEST(ComputerOpponent, ClassifiesEachSituation) {
    // Token 0 in the yard, token 1 at 10 with seat 1 exactly 4 ahead (global 14 = rel 27 of seat 1, safe:
    // not a target) and 5 ahead (global 15 = rel 28), token 2 in the home column at 53, token 3 at 51.
    const BoardState b = Board({{0, 0, 0}, {0, 1, 10}, {0, 2, 53}, {0, 3, 51}, {1, 0, 27}, {1, 1, 28}});
    const ComputerOpponent ai;
    const auto four = ai.GetTokenStats(b, 0, DiceNumber::FOUR);
    EXPECT_EQ(Ids(four, ActionStates::Open), std::vector<int>{});
    EXPECT_EQ(Ids(four, ActionStates::Pass), std::vector<int>{2});
    EXPECT_EQ(Ids(four, ActionStates::Kill), std::vector<int>{});
    EXPECT_EQ(Ids(four, ActionStates::Chase), std::vector<int>{1});  // 5 ahead; the safe one never counts
    EXPECT_EQ(Ids(four, ActionStates::NormalTokenToSafe), std::vector<int>{1});  // 10 + 4 = 14
    EXPECT_EQ(Ids(four, ActionStates::WinningTokenToSafe), std::vector<int>{3});
    EXPECT_EQ(Ids(four, ActionStates::Movables), (std::vector<int>{1, 2, 3}));

    const auto five = ai.GetTokenStats(b, 0, DiceNumber::FIVE);
    EXPECT_EQ(Ids(five, ActionStates::Kill), std::vector<int>{1});
    EXPECT_EQ(Ids(five, ActionStates::Pass), std::vector<int>{});
    EXPECT_EQ(Ids(five, ActionStates::Movables), (std::vector<int>{1, 3}));  // 53 + 5 overshoots

    const auto six = ai.GetTokenStats(b, 0, DiceNumber::SIX);
    EXPECT_EQ(Ids(six, ActionStates::Open), std::vector<int>{0});
    EXPECT_EQ(Ids(six, ActionStates::Movables), (std::vector<int>{0, 1, 3}));
}

TEST(ComputerOpponent, DangerFromBehindAndDuplicatesPerOpponentToken) {
    // Token 0 at 51 has two seat-1 tokens behind it; token 1 at 20 has two seat-2 tokens ahead of it
    // (and a third on a safe square).
    const BoardState b = Board({{0, 0, 51},
                                {0, 1, 20},
                                {1, 0, 6},     // global 45: 6 behind token 0
                                {1, 1, 10},    // global 49: 2 behind token 0
                                {2, 0, 48},    // global 22: safe by its own position, ignored
                                {2, 1, 49},    // global 23: 3 ahead of token 1
                                {2, 2, 50}});  // global 24: 4 ahead of token 1
    const auto data = ComputerOpponent().GetTokenStats(b, 0, DiceNumber::ONE);
    EXPECT_EQ(Ids(data, ActionStates::InDangerOnNormalPos), (std::vector<int>{0, 0}));
    EXPECT_EQ(Ids(data, ActionStates::InDangerOnWinningPos), (std::vector<int>{0, 0}));
    EXPECT_EQ(Ids(data, ActionStates::Chase), (std::vector<int>{1, 1}));
}

TEST(ComputerOpponent, NoKillForAMoveThatTurnsIntoTheHomeColumn) {
    // Token at 49 with a five lands at 54; the seat-1 token five squares ahead on the ring (global 2)
    // cannot be reached.
    const BoardState b = Board({{0, 0, 49}, {1, 0, 15}});
    ASSERT_EQ(b.GlobalPos(1, 0), 2);
    const auto data = ComputerOpponent().GetTokenStats(b, 0, DiceNumber::FIVE);
    EXPECT_TRUE(data.Of(ActionStates::Kill).Empty());
    EXPECT_TRUE(data.Of(ActionStates::Chase).Empty());
    // The same distance on the ring is a kill (seat 1 at global 36, six ahead of 30).
    const BoardState ring2 = Board({{0, 0, 30}, {1, 0, 36 + 52 - 39}});
    ASSERT_EQ(ring2.GlobalPos(1, 0), 36);
    EXPECT_EQ(Ids(ComputerOpponent().GetTokenStats(ring2, 0, DiceNumber::SIX), ActionStates::Kill),
              std::vector<int>{0});
}

TEST(ComputerOpponent, ASixWithAYardTokenAlwaysOpens) {
    // Token 1 could kill, but Open comes first and is accepted every time.
    const BoardState b = Board({{0, 1, 30}, {1, 0, 36 + 52 - 39}});
    const ComputerOpponent ai;
    const auto data = ai.GetTokenStats(b, 0, DiceNumber::SIX);
    ASSERT_FALSE(data.Of(ActionStates::Kill).Empty());
    const auto counts = Choices(ai, data, b, 2000);
    EXPECT_EQ(counts.count(1), 0u);
    EXPECT_EQ(counts.count(-1), 0u);
    for (const auto& [token, n] : counts) EXPECT_EQ(b.seats[0].tokens[token].pos, 0) << token;
}

TEST(ComputerOpponent, AnExactKillIsChosenWhenNothingOpens) {
    const BoardState b = Board({{0, 0, 57}, {0, 1, 30}, {0, 2, 40}, {0, 3, 57}, {1, 0, 36 + 52 - 39}});
    const ComputerOpponent ai;
    const auto data = ai.GetTokenStats(b, 0, DiceNumber::SIX);
    const auto counts = Choices(ai, data, b, 2000);
    EXPECT_EQ(counts.at(1), 2000);
}

TEST(ComputerOpponent, FallbackIsTheMostAdvancedTokenLowerIdOnTies) {
    ComputerOpponent ai;
    MovableTokensData data;
    for (int id : {0, 1, 2, 3}) data.Of(ActionStates::Movables).Add(id);
    const BoardState b = Board({{0, 0, 12}, {0, 1, 33}, {0, 2, 33}, {0, 3, 20}});
    engine::Random random(1);
    EXPECT_EQ(ai.GetBestTokenToMove(data, b, 0, random), 1);
    EXPECT_EQ(ai.GetBestTokenToMove(MovableTokensData{}, b, 0, random), std::nullopt);
}

TEST(ComputerOpponent, SeededAcceptanceRatesOfTheDefaults) {
    struct Case {
        ActionStates state;
        double share;
    } cases[] = {{ActionStates::InDangerOnWinningPos, 0.81},
                 {ActionStates::WinningTokenToSafe, 0.81},
                 {ActionStates::NormalTokenToSafe, 0.51},
                 {ActionStates::InDangerOnNormalPos, 0.11},
                 {ActionStates::Chase, 0.71}};
    // Token 0 leads, so the fallback never picks token 1, which stands only in the situation tried.
    const BoardState b = Board({{0, 0, 40}, {0, 1, 10}});
    const ComputerOpponent ai;
    for (const auto& c : cases) {
        MovableTokensData data;
        data.Of(c.state).Add(1);
        data.Of(ActionStates::Movables).Add(0);
        data.Of(ActionStates::Movables).Add(1);
        const int rounds = 100'000;
        const auto counts = Choices(ai, data, b, rounds);
        EXPECT_NEAR(static_cast<double>(counts.at(1)) / rounds, c.share, 0.01) << static_cast<int>(c.state);
    }
}

TEST(ComputerOpponent, LearningFromAMoveThatStandsOnlyInMovables) {
    // Token 0 could kill (seat 1 three ahead) and token 1 only moves; the human moves token 1.
    const BoardState b = Board({{0, 0, 10}, {0, 1, 3}, {1, 0, 13 + 52 - 39}});
    ComputerOpponent ai;
    const auto data = ai.GetTokenStats(b, 0, DiceNumber::THREE);
    ASSERT_EQ(Ids(data, ActionStates::Kill), std::vector<int>{0});
    ASSERT_EQ(Ids(data, ActionStates::Movables), (std::vector<int>{0, 1}));
    ai.LearnPlayerAction(data, 1);
    ActionParameters expected = ActionParameters::Defaults();
    expected.actions[static_cast<int>(ActionStates::Movables)] = {6, 11};
    expected.actions[static_cast<int>(ActionStates::Kill)] = {10, 11};
    for (int s = 0; s < kActionStateCount; ++s)
        if (s != static_cast<int>(ActionStates::Movables) && s != static_cast<int>(ActionStates::Kill) &&
            !data.movableTokens[s].Empty())
            expected.actions[s][1] += 1;
    EXPECT_EQ(ai.Parameters(), expected);
    // A token standing twice in a list is counted twice.
    MovableTokensData twice;
    twice.Of(ActionStates::Chase).Add(2);
    twice.Of(ActionStates::Chase).Add(2);
    ai.LearnPlayerAction(twice, 2);
    EXPECT_EQ(ai.Parameters().actions[7][0], expected.actions[7][0] + 2);
    EXPECT_EQ(ai.Parameters().actions[7][1], expected.actions[7][1] + 1);
}

TEST(ComputerOpponent, TokenDistanceOnTheRing) {
    const BoardState b = Board({{0, 0, 50}, {1, 0, 15}, {2, 0, 0}});  // seat 1 rel 15 = global 2
    EXPECT_EQ(ComputerOpponent::GetTokenDistance(b, {0, 0}, {1, 0}), 4);
    EXPECT_EQ(ComputerOpponent::GetTokenDistance(b, {1, 0}, {0, 0}), 48);
    EXPECT_EQ(ComputerOpponent::GetTokenDistance(b, {0, 0}, {2, 0}), -1);
}
