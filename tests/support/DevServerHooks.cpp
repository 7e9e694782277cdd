#include "support/DevServerHooks.h"

#include <cstdio>

namespace testsupport {

namespace {

nlohmann::json Run(const std::string& command) {
    std::string reply;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, pipe)) reply.append(buf, n);
        pclose(pipe);
    }
    return nlohmann::json::parse(reply, nullptr, false);
}

std::string Posting(const std::string& url, const nlohmann::json& body) {
    return " -H 'Content-Type: application/json' -d '" + body.dump() + "' " + url;
}

}  // namespace

nlohmann::json DevServerHooks::Post(const std::string& hook, const nlohmann::json& body) const {
    return Run("curl -s" + Posting(ControlUrl(hook), body));
}

void DevServerHooks::PostEach(const std::string& hook, const std::vector<nlohmann::json>& bodies) const {
    std::string command = "curl -s";
    for (size_t i = 0; i < bodies.size(); ++i)
        command += (i ? " --next" : "") + Posting(ControlUrl(hook), bodies[i]);
    Run(command);
}

nlohmann::json DevServerHooks::Get(const std::string& hookAndQuery) const {
    return Run("curl -s " + ControlUrl(hookAndQuery));
}

nlohmann::json DevServerHooks::PostRoute(int port, const std::string& path,
                                         const nlohmann::json& body) const {
    return Run("curl -s -H 'x-access-token: ludo-dev-token'" +
               Posting("'" + server_.Url(port) + path + "'", body));
}

std::vector<std::string> DevServerHooks::Received(const std::string& userId,
                                                  const std::string& socketId) const {
    std::vector<std::string> lines;
    const nlohmann::json reply = Get("received?userId=" + userId);
    for (const nlohmann::json& e : reply.value("received", nlohmann::json::array()))
        if (e.value("socketId", "") == socketId)
            lines.push_back(e.value("event", "") + " " + e.value("args", ""));
    return lines;
}

std::string DevServerHooks::ControlUrl(const std::string& hook) const {
    return "'" + server_.Url(server_.ApiPort()) + "/__control/" + hook + "'";
}

std::string IdentityLine(const std::string& userId, const std::string& socketId) {
    return R"(connnectsenduserid {"userId":")" + userId + R"(","socketId":")" + socketId + R"("})";
}

}  // namespace testsupport
