#include "engine/net/HostResolver.h"

#include <netdb.h>
#include <resolv.h>

#include <cstring>

namespace engine {

namespace {

void BoundSystemResolver() {
    static const bool bounded = [] {
        if (res_init() != 0) return false;
        _res.retrans = HostResolver::kLookupTimeoutSeconds;
        _res.retry = 1;
        return true;
    }();
    (void)bounded;
}

}  // namespace

std::vector<boost::asio::ip::tcp::endpoint> HostResolver::Resolve(const std::string& host, std::uint16_t port,
                                                                  std::string& error) {
    using boost::asio::ip::tcp;
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(host, ec);
    if (!ec) return {tcp::endpoint(address, port)};

    BoundSystemResolver();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0) {
        error = gai_strerror(rc);
        return {};
    }
    std::vector<tcp::endpoint> endpoints;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        tcp::endpoint endpoint;
        if (a->ai_addrlen > endpoint.capacity()) continue;
        std::memcpy(endpoint.data(), a->ai_addr, a->ai_addrlen);
        endpoint.resize(a->ai_addrlen);
        endpoint.port(port);
        endpoints.push_back(endpoint);
    }
    freeaddrinfo(found);
    if (endpoints.empty()) error = "no address";
    return endpoints;
}

}  // namespace engine
