// The Engine.IO and Socket.IO decoders on the frames the reference servers send, and on broken ones.
#include <gtest/gtest.h>

#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"
#include "engine/net/SocketIoPacket.h"

namespace {

using engine::EngineIoPacket;
using engine::EngineIoPacketType;
using engine::SocketIoPacket;
using engine::SocketIoPacketType;
using nlohmann::json;

// Each row is decoded and compared field by field, so a part that is absent from the text has to
// come out as its default.
TEST(SocketIoPacketTest, DecodesWhatServersSend) {
    struct Case {
        const char* text;
        SocketIoPacketType type;
        const char* nsp;
        // Empty when the packet carries no id, which differs from an id of 0.
        std::optional<std::uint64_t> ackId;
        int attachments;
        // Null stands for a packet without a payload.
        json data;
    };
    // The parts are read in a fixed order. In 61-/chat,4[...] the 6 is the type, 1- the attachment
    // count, /chat, the namespace with its closing comma, 4 the acknowledgement id, and the rest
    // is JSON. Without a namespace the default "/" applies.
    const Case cases[] = {
        {"0", SocketIoPacketType::Connect, "/", {}, 0, nullptr},
        {R"(0{"sid":"a1"})", SocketIoPacketType::Connect, "/", {}, 0, {{"sid", "a1"}}},
        {R"(0/chat,{"sid":"a1"})", SocketIoPacketType::Connect, "/chat", {}, 0, {{"sid", "a1"}}},
        {"1", SocketIoPacketType::Disconnect, "/", {}, 0, nullptr},
        {"1/chat,", SocketIoPacketType::Disconnect, "/chat", {}, 0, nullptr},
        {R"(2["move",{"seat":2},"₹"])", SocketIoPacketType::Event, "/", {}, 0, {"move", {{"seat", 2}}, "₹"}},
        {R"(2/chat,17["ask"])", SocketIoPacketType::Event, "/chat", 17, 0, {"ask"}},
        {"3/chat,17[]", SocketIoPacketType::Ack, "/chat", 17, 0, json::array()},
        {R"(4{"message":"Invalid namespace"})",
         SocketIoPacketType::ConnectError,
         "/",
         {},
         0,
         {{"message", "Invalid namespace"}}},
        {R"(4/nope,"Invalid namespace")",
         SocketIoPacketType::ConnectError,
         "/nope",
         {},
         0,
         "Invalid namespace"},
        {R"(52-["blob",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])",
         SocketIoPacketType::BinaryEvent,
         "/",
         {},
         2,
         {"blob", {{"_placeholder", true}, {"num", 0}}, {{"_placeholder", true}, {"num", 1}}}},
        {"61-/chat,4[{\"_placeholder\":true,\"num\":0}]",
         SocketIoPacketType::BinaryAck,
         "/chat",
         4,
         1,
         {{{"_placeholder", true}, {"num", 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto packet = SocketIoPacket::Decode(c.text);
        // Stops here on failure, since the checks below dereference the packet.
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->type, c.type);
        EXPECT_EQ(packet->nsp, c.nsp);
        EXPECT_EQ(packet->ackId, c.ackId);
        EXPECT_EQ(packet->attachments, c.attachments);
        EXPECT_EQ(packet->data, c.data);
    }
}

TEST(SocketIoPacketTest, RefusesMalformedPackets) {
    // The 200 inner arrays plus the outer one make valid JSON 201 levels deep, so it is the depth
    // that gets this packet refused.
    const std::string deep = "2[\"x\"," + std::string(200, '[') + std::string(200, ']') + "]";
    // An event needs an array that starts with a name, so 2[] and 2[1] fail, and an
    // acknowledgement needs an id, so 3[] fails. Binary types need a count followed by a hyphen.
    // Numbers are bounded as well: 1001 attachments and a sixteen-digit id are both too much.
    for (const std::string& text : std::vector<std::string>{"",
                                                            "7",
                                                            "x",
                                                            "2",
                                                            "2[]",
                                                            "2[1]",
                                                            "2{\"a\":1}",
                                                            "2[\"x\"",
                                                            "3[]",
                                                            "1{}",
                                                            "0[]",
                                                            "4",
                                                            "41",
                                                            "5[\"x\"]",
                                                            "5-[\"x\"]",
                                                            "5x-[\"x\"]",
                                                            "51[\"x\"]",
                                                            "51001-[\"x\"]",
                                                            "21234567890123456[\"x\"]",
                                                            "2/chat,[\"x\"]trailing",
                                                            deep}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SocketIoPacket::Decode(text));
    }
}

TEST(SocketIoPacketTest, EncodesForTheNamespaceAndNeverThrows) {
    // Of fills in the type and data; namespace and id keep their defaults until they are set
    // below.
    auto ack = SocketIoPacket::Of(SocketIoPacketType::Ack, json::array());
    ack.nsp = "/chat";
    ack.ackId = 12;
    // A namespace other than "/" is written with a closing comma, which separates it from the id
    // that follows.
    EXPECT_EQ(ack.Encode(), "3/chat,12[]");
    EXPECT_EQ(SocketIoPacket::Of(SocketIoPacketType::Connect).Encode(), "0");
    // The name becomes the first element of the array and the argument the second; the default
    // namespace is left out of the text.
    EXPECT_EQ(SocketIoPacket::EncodeEvent("/", "move", {{"seat", 1}}), R"(2["move",{"seat":1}])");
    EXPECT_EQ(SocketIoPacket::EncodeEvent("/chat", "say", "₹"), "2/chat,[\"say\",\"₹\"]");
    // Text that is not UTF-8 goes out with replacement characters.
    EXPECT_EQ(SocketIoPacket::EncodeEvent("/", "say", std::string("a\xff")), "2[\"say\",\"a\xEF\xBF\xBD\"]");
}

// Whether a frame is text or binary decides how its first byte is read, and for binary frames the
// protocol version matters too.
TEST(EngineIoPacketTest, DecodesTextAndBinaryFramesPerProtocol) {
    struct Case {
        std::string frame;
        bool binaryFrame;
        int eio;
        // Empty means the frame must be refused.
        std::optional<EngineIoPacketType> type;
        std::string data;
    };
    // Text frames start with a type digit: 42["e"] is an Engine.IO message holding the Socket.IO
    // packet 2["e"]. Binary frames of protocol 4 are all payload, so 01 02 arrives whole. In
    // protocol 3 the first byte is the type, so 04 01 02 is a message with 01 02, while 01 02
    // alone names a type other than message and is refused.
    const Case cases[] = {
        {"0{\"sid\":\"x\"}", false, 4, EngineIoPacketType::Open, "{\"sid\":\"x\"}"},
        {"2", false, 4, EngineIoPacketType::Ping, ""},
        {"3probe", false, 3, EngineIoPacketType::Pong, "probe"},
        {"42[\"e\"]", false, 3, EngineIoPacketType::Message, "2[\"e\"]"},
        {"6", false, 4, EngineIoPacketType::Noop, ""},
        {std::string("\x01\x02", 2), true, 4, EngineIoPacketType::Message, std::string("\x01\x02", 2)},
        {std::string("\x04\x01\x02", 3), true, 3, EngineIoPacketType::Message, std::string("\x01\x02", 2)},
        {std::string("\x01\x02", 2), true, 3, std::nullopt, ""},
        {"", true, 3, std::nullopt, ""},
        {"", false, 4, std::nullopt, ""},
        {"7", false, 4, std::nullopt, ""},
        {"b4AQID", false, 3, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const auto packet = EngineIoPacket::Decode(c.frame, c.binaryFrame, c.eio);
        // Compares acceptance first, so that a decoded packet below is sure to have an expected
        // type to dereference.
        ASSERT_EQ(packet.has_value(), c.type.has_value());
        if (!packet) continue;
        EXPECT_EQ(packet->type, *c.type);
        EXPECT_EQ(packet->data, c.data);
        // The flag repeats the kind of frame, so the receiver can tell raw bytes from text once
        // the type has been stripped.
        EXPECT_EQ(packet->binary, c.binaryFrame);
    }
}

// The session's timers run on these values, so a handshake with an unusable interval or timeout is
// refused as a whole, not patched with defaults.
TEST(EngineIoHandshakeTest, AcceptsOnlyUsableSessions) {
    const auto v4 = engine::EngineIoHandshake::Parse(
        R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->sid, "s1");
    // The wire carries milliseconds and the result seconds: 25000 becomes 25.
    EXPECT_DOUBLE_EQ(v4->pingIntervalSeconds, 25);
    EXPECT_DOUBLE_EQ(v4->pingTimeoutSeconds, 20);
    EXPECT_EQ(v4->maxPayload, 1000000u);
    const auto v3 = engine::EngineIoHandshake::Parse(
        R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":5000})");
    ASSERT_TRUE(v3);
    // The limit is optional; leaving it out gives an empty value, and that must stay distinct from
    // a limit of zero, which is refused below.
    EXPECT_FALSE(v3->maxPayload);

    // Each text breaks one rule: a sid that is missing or empty, an interval of zero, a number
    // sent as a string, a negative timeout, or an interval of 1e12 ms, which is over thirty years.
    for (const char* bad :
         {"", "[]", R"({"pingInterval":1,"pingTimeout":1})", R"({"sid":"","pingInterval":1,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":0,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":"1","pingTimeout":1})",
          R"({"sid":"s","pingInterval":1,"pingTimeout":-5})",
          R"({"sid":"s","pingInterval":1e12,"pingTimeout":1})",
          R"({"sid":"s","pingInterval":1,"pingTimeout":1,"maxPayload":0})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::EngineIoHandshake::Parse(bad));
    }
}

}  // namespace
