/*
 * Splits a server address into scheme, host, port, namespace and query, and builds from these the
 * strings a WebSocket upgrade needs. Parse cuts the text from left to right and gives up at the
 * first part that breaks a rule, so a result has a nonempty host and a nonzero port. The other
 * methods only join the stored parts and check nothing again.
 */
#include "engine/net/SocketIoUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}
bool IsIpv6Char(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }
// Visible ASCII only: no spaces, controls or bytes that would need escaping in a request line.
bool IsTargetChar(char c) { return c > 0x20 && c < 0x7f && c != '#'; }

// A colon occurs only in an IPv6 host, as IsHostChar refuses it in names; the brackets keep it
// apart from the port's colon.
std::string Bracketed(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

std::optional<SocketIoUrl> SocketIoUrl::Parse(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    SocketIoUrl out;
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme == "wss" || scheme == "https") out.secure = true;
    else if (scheme != "ws" && scheme != "http") return std::nullopt;

    std::string_view rest = url.substr(schemeEnd + 3);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    // npos is the largest value, so the minimum is whichever delimiter comes first, or npos when
    // neither occurs and the authority takes all of the text.
    const std::size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);

    std::string_view portText;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        if (out.host.empty() || !std::all_of(out.host.begin(), out.host.end(), IsIpv6Char))
            return std::nullopt;
        authority = authority.substr(close + 1);
        // After the bracket only a port may follow: "[::1]" and "[::1]:3000" pass, "[::1]x" and
        // "[::1]:" do not.
        if (!authority.empty() && authority[0] != ':') return std::nullopt;
        if (!authority.empty()) portText = authority.substr(1);
        if (!authority.empty() && portText.empty()) return std::nullopt;
    } else {
        const std::size_t colon = authority.find(':');
        out.host = Lower(authority.substr(0, colon));
        if (out.host.empty() || !std::all_of(out.host.begin(), out.host.end(), IsHostChar))
            return std::nullopt;
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }

    out.port = out.secure ? 443 : 80;
    if (!portText.empty()) {
        // Five digits at most keep std::stoi in range; 99999 still parses and is then refused by
        // the limit below.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), ::isdigit))
            return std::nullopt;
        const int port = std::stoi(std::string(portText));
        if (port < 1 || port > 65535) return std::nullopt;
        out.port = static_cast<std::uint16_t>(port);
    }

    if (!std::all_of(rest.begin(), rest.end(), IsTargetChar)) return std::nullopt;
    const std::size_t queryStart = rest.find('?');
    const std::string_view path = rest.substr(0, queryStart);
    if (queryStart != std::string_view::npos) out.query = std::string(rest.substr(queryStart + 1));
    // No path and a bare "/" both leave the main namespace in place.
    if (!path.empty() && path != "/") out.nsp = std::string(path);
    return out;
}

// Path "/socket.io/", query "t=1" and eio 4 give "/socket.io/?t=1&EIO=4&transport=websocket". An
// empty path becomes "/", so back() below has a character to look at.
std::string SocketIoUrl::Target(std::string_view path, int eio) const {
    std::string target(path.empty() || path[0] != '/' ? "/" : "");
    target += path;
    if (target.back() != '/') target += '/';
    target += '?';
    if (!query.empty()) target += query + '&';
    target += "EIO=" + std::to_string(eio) + "&transport=websocket";
    return target;
}

std::string SocketIoUrl::HostHeader() const {
    std::string header = Bracketed(host);
    // The scheme's own port is left out: 443 is omitted for wss but written for ws.
    if (port != (secure ? 443 : 80)) header += ':' + std::to_string(port);
    return header;
}

std::string SocketIoUrl::Describe() const { return Bracketed(host) + ':' + std::to_string(port) + nsp; }

}  // namespace engine
