#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/time/Task.h"

namespace engine {
class Application;
}

// One spin prize sent to the API host's "/transferamount" as a form, with the access token, and what
// came of it: credited ("status" true), refused (the server's message) or failed (no reply, or a reply
// that is no JSON object), so a failure can be tried again. Stateless; the task lives with whoever
// starts it.
class SpinPrizeClaim {
public:
    static constexpr const char* kPath = "/transferamount";
    static constexpr const char* kFailed = "Something went wrong";

    enum class Outcome { Credited, Refused, Failed };
    using Settle = std::function<void(Outcome, const std::string& message)>;

    static Outcome Read(const engine::HttpResponse& reply, std::string& message);
    static engine::Task Send(engine::Application& app, engine::HttpFields form, Settle settle);
};
