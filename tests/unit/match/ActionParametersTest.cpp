/*
 * Checks how the computer player's action table is stored as JSON and turned into acceptance odds.
 * The table is nine pairs of chosen and available counts, written flat as 18 numbers in the order
 * of the action states. The tests start from the defaults, alter a few pairs and compare whole
 * tables or single draws.
 */
#include <gtest/gtest.h>

#include "match/ai/ActionParameters.h"

TEST(ActionParameters, DefaultTextExactly) {
    EXPECT_EQ(ActionParameters::Defaults().ToJson(),
              R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,10]})");
}

TEST(ActionParameters, StoredTextRoundTrips) {
    ActionParameters p = ActionParameters::Defaults();
    p.actions[3] = {123, 456};
    p.actions[8] = {0, 7};
    const auto back = ActionParameters::FromJson(p.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
    // Extra keys and numbers beyond the 18th are tolerated.
    const auto longer =
        ActionParameters::FromJson(R"({"v":1,"actions":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19]})");
    ASSERT_TRUE(longer.has_value());
    // State n takes the numbers at 2n and 2n + 1, counted from zero. Movables is state 8, so it
    // gets the 17th and 18th.
    EXPECT_EQ(longer->Chosen(ActionStates::Movables), 17);
    EXPECT_EQ(longer->Available(ActionStates::Movables), 18);
}

TEST(ActionParameters, MalformedTextGivesTheDefaults) {
    const char* bad[] = {
        "",
        "not json",
        "[1,2,3]",
        "{}",
        R"({"actions":5})",
        R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5]})",  // 17 numbers
        R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,"x"]})",
        R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,1.5]})",
        R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,-1]})",
        R"({"actions":[10,10,10,10,10,10,8,10,8,10,5,10,1,10,7,10,5,99999999999]})",
        R"({"actions":[10,10,10)",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ActionParameters::FromJson(text).has_value()) << text;
        // One bad number discards the whole text, so a table is never half stored and half
        // default.
        EXPECT_EQ(ActionParameters::FromStoredOrDefaults(text), ActionParameters::Defaults()) << text;
    }
}

TEST(ActionParameters, AcceptanceAgainstADrawOf0To99) {
    const ActionParameters p = ActionParameters::Defaults();
    // 8 chosen of 10 available gives a limit of 80, and a draw equal to the limit passes, so 81 of
    // the 100 draws are accepted.
    EXPECT_TRUE(p.Accepts(ActionStates::InDangerOnWinningPos, 80));
    EXPECT_FALSE(p.Accepts(ActionStates::InDangerOnWinningPos, 81));
    EXPECT_TRUE(p.Accepts(ActionStates::Open, 99));
    ActionParameters never = p;
    // Zero available is a case of its own: with zero chosen even draw 0 is refused, with three
    // chosen even draw 99 passes.
    never.actions[1] = {0, 0};
    EXPECT_FALSE(never.Accepts(ActionStates::Kill, 0));
    never.actions[1] = {3, 0};
    EXPECT_TRUE(never.Accepts(ActionStates::Kill, 99));
}
