#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SecretBackend.h"

typedef struct _SecretService SecretService;  // NOLINT: libsecret's own declaration
typedef struct _SecretItem SecretItem;        // NOLINT: libsecret's own declaration

namespace engine {

class Logger;

// Secrets in the desktop's Secret Service through libsecret, keyed by name and data directory, so runs
// with different data directories keep apart what they store and erase. A secret stored by name alone
// (before the key held the directory) is read once by the first directory that asks for it, moved
// under that directory's key, and also goes with that directory's erasures. Every D-Bus round trip
// runs on a private main context for at most a fixed time, so a bus that never answers cannot freeze
// the frame loop. Connect() returns null when no session bus is configured or no service answers
// within the bound.
class SecretServiceBackend : public SecretBackend {
public:
    static std::unique_ptr<SecretServiceBackend> Connect(const std::string& dataDir, Logger& log,
                                                         std::chrono::milliseconds bound,
                                                         std::string* whyNot);
    ~SecretServiceBackend() override;

    bool Put(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Erase(const std::string& name) override;
    bool EraseAll() override;

private:
    // A session bus address is configured (no bus means no service, and nothing is spawned to find one).
    static bool SessionBusConfigured();
    SecretServiceBackend(std::string dataDir, Logger& log, std::chrono::milliseconds bound,
                         SecretService* service);
    // Erases the secret of one name, or every secret of this directory when name is null.
    bool Clear(const std::string* name);
    // The secret stored by name alone, now moved under this directory's key; none when there is none.
    std::optional<std::string> ClaimOldSecret(const std::string& name);
    // Items stored by name alone (all names when name is null), held with a reference each.
    std::vector<SecretItem*> OldItems(const std::string* name, bool withSecrets);
    bool Delete(const std::vector<SecretItem*>& items);

    std::string dataDir_;  // absolute; part of every key
    Logger& log_;
    std::chrono::milliseconds bound_;  // longest wait for one call
    SecretService* service_;           // held with a reference
};

}  // namespace engine
