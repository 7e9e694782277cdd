/*
 * Checks how a server address is split into connection settings, namespace and the request target
 * with its Host header. One table pairs addresses with the parts expected from them, and a second
 * list holds addresses that must give no result at all.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIoUrl.h"

namespace {

using engine::SocketIoUrl;

TEST(SocketIoUrlTest, SplitsAddressesIntoConnectionAndRequest) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        int port;
        const char* nsp;
        // Not part of the address: it is handed to Target together with the protocol number.
        const char* path;
        int eio;
        const char* target;
        const char* hostHeader;
    };
    // The rows cover the normalising: hosts become lower case, default ports (443, 80) leave the
    // Host header, IPv6 brackets are dropped from the host but kept in the header, fragments
    // vanish, and both "/custom" and "io/" gain their missing slash.
    const Case cases[] = {
        {"http://127.0.0.1:3002", false, "127.0.0.1", 3002, "/", "/socket.io/", 4,
         "/socket.io/?EIO=4&transport=websocket", "127.0.0.1:3002"},
        {"WSS://Match.Example.com/table?token=ab", true, "match.example.com", 443, "/table", "/socket.io/", 3,
         "/socket.io/?token=ab&EIO=3&transport=websocket", "match.example.com"},
        {"ws://[::1]:80/", false, "::1", 80, "/", "/custom", 4, "/custom/?EIO=4&transport=websocket",
         "[::1]"},
        {"https://localhost:8443#frag", true, "localhost", 8443, "/", "io/", 4,
         "/io/?EIO=4&transport=websocket", "localhost:8443"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto url = SocketIoUrl::Parse(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->nsp, c.nsp);
        EXPECT_EQ(url->Target(c.path, c.eio), c.target);
        EXPECT_EQ(url->HostHeader(), c.hostHeader);
    }
}

TEST(SocketIoUrlTest, RefusesAddressesThatCouldBreakTheRequest) {
    // Spaces and line breaks would end the request line early or add a header. Ports must lie in 1
    // to 65535, so 0 and 65536 are both refused.
    for (const char* bad :
         {"", "127.0.0.1:3002", "ftp://host", "http://", "http://:80", "http://host:", "http://host:0",
          "http://host:65536", "http://host:12a", "http://user@host", "http://a b/", "http://host/a b",
          "http://host/\r\nX-Evil: 1", "http://[::1", "http://[zz]:80", "http://[::1]x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SocketIoUrl::Parse(bad));
    }
}

}  // namespace
