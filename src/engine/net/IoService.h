#pragma once

#include <memory>

#include "engine/app/NetworkStep.h"

namespace boost::asio {
class io_context;
}

namespace engine {

class Clock;

// The application's one asio context, polled (never run) in the frame's network step, so every
// completion handler runs there on the main thread. Socket clients take it for their I/O and for the
// time their timers read: the application clock, which is virtual in headless runs unless real time is
// asked for. Lives as long as the Application; clients must end before it.
class IoService {
public:
    IoService(NetworkStep& step, const Clock& clock);
    ~IoService();
    IoService(const IoService&) = delete;
    IoService& operator=(const IoService&) = delete;

    boost::asio::io_context& Context() { return *context_; }
    NetworkStep& Step() { return step_; }
    double Now() const;  // application time, seconds

    // Runs the handlers that are ready; the network step calls it once per frame.
    void Poll();

private:
    std::unique_ptr<boost::asio::io_context> context_;
    NetworkStep& step_;
    const Clock& clock_;
    NetworkStep::Handle poll_;
};

}  // namespace engine
