/*
 * Starts the Node server with pipes on its stdin and stdout and talks to it in lines of JSON. The
 * constructor waits for a first line that carries the port; without it the port stays 0 and the
 * server counts as not started. Later lines are collected by ReadAvailable, which RunUntil calls
 * after each frame, and Last searches what was collected.
 */
#include "unit/net/RefServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/app/Application.h"

extern char** environ;

RefServer::RefServer(std::vector<std::string> args) {
    const std::string dir = std::string(LUDO_SOURCE_DIR) + "/tests/socketio-ref";
    std::vector<std::string> argv = {"node", dir + "/server.js"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // The pointers lead into the strings of argv, so argv must be complete before this loop and
    // stay unchanged until the spawn.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps the pipe ends out of child processes; the copies made by dup2 below lose
    // the flag, so the server gets just its stdin and stdout.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; if it kept the write end of the output pipe, reading
    // would never report the end after the server exits.
    close(in[0]);
    close(out[1]);
    toServer_ = in[1];
    fromServer_ = out[0];
    if (rc != 0) {
        // The destructor signals only a positive pid, since kill with -1 would reach every process
        // the user may signal.
        pid_ = -1;
        return;
    }
    // ReadLine reads until nothing is left and then polls with a time limit, which a blocking read
    // would defeat.
    fcntl(fromServer_, F_SETFL, O_NONBLOCK);
    std::string line;
    if (ReadLine(line, 20'000)) {
        const auto first = nlohmann::json::parse(line, nullptr, false);
        if (first.is_object() && first.contains("port")) port_ = first["port"].get<int>();
    }
}

RefServer::~RefServer() {
    if (toServer_ >= 0) close(toServer_);
    if (fromServer_ >= 0) close(fromServer_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waits for the child to exit and reaps it, so no zombie remains.
        waitpid(pid_, nullptr, 0);
    }
}

std::string RefServer::Url(const std::string& scheme, const std::string& host,
                           const std::string& path) const {
    return scheme + "://" + host + ":" + std::to_string(port_) + path;
}

void RefServer::Command(const std::string& cmd, const std::string& id, nlohmann::json extra) {
    // Written after the caller's fields, so cmd and id win over entries of the same name.
    extra["cmd"] = cmd;
    extra["id"] = id;
    const std::string line = extra.dump() + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        // A pipe may take only part of a long line, so the rest is sent in further rounds.
        const ssize_t n = write(toServer_, line.data() + written, line.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

// Hands out whole lines only; an unfinished one stays in pending_ for the next call. With waitMs 0
// it takes what is already there and does not wait.
bool RefServer::ReadLine(std::string& line, int waitMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (const auto nl = pending_.find('\n'); nl != std::string::npos) {
            line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return true;
        }
        char buffer[65536];
        const ssize_t n = read(fromServer_, buffer, sizeof buffer);
        if (n > 0) {
            pending_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // Zero bytes mean that the server closed its stdout, so waiting longer is pointless.
        if (n == 0) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fromServer_, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

void RefServer::ReadAvailable() {
    std::string line;
    while (ReadLine(line, 0)) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_discarded()) events_.push_back(std::move(event));
    }
}

// The pointer goes stale when ReadAvailable adds events.
const nlohmann::json* RefServer::Last(const std::string& event, const std::string& id) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->value("event", "") == event && (id.empty() || it->value("id", "") == id)) return &*it;
    return nullptr;
}

bool RunUntil(engine::Application& app, std::vector<RefServer*> servers, const std::function<bool()>& done,
              double seconds) {
    // The limit is wall time, so an application clock that stands still cannot hang a test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        app.RunFrame();
        for (auto* s : servers) s->ReadAvailable();
        if (done()) return true;
    }
    return false;
}
