#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether the device counts as online: some interface other than loopback is up with an address, or
// every server the app talks to is on this machine. Scripts and tests can force the answer. The
// interfaces are read on every question (getifaddrs; cheap enough for a few calls a frame).
class Reachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;  // an IPv4 or IPv6 address
    };
    using InterfaceLister = std::function<std::vector<Interface>()>;

    Reachability();  // the system's interfaces
    explicit Reachability(InterfaceLister lister);

    void Force(std::optional<bool> online) { forced_ = online; }
    std::optional<bool> Forced() const { return forced_; }
    // Addresses or host names of the servers, given by the app.
    void SetServers(std::vector<std::string> urlsOrHosts) { servers_ = std::move(urlsOrHosts); }
    bool IsInternetAvailable() const;

    static bool IsLoopbackHost(std::string_view host);
    // The host part of "scheme://host:port/path", "host:port" or "host"; empty when unreadable.
    static std::string HostOf(const std::string& urlOrHost);
    static std::vector<Interface> SystemInterfaces();

private:
    bool AllServersLocal() const;

    InterfaceLister lister_;
    std::optional<bool> forced_;
    std::vector<std::string> servers_;
};

}  // namespace engine
