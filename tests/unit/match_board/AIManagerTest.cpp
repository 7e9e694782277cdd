/*
 * Follows the computer player's action table through its life: defaults on the first match,
 * learning from moves, storing when the match is left and reading back in the next. The last test
 * then checks which token the computer picks when several situations compete. Preferences under
 * one key carry the table between matches.
 */
#include "match/ai/AIManager.h"
#include "support/BoardMatchFixture.h"

using boardtest::BoardMatchTest;

namespace {

// Compared as text, so key, order and spacing count. The numbers are read in pairs: actions[0] is
// {10, 10} and actions[8], the last, is {5, 10}.
constexpr const char* kDefaults = R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,10]})";

TEST_F(BoardMatchTest, FirstMatchStoresTheDefaultTableAtOnce) {
    StartMatch(GameMode::OFFLINE, 2);
    app.RunFrame();
    EXPECT_EQ(app.Prefs().GetString("AI_Data"), kDefaults);
}

TEST_F(BoardMatchTest, UnreadableStoredTablesGiveTheDefaults) {
    // Each text fails differently: no JSON at all, too few numbers, a missing key, and a last
    // entry that is not a number.
    for (const char* stored : {"not json", R"({"actions":[1,2,3]})", R"({"other":[]})",
                               R"({"actions":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,"x"]})"}) {
        app.Prefs().SetString("AI_Data", stored);
        StartMatch(GameMode::OFFLINE, 2);
        app.RunFrame();
        EXPECT_EQ(AIManager::instance->actionParameters(), ActionParameters::Defaults()) << stored;
    }
}

TEST_F(BoardMatchTest, TheTableLearnedInAMatchIsStoredWhenTheMatchIsLeftAndReadByTheNext) {
    StartMatch(GameMode::OFFLINE, 2);
    ASSERT_TRUE(RunUntil([&] { return Seat(0)->GetDice()->IsDiceRollAvailable(); }));
    // The human opens a token with a six: Open and Movables both held it.
    Seat(0)->OnDiceNumberFound(DiceNumber::SIX);
    Token(0, 1).OnClickOnToken(false);
    ActionParameters learned = ActionParameters::Defaults();
    // Both numbers of each matching action go up by one, so {10, 10} becomes {11, 11} and {5, 10}
    // becomes {6, 11}.
    learned.actions[0] = {11, 11};
    learned.actions[8] = {6, 11};
    EXPECT_EQ(AIManager::instance->actionParameters(), learned);
    EXPECT_EQ(app.Prefs().GetString("AI_Data"), kDefaults);  // nothing stored mid-match

    app.GetScene().LoadScene({"Menu", [](engine::Node&) {}});
    app.RunFrame();
    EXPECT_EQ(app.Prefs().GetString("AI_Data"), learned.ToJson());
    StartMatch(GameMode::OFFLINE, 2);
    EXPECT_EQ(AIManager::instance->actionParameters(), learned);
}

TEST_F(BoardMatchTest, ComputerSeatOpensWithASixWhateverElseItCouldDo) {
    StartMatch(GameMode::OFFLINE, 2);
    app.RunFrame();
    // Seat 2's token 0 stands 6 squares behind seat 0's token: a kill is on offer too.
    Token(2, 0).ValidatePos(10);  // global 36
    // Seat 2 adds 26 to its relative position, so 10 becomes 36 and the gap to 42 is exactly the
    // six.
    Token(0, 0).ValidatePos(42);  // global 42
    const auto stats = AIManager::instance->GetTokenStats(*Seat(2), DiceNumber::SIX);
    EXPECT_EQ(stats.Of(ActionStates::Kill).count, 1);
    // Repeated with the same stats, so a choice that only sometimes prefers the yard is caught.
    for (int i = 0; i < 50; ++i) {
        TokenScript* chosen = AIManager::instance->GetBestTokenToMove(stats, *Seat(2), DiceNumber::SIX);
        ASSERT_NE(chosen, nullptr);
        EXPECT_NE(chosen->tokenId, 0);
        EXPECT_EQ(chosen->currentPos, 0);
    }
    EXPECT_EQ(AIManager::GetTokenDistance(Token(2, 0), Token(0, 0)), 6);
    // Token 1 is still in the yard, so it has no distance to anything on the ring.
    EXPECT_EQ(AIManager::GetTokenDistance(Token(2, 1), Token(0, 0)), -1);
}

}  // namespace
