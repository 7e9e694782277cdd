#include "engine/store/CredentialStore.h"

#include "engine/log/Logger.h"
#include "engine/store/FileSecretBackend.h"
#include "engine/store/SecretServiceBackend.h"

namespace engine {

CredentialStore::CredentialStore(const std::string& dataDir, const std::string& mode, Logger& log,
                                 std::chrono::milliseconds bound)
    : dataDir_(dataDir), log_(log) {
    std::string chosen = mode;
    if (chosen != "auto" && chosen != "secret-service" && chosen != "file") {
        log_.Error("credentials: unknown credentialStore \"" + mode + "\"; using auto");
        chosen = "auto";
    }
    if (chosen != "file") {
        std::string whyNot;
        if (auto service = SecretServiceBackend::Connect(dataDir_, log_, bound, &whyNot)) {
            backend_ = std::move(service);
            using_ = Backend::SecretService;
            log_.Info("credentials: using the Secret Service");
            return;
        }
        const std::string line = "credentials: no Secret Service (" + whyNot + "); using the file " +
                                 FileSecretBackend::kFileName + " in the data directory";
        if (chosen == "secret-service") log_.Error(line);
        else log_.Info(line);
    }
    backend_ = std::make_unique<FileSecretBackend>(dataDir_, log_);
}

CredentialStore::~CredentialStore() = default;

bool CredentialStore::Put(const std::string& name, const std::string& secret) {
    return backend_->Put(name, secret);
}

std::optional<std::string> CredentialStore::Get(const std::string& name) { return backend_->Get(name); }

bool CredentialStore::Erase(const std::string& name) { return backend_->Erase(name); }

bool CredentialStore::EraseAll() {
    bool ok = backend_->EraseAll();
    // A file left from a run without the service holds secrets too.
    if (using_ == Backend::SecretService) ok = FileSecretBackend(dataDir_, log_).EraseAll() && ok;
    return ok;
}

}  // namespace engine
