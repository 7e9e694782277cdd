#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Turns a host into addresses without asio's resolver thread: numeric hosts directly, names through a
// synchronous lookup. The lookup blocks the frame, so the system resolver is bounded to one try of
// kLookupTimeoutSeconds per name server; names in /etc/hosts ("localhost") answer at once.
class HostResolver {
public:
    static constexpr int kLookupTimeoutSeconds = 2;

    // Empty (and `error` set) when the host has no address.
    static std::vector<boost::asio::ip::tcp::endpoint> Resolve(const std::string& host, std::uint16_t port,
                                                               std::string& error);
};

}  // namespace engine
