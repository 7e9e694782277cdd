#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/app/NetworkStep.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/time/Task.h"

namespace engine {

class Logger;

// HTTP/1.1 and HTTPS requests on libcurl's multi interface, advanced once a frame in the network step.
// Send returns an id at once; the callback runs on the main thread inside a later Poll, never inside
// Send, and never after Cancel or after the client is gone. TLS peers and host names are verified.
// Redirects of a GET are followed (custom headers only while they stay on the same origin), a POST's
// are not. The log gets one line per request (method, address without its query, status), never a body
// or a header.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr auto kDefaultTimeout = std::chrono::seconds(30);

    HttpClient(NetworkStep& step, Logger& log);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Time from Send to the whole reply, redirects included; applies to requests sent afterwards.
    void SetTimeout(std::chrono::milliseconds timeout);

    HttpRequestId Send(HttpRequest request, Callback callback);
    void Cancel(HttpRequestId id);
    size_t PendingCount() const;

    // The network step: advances the transfers and runs the callbacks of the finished ones.
    void Poll();

    struct Impl;

    // `co_await http.Fetch(request)` in an engine::Task gives the HttpResponse. Destroying the waiting
    // task cancels the request.
    class Awaiter {
    public:
        Awaiter(std::weak_ptr<Impl> client, HttpRequest request);
        Awaiter(Awaiter&& o) noexcept;
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter();

        bool await_ready() const noexcept { return false; }
        bool await_suspend(Task::Handle task);
        HttpResponse await_resume();

    private:
        struct Result {
            bool done = false;
            HttpResponse response;
        };
        std::weak_ptr<Impl> client_;
        HttpRequest request_;
        std::shared_ptr<Result> result_ = std::make_shared<Result>();
        HttpRequestId id_ = 0;
    };
    Awaiter Fetch(HttpRequest request) { return Awaiter(impl_, std::move(request)); }

private:
    std::shared_ptr<Impl> impl_;
    NetworkStep::Handle poll_;
};

}  // namespace engine
