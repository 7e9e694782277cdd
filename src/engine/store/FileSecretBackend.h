#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/store/SecretBackend.h"

namespace engine {

class Logger;

// Secrets in one file readable by the user alone (mode 0600), rewritten whole on every change through a
// temporary file, fsync and rename, so a crash leaves the old or the new set. Names and secrets are
// stored hex-encoded, one pair a line. Secrets are never logged. An empty dataDir keeps them in memory.
class FileSecretBackend : public SecretBackend {
public:
    static constexpr const char* kFileName = "credentials";

    FileSecretBackend(const std::string& dataDir, Logger& log);

    bool Put(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Erase(const std::string& name) override;
    bool EraseAll() override;

    const std::string& Path() const { return path_; }

private:
    void Load();
    bool Write(const std::map<std::string, std::string>& secrets);

    std::string dir_;
    std::string path_;
    Logger& log_;
    bool loaded_ = false;
    std::map<std::string, std::string> secrets_;
};

}  // namespace engine
