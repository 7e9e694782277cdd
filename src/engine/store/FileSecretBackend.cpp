#include "engine/store/FileSecretBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/log/Logger.h"

namespace engine {

namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileSecretBackend::FileSecretBackend(const std::string& dataDir, Logger& log)
    : dir_(dataDir),
      path_(dataDir.empty() ? "" : (std::filesystem::path(dataDir) / kFileName).string()),
      log_(log) {
    loaded_ = path_.empty();
}

void FileSecretBackend::Load() {
    if (loaded_) return;
    loaded_ = true;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) log_.Error("credentials: cannot read " + path_ + ": " + std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
        ::fchmod(fd, 0600);
        log_.Info("credentials: " + path_ + " was readable by others; now 0600");
    }
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
    ::close(fd);

    std::istringstream lines(text);
    std::string line;
    int bad = 0;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        auto name = Unhex(line.substr(0, space));
        auto secret = space == std::string::npos ? std::nullopt : Unhex(line.substr(space + 1));
        if (name && secret) secrets_[*name] = *secret;
        else ++bad;
    }
    if (bad > 0)
        log_.Error("credentials: " + std::to_string(bad) + " unreadable line(s) in " + path_ + " ignored");
}

bool FileSecretBackend::Write(const std::map<std::string, std::string>& secrets) {
    if (path_.empty()) return true;
    std::string text;
    for (const auto& [name, secret] : secrets) text += Hex(name) + " " + Hex(secret) + "\n";

    std::string temp = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // created 0600
    if (fd < 0) {
        log_.Error("credentials: cannot write in " + dir_ + ": " + std::strerror(errno));
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        log_.Error("credentials: cannot write " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must survive a crash too.
    if (const int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FileSecretBackend::Put(const std::string& name, const std::string& secret) {
    Load();
    auto next = secrets_;
    next[name] = secret;
    if (!Write(next)) return false;
    secrets_ = std::move(next);
    return true;
}

std::optional<std::string> FileSecretBackend::Get(const std::string& name) {
    Load();
    auto it = secrets_.find(name);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool FileSecretBackend::Erase(const std::string& name) {
    Load();
    if (!secrets_.contains(name)) return true;
    auto next = secrets_;
    next.erase(name);
    if (!Write(next)) return false;
    secrets_ = std::move(next);
    return true;
}

bool FileSecretBackend::EraseAll() {
    loaded_ = true;
    secrets_.clear();
    if (path_.empty()) return true;
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    if (ec) log_.Error("credentials: cannot remove " + path_ + ": " + ec.message());
    return !ec;
}

}  // namespace engine
