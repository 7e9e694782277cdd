/*
 * Probes the limits of JsonText parsing: how deep a value may nest, how wide it may be, and which
 * kinds of member survive a parse and dump. Refusals must come back as an empty result with an
 * error text, not as an exception or a stack overflow.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonText.h"

namespace {

// Nested(2) gives "[[]]".
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonText, NestingUpToTheBoundReadsAndDeeperIsRefusedLikeBadText) {
    const int bound = engine::JsonText::kMaxDepth;
    std::string error;
    EXPECT_TRUE(engine::JsonText::Parse(Nested(bound)));
    EXPECT_TRUE(engine::JsonText::Parse<nlohmann::json>(Nested(bound)));
    // One level past the bound, far past it, deep below an object member, and deep without
    // closing.
    for (const std::string& deep :
         {Nested(bound + 1), Nested(50'000), R"({"message":)" + Nested(50'000) + "}",
          // unclosed, as a cut reply would be
          std::string(50'000, '{') + R"("a":1)"}) {
        // Cleared each round so that an old message cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(engine::JsonText::Parse(deep, &error)) << deep.size();
        EXPECT_FALSE(engine::JsonText::Parse<nlohmann::json>(deep)) << deep.size();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(engine::JsonText::Parse(Nested(50'000), &error));
    EXPECT_EQ(error, "nested deeper than " + std::to_string(bound));
    // Deep-looking text inside a string is no nesting.
    EXPECT_TRUE(engine::JsonText::Parse("\"" + Nested(50'000) + "\""));
}

TEST(JsonText, WideValuesAndEveryKindOfMemberStillRead) {
    std::string wide = "[";
    // Many brackets but a depth of two: the bound must count open levels, not brackets seen.
    for (int i = 0; i < 100'000; ++i) wide += (i ? ",{\"a\":" : "{\"a\":") + std::to_string(i) + "}";
    wide += "]";
    const auto list = engine::JsonText::Parse(wide);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 100'000u);
    EXPECT_EQ(list->back()["a"], 99'999);

    // The u member is the largest unsigned 64-bit value, which a signed integer or a double could
    // not hold exactly.
    const auto value = engine::JsonText::Parse(
        R"({"z":null,"b":true,"i":-7,"u":18446744073709551615,"f":2.5,"s":"\u20b9","o":{},"l":[]})");
    ASSERT_TRUE(value);
    EXPECT_EQ(engine::JsonText::Dump(*value),
              "{\"z\":null,\"b\":true,\"i\":-7,\"u\":18446744073709551615,\"f\":2.5,\"s\":\"\xE2\x82\xB9\","
              "\"o\":{},\"l\":[]}");
    // Text left over after the first value makes the whole parse fail.
    EXPECT_FALSE(engine::JsonText::Parse("[1] [2]"));
}

}  // namespace
