#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/DevServerProcess.h"

namespace testsupport {

// The dev server's test hooks and REST routes, reached through curl; each answer's JSON (discarded
// when it is not JSON).
class DevServerHooks {
public:
    explicit DevServerHooks(const DevServerProcess& server) : server_(server) {}

    // POST /__control/HOOK.
    nlohmann::json Post(const std::string& hook, const nlohmann::json& body) const;
    // Posts the bodies one after another over one connection, so they arrive as a burst.
    void PostEach(const std::string& hook, const std::vector<nlohmann::json>& bodies) const;
    // GET /__control/HOOK?QUERY.
    nlohmann::json Get(const std::string& hookAndQuery) const;
    // A route of the client's REST API on `port`, with the access token.
    nlohmann::json PostRoute(int port, const std::string& path, const nlohmann::json& body) const;
    // What the match server received from `userId` over connection `socketId`, oldest first, one
    // "event argument-text" a line, the text exactly as it came.
    std::vector<std::string> Received(const std::string& userId, const std::string& socketId) const;
    // The same for a connection that may never have named a user.
    std::vector<std::string> ReceivedOn(const std::string& socketId) const;

    // The REST requests `host` ("api", "tournament", "payment", "payment2") received at `path`,
    // oldest first, as the dev server records them (secret values masked); an empty host or path
    // matches all.
    nlohmann::json Requests(const std::string& host, const std::string& path) const;
    void ClearRequests() const;
    // The next `count` requests of `path` on `host` get `status` and `body` (a string is sent as that
    // text, any other value as JSON), the real reply `seconds` late, or no reply at all: the
    // connection closes. True when the dev server took the rule.
    bool CannedReply(const std::string& host, const std::string& path, int status, const nlohmann::json& body,
                     int count = 1) const;
    bool LateReply(const std::string& host, const std::string& path, double seconds, int count = 1) const;
    bool DropReply(const std::string& host, const std::string& path, int count = 1) const;
    void ClearReplies() const;

private:
    std::string ControlUrl(const std::string& hook) const;
    bool SetReply(const std::string& host, const std::string& path, int count, nlohmann::json rule) const;

    const DevServerProcess& server_;
};

// The match client's identity message as Received lists it.
std::string IdentityLine(const std::string& userId, const std::string& socketId);

}  // namespace testsupport
