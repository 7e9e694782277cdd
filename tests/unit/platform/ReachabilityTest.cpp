/*
 * Checks how the online state is decided from two inputs, a list of network interfaces and the
 * list of servers in use. The first test injects made-up interfaces, so its result does not depend
 * on the machine's network. The second covers the step beneath it, taking the host out of an
 * address and judging whether it is loopback. The last one reads the real interfaces of the
 * machine.
 */
#include <gtest/gtest.h>

#include "engine/net/Reachability.h"

using engine::Reachability;
using Interface = Reachability::Interface;

namespace {

TEST(ReachabilityTest, OnlineWhenAnOutsideInterfaceIsUpOrEveryServerIsLocal) {
    // After the name, the flags mean up, loopback and has an address. Each eth0 variant below that
    // should not count differs from ethUp in one flag.
    const Interface lo{"lo", true, true, true};
    const Interface ethUp{"eth0", true, false, true};
    const Interface ethDown{"eth0", false, false, true};
    const Interface ethNoAddress{"eth0", true, false, false};
    const std::vector<std::string> local{"http://127.0.0.1:3001", "http://localhost:3002/api",
                                         "ws://[::1]:3002"};
    // One outside server is enough to make an outside interface necessary again.
    const std::vector<std::string> mixed{"http://127.0.0.1:3001", "https://api.example.com"};
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        std::vector<std::string> servers;
        bool online;
    };
    const Case cases[] = {
        {"outside interface up", {lo, ethUp}, {}, true},
        {"loopback only", {lo}, {}, false},
        {"outside interface down", {lo, ethDown}, {}, false},
        {"outside interface without address", {lo, ethNoAddress}, {}, false},
        {"loopback only, every server local", {lo}, local, true},
        {"no interface at all, every server local", {}, local, true},
        {"loopback only, one server outside", {lo}, mixed, false},
        {"outside up, one server outside", {lo, ethUp}, mixed, true},
    };
    for (const auto& c : cases) {
        // The lambda refers to c instead of copying it, which holds because r is destroyed at the
        // end of each round, before c moves on.
        Reachability r([&] { return c.interfaces; });
        r.SetServers(c.servers);
        EXPECT_EQ(r.IsInternetAvailable(), c.online) << c.what;
        // Forcing the opposite of the computed answer proves that the override wins; nullopt then
        // has to bring the computed answer back.
        r.Force(!c.online);
        EXPECT_EQ(r.IsInternetAvailable(), !c.online) << c.what << ", forced";
        r.Force(std::nullopt);
        EXPECT_EQ(r.IsInternetAvailable(), c.online) << c.what << ", released";
    }
}

TEST(ReachabilityTest, LoopbackHosts) {
    struct Case {
        const char* address;
        bool loopback;
    };
    // The whole 127 block counts, as do an IPv4 loopback address mapped into IPv6, names ending in
    // ".localhost" and capitals. A name that merely starts with "127." or "localhost." does not,
    // so matching by prefix would be wrong. An empty address is not loopback.
    const Case cases[] = {
        {"http://127.0.0.1:3001", true},
        {"127.9.8.7", true},
        {"localhost", true},
        {"http://LOCALHOST/x", true},
        {"http://game.localhost", true},
        {"ws://[::1]:80/socket", true},
        {"[::ffff:127.0.0.1]", true},
        {"http://10.0.0.1", false},
        {"https://127.example.com", false},
        {"http://localhost.example", false},
        {"", false},
        {"http://[::2]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reachability::IsLoopbackHost(Reachability::HostOf(c.address)), c.loopback) << c.address;
}

// Runs on the real system, so it needs a machine whose loopback interface is up.
TEST(ReachabilityTest, SystemInterfacesIncludeLoopback) {
    const auto interfaces = Reachability::SystemInterfaces();
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(),
                            [](const Interface& i) { return i.loopback && i.up; }));
}

}  // namespace
