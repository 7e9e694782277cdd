/*
 * Answers from three sources in order: the forced value, the server list, then the network
 * interfaces. The interfaces come through a replaceable function, and nothing is cached between
 * questions.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <map>

namespace engine {

Reachability::Reachability() : Reachability(&Reachability::SystemInterfaces) {}

// The lister must be callable: an empty one throws std::bad_function_call once a question reaches
// the interfaces.
Reachability::Reachability(InterfaceLister lister) : lister_(std::move(lister)) {}

bool Reachability::IsInternetAvailable() const {
    if (forced_) return *forced_;
    if (AllServersLocal()) return true;
    const auto interfaces = lister_();
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [](const Interface& i) { return i.up && !i.loopback && i.hasAddress; });
}

bool Reachability::AllServersLocal() const {
    // all_of is true for an empty list, which would report online with no servers set.
    if (servers_.empty()) return false;
    return std::all_of(servers_.begin(), servers_.end(),
                       [](const std::string& s) { return IsLoopbackHost(HostOf(s)); });
}

bool Reachability::IsLoopbackHost(std::string_view host) {
    // URLs carry IPv6 hosts in brackets, which inet_pton rejects: "[::1]" becomes "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "localhost" || lower.ends_with(".localhost")) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, lower.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

std::string Reachability::HostOf(const std::string& urlOrHost) {
    CURLU* url = curl_url();
    std::string host;
    char* part = nullptr;
    // The flags let a bare host parse without a scheme and admit schemes libcurl cannot transfer.
    // On failure host stays empty, which does not count as loopback.
    if (url &&
        curl_url_set(url, CURLUPART_URL, urlOrHost.c_str(),
                     CURLU_DEFAULT_SCHEME | CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(url);
    return host;
}

std::vector<Reachability::Interface> Reachability::SystemInterfaces() {
    std::map<std::string, Interface> byName;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // getifaddrs lists an interface once per address, so entries are merged by name.
        Interface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        i.up = i.up || (a->ifa_flags & IFF_UP);
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        // ifa_addr can be null, and link-layer entries do not count as an address.
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            i.hasAddress = true;
    }
    freeifaddrs(list);
    std::vector<Interface> out;
    for (auto& [name, i] : byName) out.push_back(std::move(i));
    return out;
}

}  // namespace engine
