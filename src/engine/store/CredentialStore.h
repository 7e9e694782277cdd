#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/SecretBackend.h"

namespace engine {

class Logger;

// Secrets by name (the player's password), kept out of the preference file. The backend is chosen once,
// at construction, from the `credentialStore` setting: "secret-service" or "auto" use the desktop's
// Secret Service when one answers within the bound, else the 0600 file `credentials` in the data
// directory ("auto" says so in one info line, "secret-service" in one error line); "file" uses the file.
class CredentialStore {
public:
    enum class Backend { SecretService, File };
    static constexpr auto kProbeBound = std::chrono::milliseconds(1000);

    CredentialStore(const std::string& dataDir, const std::string& mode, Logger& log,
                    std::chrono::milliseconds bound = kProbeBound);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    bool Put(const std::string& name, const std::string& secret);
    std::optional<std::string> Get(const std::string& name);
    bool Erase(const std::string& name);
    // Erases every secret, the file's too when the Secret Service holds the rest.
    bool EraseAll();

    Backend Using() const { return using_; }

private:
    std::string dataDir_;
    Logger& log_;
    Backend using_ = Backend::File;
    std::unique_ptr<SecretBackend> backend_;
};

}  // namespace engine
