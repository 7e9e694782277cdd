/*
 * Checks a JSON reader by giving the same text to it and to nlohmann's parser and comparing the
 * outcomes. Two lists, one of valid and one of broken texts, go through a shared helper, so the
 * expected values are not written out by hand. Nesting depth is tested apart from that, since the
 * limit is the reader's own rule and the library has no counterpart to compare with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/SocketIoJsonReader.h"

namespace {

using engine::SocketIoJsonReader;
using nlohmann::json;

// Drops the value and reports just whether the text was taken, which is what the depth tests need.
bool Reads(const std::string& text, int maxDepth) {
    json out;
    return SocketIoJsonReader::Read(text, maxDepth, out);
}

// The library's own parser is the reference: the same texts taken, the same values and number kinds.
void ExpectSameAsLibrary(const std::string& text) {
    SCOPED_TRACE(text);
    // The last argument turns exceptions off; a text the library refuses comes back as a discarded
    // value.
    const json expected = json::parse(text, nullptr, false);
    json read;
    ASSERT_EQ(SocketIoJsonReader::Read(text, 128, read), !expected.is_discarded());
    if (expected.is_discarded()) return;
    EXPECT_EQ(read, expected);
    // Needed besides the comparison above, because the library finds 1 and 1.0 equal although
    // their kinds differ.
    EXPECT_EQ(read.type(), expected.type());
    // The dump also tells a floating-point -0.0 from 0.0, which compare equal.
    EXPECT_EQ(read.dump(), expected.dump());
}

}  // namespace

TEST(SocketIoJsonReader, TakesWhatTheLibraryTakes) {
    // The long numbers sit on both sides of the 64-bit limits: 18446744073709551615 still fits an
    // unsigned integer, while one more has to become a floating-point number.
    for (const std::string text : std::vector<std::string>{
             R"(["tick",123])", R"( [ "move" , { "seat" : 2 , "move" : [12,18] } , "₹ 50" ] )", "[]", "{}",
             "[[],{}]", R"({"a":1,"a":2})", "true", "false", "null", "0", "-0", "12", "-12",
             "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
             "1.5", "-0.25e3", "1E+2", "1e-2", "1e-400", "4.9e-324", "1.7976931348623157e308",
             R"("\" \\ \/ \b \f \n \r \t")", R"("\u0041\u00e9\u20b9\ud83d\ude00")", R"("\u0000")",
             "\"\xE2\x82\xB9\xF0\x9F\x98\x80\xC3\xA9\"", "\"\x7F\"", " \t\r\n[1]\n",
         })
        ExpectSameAsLibrary(text);
}

TEST(SocketIoJsonReader, RefusesWhatTheLibraryRefuses) {
    for (const std::string text : std::vector<std::string>{
             "", " ", "[", "]", "[1,]", "[,1]", "{\"a\"}", "{\"a\":}", "{a:1}", "{\"a\":1,}", "[1 2]", "01",
             "-", "-a", "1.", ".5", "1e", "1e+", "+1", "1e400", "-1e400", "tru", "truex", "nul", "[1]x",
             "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\u12G4\"", "\"\\ud83d\"", "\"\\ud83d\\u0041\"", "\"\\ude00\"",
             std::string("\"a\x01\""), std::string("\"a\nb\""), "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"",
             "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\xC3\"",
             "\"\xE2\x82\"", "[\"x\"]]", "NaN", "Infinity", "[1]//c", "'a'",
         })
        ExpectSameAsLibrary(text);
}

TEST(SocketIoJsonReader, BoundsNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto nestedObjects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "{\"a\":";
        return text + "1" + std::string(depth, '}');
    };
    EXPECT_TRUE(Reads(nested(64), 64));
    EXPECT_FALSE(Reads(nested(65), 64));
    // The outer array counts as a level: 1 + 63 objects reach the limit of 64, and one more object
    // exceeds it.
    EXPECT_TRUE(Reads("[" + nestedObjects(63) + "]", 64));
    EXPECT_FALSE(Reads("[" + nestedObjects(64) + "]", 64));
    // Far deeper than any stack would bear is refused, not a crash.
    EXPECT_FALSE(Reads(nested(1'000'000), 64));
    EXPECT_FALSE(Reads(std::string(1'000'000, '['), 64));
}
