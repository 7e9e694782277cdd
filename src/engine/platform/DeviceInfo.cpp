#include "engine/platform/DeviceInfo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return {};
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 15]);
    }
    return out;
}

}  // namespace

DeviceInfo::DeviceInfo(Facts facts) : facts_(std::move(facts)) {
    uniqueId_ = Sha256Hex(facts_.machineId + '\n' + facts_.deviceName + '\n' + facts_.operatingSystem + '\n' +
                          std::to_string(facts_.memoryMb) + '\n' + facts_.processor);
}

DeviceInfo::Facts DeviceInfo::ReadSystem() {
    Facts f;
    f.machineId = FirstLine("/etc/machine-id");
    if (f.machineId.empty()) f.machineId = FirstLine("/var/lib/dbus/machine-id");
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) f.deviceName = host;
    utsname u{};
    if (uname(&u) == 0) {
        f.operatingSystem = std::string(u.sysname) + " " + u.release;
        f.processor = u.machine;
    }
    if (std::string model = CpuModel(); !model.empty()) f.processor = model;
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        f.memoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize >> 20);
    return f;
}

}  // namespace engine
