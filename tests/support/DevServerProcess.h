#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// Starts the dev server (node devserver) on free ports for one test and stops it when it goes out of
// scope. Extra flags tune its timers (e.g. {"--bot-wait", "0.3"}).
class DevServerProcess {
public:
    explicit DevServerProcess(std::vector<std::string> extraFlags = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool Running() const { return pid_ > 0 && apiPort_ > 0; }
    int ApiPort() const { return apiPort_; }
    int TournamentPort() const { return tournamentPort_; }
    int PaymentPort() const { return paymentPort_; }
    int Payment2Port() const { return payment2Port_; }
    std::string Url(int port) const { return "http://127.0.0.1:" + std::to_string(port); }
    // The client settings that point every server address at this process.
    std::string SettingsJson() const;
    const std::string& Log() const { return log_; }

private:
    pid_t pid_ = -1;
    int apiPort_ = 0, tournamentPort_ = 0, paymentPort_ = 0, payment2Port_ = 0;
    std::string log_;
};

}  // namespace testsupport
