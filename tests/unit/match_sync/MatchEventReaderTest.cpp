// The readers of the small match events: anything outside what the match replays reads as none.
#include <gtest/gtest.h>

#include "match/sync/MatchEventReader.h"

TEST(MatchEventReader, DiceResultTakesFacesOneToSix) {
    const auto roll = MatchEventReader::DiceResult(R"([{"userId":"7","diceNumber":6}])");
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->userId, "7");
    EXPECT_EQ(roll->face, DiceNumber::SIX);
    // The two value types are swapped here: an id sent as a number and a face sent as text still
    // read.
    EXPECT_EQ(MatchEventReader::DiceResult(R"([{"userId":7,"diceNumber":"1"}])")->face, DiceNumber::ONE);
    // 0 and 7 lie just outside the faces, 2.5 is not whole, and a null id counts as missing. The
    // twenty-digit number must be refused, not wrapped into the range.
    for (const char* bad : {R"([{"userId":"7","diceNumber":0}])", R"([{"userId":"7","diceNumber":7}])",
                            R"([{"userId":"7","diceNumber":2.5}])", R"([{"userId":"7"}])",
                            R"([{"diceNumber":3}])", R"([{"userId":null,"diceNumber":3}])", R"([])", R"({})",
                            "garbage", R"([{"userId":"7","diceNumber":99999999999999999999}])"})
        EXPECT_FALSE(MatchEventReader::DiceResult(bad)) << bad;
}

TEST(MatchEventReader, TokenMoveReadsTheFaceUnderDiceNum) {
    const auto move = MatchEventReader::TokenMoveResult(R"([{"userId":"7","tokenIndex":2,"diceNum":4}])");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->tokenIndex, 2);
    EXPECT_EQ(move->face, DiceNumber::FOUR);
    // The first entry would be a good move but for its key: diceNumber belongs to the roll event
    // and is not accepted here.
    for (const char* bad :
         {R"([{"userId":"7","tokenIndex":2,"diceNumber":4}])",
          R"([{"userId":"7","tokenIndex":2,"diceNum":0}])", R"([{"userId":"7","tokenIndex":2,"diceNum":7}])",
          R"([{"userId":"7","tokenIndex":"a","diceNum":3}])"})
        EXPECT_FALSE(MatchEventReader::TokenMoveResult(bad)) << bad;
}

TEST(MatchEventReader, MessageNeedsAllFourKeys) {
    const auto m = MatchEventReader::ChatMessage(R"([{"from":"2","to":"1","title":"m","desc":"Hi"}])");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->desc, "Hi");
    EXPECT_FALSE(MatchEventReader::ChatMessage(R"([{"from":"2","to":"1","title":"m"}])"));
}

TEST(MatchEventReader, CountdownKeepsTheTextAsReceived) {
    EXPECT_EQ(MatchEventReader::Countdown("[5]")->text, "5");
    EXPECT_EQ(MatchEventReader::Countdown(R"(["25"])")->text, "25");
    // The number is kept beside the text, with sign and fraction, because the match compares it
    // with limits such as zero.
    EXPECT_DOUBLE_EQ(MatchEventReader::Countdown("[-0.5]")->value, -0.5);
    EXPECT_FALSE(MatchEventReader::Countdown(R"(["soon"])"));
    EXPECT_FALSE(MatchEventReader::Countdown("[]"));
}

TEST(MatchEventReader, BotWinnerWhenTheTextHoldsYes) {
    EXPECT_TRUE(MatchEventReader::SaysYes(R"(["Yes"])"));
    // A substring is enough, so "isYes!" counts, while a JSON true is no text and does not.
    EXPECT_TRUE(MatchEventReader::SaysYes(R"(["isYes!"])"));
    EXPECT_FALSE(MatchEventReader::SaysYes(R"(["No"])"));
    EXPECT_FALSE(MatchEventReader::SaysYes(R"([true])"));
    EXPECT_FALSE(MatchEventReader::SaysYes("nonsense"));
}
