/*
 * Runs a poll loop on one thread that accepts connections, gathers the bytes of each until a
 * request is complete, and passes it to the handler. Loop and the functions it calls use the
 * buffers and waiting replies without a lock; the list of seen requests is shared with the test's
 * thread and guarded by a mutex. The handler runs on the server thread, so one that blocks holds
 * up all connections, and data it shares with the test needs its own synchronisation. A slow
 * answer is better made with the reply's delay.
 */
#pragma once

// A small HTTP/1.1 server for tests and benchmarks only: it listens on 127.0.0.1 on a free port, runs
// on its own thread, keeps the raw bytes of every request and answers through a handler. Requests need
// a Content-Length when they have a body (what the client sends). A reply marked `hang` is never sent;
// one marked `drop` closes the connection instead; one with a `delay` is sent that much later, while
// the server goes on answering other connections.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

struct HttpRequestSeen {
    std::string raw;  // every byte, head and body
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased, in order
    std::string body;

    // `name` must be given in lower case, as the names are stored. The first match wins, and a
    // missing header looks the same as an empty one.
    std::string Header(const std::string& name) const {
        for (const auto& [n, v] : headers)
            if (n == name) return v;
        return {};
    }
    // Loses the order and keeps a single value for a repeated name; use `headers` where either
    // matters.
    std::map<std::string, std::string> HeaderMap() const { return {headers.begin(), headers.end()}; }
};

// The server adds Content-Length itself, so `headers` should not carry it. When several marks are
// set, drop comes before hang, and hang before delay.
struct HttpReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hang = false;
    bool drop = false;
    std::chrono::milliseconds delay{0};
};

class LocalHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequestSeen&)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0 in the address, which lets the system choose one; getsockname reads it
        // back after the bind.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 1024);
        socklen_t size = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size);
        port_ = ntohs(addr.sin_port);
        ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK);
        // Started last because Loop uses the listener and the wake pipe at once. Clients may
        // connect before the thread runs, as the listening socket queues them.
        thread_ = std::thread([this] { Loop(); });
    }
    ~LocalHttpServer() {
        // The flag is set before the byte is written, so the loop sees it once poll wakes. Without
        // the byte an idle loop would sleep on with no timeout and join would not return.
        stop_ = true;
        char c = 0;
        (void)!::write(wake_[1], &c, 1);
        thread_.join();
        // Only after the join may this thread touch the connections, which belong to the server
        // thread until then.
        for (auto& [fd, buffer] : connections_) ::close(fd);
        ::close(listener_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Hands out a copy, so the caller can walk it while the server goes on recording.
    std::vector<HttpRequestSeen> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

    static std::string Lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }

private:
    void Loop() {
        while (!stop_) {
            // Rebuilt on each round: slot 0 is the wake pipe, slot 1 the listener, and connections
            // start at slot 2.
            std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (auto& [fd, buffer] : connections_) fds.push_back({fd, POLLIN, 0});
            const int ready = ::poll(fds.data(), fds.size(), PollTimeout());
            // Comes before the check of `ready`, because a timeout with no bytes is just how a due
            // reply announces itself.
            SendDueReplies();
            if (ready <= 0) continue;
            if (fds[1].revents & POLLIN) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                // Creates the empty buffer; the connection is first polled on the next round, as
                // `fds` is already built.
                if (fd >= 0) connections_[fd];
            }
            for (size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                const int fd = fds[i].fd;
                char chunk[65536];
                const ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n <= 0) {
                    ::close(fd);
                    connections_.erase(fd);
                    // The system may give the same number to the next connection, which would then
                    // receive a reply meant for this one.
                    std::erase_if(late_, [fd](const LateReply& r) { return r.fd == fd; });
                    continue;
                }
                std::string& buffer = connections_[fd];
                buffer.append(chunk, static_cast<size_t>(n));
                bool dropped = false;
                // One read may bring several requests, so serving goes on while bytes are left
                // that may form another.
                while (!dropped && ServeOne(fd, buffer, dropped)) {
                }
                if (dropped) {
                    ::close(fd);
                    connections_.erase(fd);
                    std::erase_if(late_, [fd](const LateReply& r) { return r.fd == fd; });
                }
            }
        }
    }

    // Answers one complete request at the front of the buffer; false when more bytes are needed.
    bool ServeOne(int fd, std::string& buffer, bool& dropped) {
        const size_t headEnd = buffer.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        HttpRequestSeen request;
        const std::string head = buffer.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        request.method = first.substr(0, first.find(' '));
        // The target lies between the first and the last space: in "GET /a HTTP/1.1" these are at
        // 3 and 6, so two characters are taken from position 4.
        request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        size_t length = 0;
        // `lineEnd` marks the line break before the next header, so the first pass starts just
        // after the request line.
        while (lineEnd != std::string::npos && lineEnd < head.size()) {
            const size_t next = head.find("\r\n", lineEnd + 2);
            const std::string line =
                head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
            const size_t colon = line.find(':');
            std::string name = Lower(line.substr(0, colon));
            // A line without a colon becomes a name with an empty value. When nothing but spaces
            // follows the colon, the search gives npos, which the min below cuts to the line's
            // length.
            size_t start = colon == std::string::npos ? line.size() : line.find_first_not_of(' ', colon + 1);
            std::string value = line.substr(std::min(start, line.size()));
            if (name == "content-length") length = std::stoul(value);
            request.headers.emplace_back(std::move(name), std::move(value));
            lineEnd = next;
        }
        // The 4 is the blank line's length. An incomplete body leaves the buffer untouched, and
        // the head is parsed anew after the next read.
        if (buffer.size() < headEnd + 4 + length) return false;
        request.body = buffer.substr(headEnd + 4, length);
        request.raw = buffer.substr(0, headEnd + 4 + length);
        buffer.erase(0, headEnd + 4 + length);

        const HttpReply reply = handler_(request);
        {
            // Recorded before the reply is written, so a client that has its answer finds its
            // request in the list. The handler itself runs earlier and does not yet see it there,
            // and may call Requests() since no lock is held.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (reply.drop) return dropped = true, false;
        if (reply.hang) return !buffer.empty();
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
        for (const auto& [n, v] : reply.headers) out += n + ": " + v + "\r\n";
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
        if (reply.delay.count() > 0) {
            late_.push_back({std::chrono::steady_clock::now() + reply.delay, fd, std::move(out)});
            return !buffer.empty();
        }
        WriteAll(fd, out);
        return !buffer.empty();
    }

    static void WriteAll(int fd, const std::string& out) {
        for (size_t done = 0; done < out.size();) {
            // A write may take only part of the bytes, hence the loop; on an error the rest is
            // given up.
            const ssize_t n = ::write(fd, out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
    }

    // Milliseconds until the next late reply is due; -1 (wait for bytes) when none is.
    int PollTimeout() const {
        if (late_.empty()) return -1;
        auto due = late_.front().due;
        for (const auto& r : late_) due = std::min(due, r.due);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        // The cast cuts off fractions, so 2.7 ms left waits 3 and not 2, which would wake the loop
        // too early. An overdue reply gives 0.
        return static_cast<int>(std::max<long long>(0, left.count() + 1));
    }

    void SendDueReplies() {
        const auto now = std::chrono::steady_clock::now();
        for (auto it = late_.begin(); it != late_.end();) {
            if (it->due > now) {
                ++it;
                continue;
            }
            if (connections_.count(it->fd)) WriteAll(it->fd, it->bytes);
            it = late_.erase(it);
        }
    }

    struct LateReply {
        std::chrono::steady_clock::time_point due;
        int fd;
        std::string bytes;
    };

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::map<int, std::string> connections_;  // server thread only
    std::vector<LateReply> late_;             // server thread only
    mutable std::mutex mutex_;
    std::vector<HttpRequestSeen> requests_;
    std::thread thread_;
};

}  // namespace testing_support
