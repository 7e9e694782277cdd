/*
 * Forks a node child that runs the dev server, learns its ports from the line it prints, and ends
 * it in the destructor. Each port flag is 0, so the system picks free ports and they are known
 * only once that output has been read. If the line does not come, the ports stay 0 and Running()
 * is false, yet the destructor still stops the child.
 */
#include "support/DevServerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>

namespace testsupport {

DevServerProcess::DevServerProcess(std::vector<std::string> extraFlags) {
    int out[2];
    // pid_ is still -1 here, which tells the destructor that there is nothing to stop.
    if (pipe(out) != 0) return;
    std::vector<std::string> args = {"node",
                                     LUDO_SOURCE_DIR "/devserver",
                                     "--api-port",
                                     "0",
                                     "--tournament-port",
                                     "0",
                                     "--payment-port",
                                     "0",
                                     "--payment2-port",
                                     "0",
                                     "--quiet"};
    args.insert(args.end(), extraFlags.begin(), extraFlags.end());
    pid_ = fork();
    if (pid_ == 0) {
        // The child's standard output becomes the pipe, after which both original descriptors are
        // surplus.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp("node", argv.data());
        // Reached only when execvp failed; _exit avoids flushing stdio buffers and running exit
        // handlers copied from the parent.
        _exit(127);
    }
    // With the parent's write end open, read would not report end of file when the child dies.
    close(out[1]);
    // Read stdout until the listening line names the ports (bounded: a broken server fails the test).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::regex line(R"(devserver listening api=(\d+) tournament=(\d+) payment=(\d+) payment2=(\d+))");
    std::smatch m;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        // Waits in slices of 200 ms so that a silent child cannot hold the loop past the deadline.
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        log_.append(buf, static_cast<size_t>(n));
        if (std::regex_search(log_, m, line)) {
            apiPort_ = std::stoi(m[1]);
            tournamentPort_ = std::stoi(m[2]);
            paymentPort_ = std::stoi(m[3]);
            payment2Port_ = std::stoi(m[4]);
            break;
        }
    }
    close(out[0]);
}

DevServerProcess::~DevServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Allows 50 × 20 ms, about a second, for an orderly exit before SIGKILL. Either way waitpid
    // collects the child, so no zombie stays behind.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) return;
        usleep(20000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
}

std::string DevServerProcess::SettingsJson() const {
    const std::string api = Url(apiPort_);
    return "{\"apiBaseUrl\":\"" + api + "\",\"tournamentBaseUrl\":\"" + Url(tournamentPort_) +
           "\",\"matchServerUrl\":\"" + Url(tournamentPort_) + "\",\"paymentBaseUrl\":\"" +
           Url(paymentPort_) + "\",\"secondPaymentBaseUrl\":\"" + Url(payment2Port_) +
           "\",\"imageBaseUrl\":\"" + api + "/images/\",\"socialPictureBaseUrl\":\"" + api +
           "/social-picture/\",\"defaultAvatarUrl\":\"" + api + "/images/default-avatar.png\"}";
}

}  // namespace testsupport
