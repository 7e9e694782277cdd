/*
 * Pins the exact text of the ASCII-only JSON writer, then checks that JsonText reads it back to an
 * equal value. The last test covers how JsonText reports bad input and writes broken UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/json/AsciiJsonWriter.h"
#include "engine/json/JsonText.h"

namespace {

using engine::AsciiJsonWriter;
using Json = nlohmann::ordered_json;

TEST(AsciiJsonWriter, EscapesStringsByTheObjectModelRules) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain ~ text", R"("plain ~ text")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
        {"Rāhul ₹", R"("R\u0101hul \u20B9")"},
        {"\xF0\x9F\x8E\xB2", R"("\uD83C\uDFB2")"},  // above U+FFFF: a surrogate pair
        {"bad \xC3", R"("bad \uFFFD")"},
    };
    for (const auto& c : cases) EXPECT_EQ(AsciiJsonWriter::Write(Json(c.in)), c.out) << c.in;
}

TEST(AsciiJsonWriter, IsCompactKeepsMemberOrderAndRoundTrips) {
    Json value = {{"z", 1}, {"a", {true, false, nullptr, -7}}, {"m", {{"é", "ü"}}}};
    const std::string text = AsciiJsonWriter::Write(value);
    // Member names are escaped just like values.
    EXPECT_EQ(text, R"({"z":1,"a":[true,false,null,-7],"m":{"\u00E9":"\u00FC"}})");
    auto back = engine::JsonText::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
}

TEST(JsonText, ParseFailsWithoutThrowing) {
    std::string error;
    EXPECT_FALSE(engine::JsonText::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::JsonText::Parse(""));
    // Dump replaces the cut character with U+FFFD as raw UTF-8 bytes, where the ASCII writer puts
    // an escape.
    EXPECT_EQ(engine::JsonText::Dump(Json("x\xC3")), "\"x\xEF\xBF\xBD\"");
}

}  // namespace
