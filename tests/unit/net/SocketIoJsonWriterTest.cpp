/*
 * Checks that JSON values are written byte for byte as nlohmann's compact dump writes them,
 * including escapes, number formats and replaced bad UTF-8. Values and bare strings are each
 * appended to a string and compared with the library's output.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/SocketIoJsonWriter.h"

using engine::SocketIoJsonWriter;
using nlohmann::json;
using nlohmann::ordered_json;

// The library's compact dump, with replacement characters for bad UTF-8, is what servers already read.
TEST(SocketIoJsonWriter, WritesWhatTheLibraryDumps) {
    const std::vector<json> values = {
        nullptr, true, false, 0, -1, 42u, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(), 1.5, -0.0, 1e21, 0.1, 3.0,
        "plain", "", "₹ 50", "quote \" back \\ slash", "tab\tnew\nline\x01", std::string("a\xff"),
        std::string("nul\0in", 6), "\x7f", json::array(), json::object(),
        {{"seat", 2}, {"move", {12, 18}}, {"text", "₹ 50"}, {"k\"ey", {{"é", nullptr}}}},
        json::array({json::array({json::array()}), 2.25, "x"}), json::binary({1, 2, 3}),
    };
    for (const auto& value : values) {
        // The text already in the buffer must survive, as Append adds to the string and does not
        // replace it.
        std::string out = "prefix";
        SocketIoJsonWriter::Append(out, value);
        // Indent -1 gives the compact form, false leaves non-ASCII text unescaped, and the error
        // handler keeps dump from throwing on bytes like 0xFF.
        EXPECT_EQ(out, "prefix" + value.dump(-1, ' ', false, json::error_handler_t::replace)) << out;
    }
    // This type keeps insertion order where json sorts its keys, so z must stay ahead of a.
    ordered_json ordered;
    ordered["z"] = 1;
    ordered["a"] = {true, "b"};
    std::string out;
    SocketIoJsonWriter::Append(out, ordered);
    EXPECT_EQ(out, R"({"z":1,"a":[true,"b"]})");

    for (const std::string& text : std::vector<std::string>{"say", "s\"ay", std::string("a\xff")}) {
        std::string quoted;
        SocketIoJsonWriter::AppendString(quoted, text);
        EXPECT_EQ(quoted, json(text).dump(-1, ' ', false, json::error_handler_t::replace));
    }
}
