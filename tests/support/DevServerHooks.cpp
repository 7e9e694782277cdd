/*
 * Builds curl command lines, runs them through the shell and parses what curl prints as JSON. The
 * public calls assemble a URL and sometimes a body, Quoted turns these into single shell words,
 * and Run is the one place that starts a process. Hook calls go to the control path on the API
 * port, while PostRoute goes to the port it is given. Reading calls pass through ListIn, so a call
 * that got no answer looks like an empty list.
 */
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
    // With exceptions switched off, empty output or text that is not JSON gives a discarded value,
    // for which is_object() is false; the callers rely on that test.
    return nlohmann::json::parse(reply, nullptr, false);
}

// One shell word holding `text` exactly, whatever quotes it has.
std::string Quoted(const std::string& text) {
    // Between single quotes the shell takes every character literally except the quote itself.
    // Each ' therefore closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    std::string word = "'";
    for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Starts with a space so that callers can append it straight to the command; `url` must already be
// quoted. The -d option is what makes curl send a POST.
std::string Posting(const std::string& url, const nlohmann::json& body) {
    return " -H 'Content-Type: application/json' -d " + Quoted(body.dump()) + " " + url;
}

// The list under `key` of a hook's answer; empty when the answer was no JSON object.
nlohmann::json ListIn(const nlohmann::json& reply, const char* key) {
    return reply.is_object() ? reply.value(key, nlohmann::json::array()) : nlohmann::json::array();
}

std::vector<std::string> EventLines(const nlohmann::json& reply, const std::string& socketId) {
    std::vector<std::string> lines;
    for (const nlohmann::json& e : ListIn(reply, "received"))
        if (e.value("socketId", "") == socketId) lines.push_back(e.value("event", "") + " " + e.value("args", ""));
    return lines;
}

}  // namespace

nlohmann::json DevServerHooks::Post(const std::string& hook, const nlohmann::json& body) const {
    return Run("curl -s" + Posting(ControlUrl(hook), body));
}

void DevServerHooks::PostEach(const std::string& hook, const std::vector<nlohmann::json>& bodies) const {
    std::string command = "curl -s";
    // --next starts a fresh request inside the same curl process, with its own header, body and
    // URL, so it stands between bodies and not before the first.
    for (size_t i = 0; i < bodies.size(); ++i)
        command += (i ? " --next" : "") + Posting(ControlUrl(hook), bodies[i]);
    Run(command);
}

nlohmann::json DevServerHooks::Get(const std::string& hookAndQuery) const {
    return Run("curl -s " + ControlUrl(hookAndQuery));
}

nlohmann::json DevServerHooks::PostRoute(int port, const std::string& path,
                                         const nlohmann::json& body) const {
    return Run("curl -s -H 'x-access-token: ludo-dev-token'" + Posting(Quoted(server_.Url(port) + path), body));
}

// The user id joins the query as it stands, so it must be one that needs no URL encoding.
std::vector<std::string> DevServerHooks::Received(const std::string& userId,
                                                  const std::string& socketId) const {
    return EventLines(Get("received?userId=" + userId), socketId);
}

std::vector<std::string> DevServerHooks::ReceivedOn(const std::string& socketId) const {
    // -G moves the encoded data into the query string of a GET, so a socket id may hold characters
    // that a URL would not take as they are.
    return EventLines(Run("curl -s -G --data-urlencode " + Quoted("socketId=" + socketId) + " " +
                          ControlUrl("received")),
                      socketId);
}

nlohmann::json DevServerHooks::Requests(const std::string& host, const std::string& path) const {
    std::string command = "curl -s -G";
    if (!host.empty()) command += " --data-urlencode " + Quoted("host=" + host);
    if (!path.empty()) command += " --data-urlencode " + Quoted("path=" + path);
    return ListIn(Run(command + " " + ControlUrl("requests")), "requests");
}

void DevServerHooks::ClearRequests() const { Post("requests/clear", nlohmann::json::object()); }

bool DevServerHooks::CannedReply(const std::string& host, const std::string& path, int status,
                                 const nlohmann::json& body, int count) const {
    return SetReply(host, path, count, {{"status", status}, {"body", body}});
}

bool DevServerHooks::LateReply(const std::string& host, const std::string& path, double seconds,
                               int count) const {
    return SetReply(host, path, count, {{"delaySeconds", seconds}});
}

bool DevServerHooks::DropReply(const std::string& host, const std::string& path, int count) const {
    return SetReply(host, path, count, {{"drop", true}});
}

void DevServerHooks::ClearReplies() const { Post("reply/clear", nlohmann::json::object()); }

// Adds the fields shared by the three kinds of rule to the caller's own: DropReply("api", "/x", 2)
// posts drop true, host "api", path "/x" and count 2.
bool DevServerHooks::SetReply(const std::string& host, const std::string& path, int count,
                              nlohmann::json rule) const {
    rule["host"] = host;
    rule["path"] = path;
    rule["count"] = count;
    const nlohmann::json reply = Post("reply", rule);
    // No answer, or one without "status", counts as a refused rule.
    return reply.is_object() && reply.value("status", false);
}

// The quotes take in the query too, otherwise the shell would act on its ? and & characters.
std::string DevServerHooks::ControlUrl(const std::string& hook) const {
    return Quoted(server_.Url(server_.ApiPort()) + "/__control/" + hook);
}

// Tests compare this with lines copied from the server, so the event's spelling, the key order and
// the absence of spaces all matter. The ids are inserted without JSON escaping.
std::string IdentityLine(const std::string& userId, const std::string& socketId) {
    return R"(connnectsenduserid {"userId":")" + userId + R"(","socketId":")" + socketId + R"("})";
}

}  // namespace testsupport
