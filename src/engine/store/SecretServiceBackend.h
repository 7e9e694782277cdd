#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/SecretBackend.h"

typedef struct _SecretService SecretService;  // NOLINT: libsecret's own declaration

namespace engine {

class Logger;

// Secrets in the desktop's Secret Service through libsecret. Every D-Bus round trip runs on a private
// main context for at most a fixed time, so a bus that never answers cannot freeze the frame loop.
// Connect() returns null when no session bus is configured or no service answers within the bound.
class SecretServiceBackend : public SecretBackend {
public:
    static std::unique_ptr<SecretServiceBackend> Connect(Logger& log, std::chrono::milliseconds bound,
                                                         std::string* whyNot);
    ~SecretServiceBackend() override;

    bool Put(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Erase(const std::string& name) override;
    bool EraseAll() override;

private:
    // A session bus address is configured (no bus means no service, and nothing is spawned to find one).
    static bool SessionBusConfigured();
    SecretServiceBackend(Logger& log, std::chrono::milliseconds bound, SecretService* service);
    // Erases the secret of one name, or every secret of ours when name is null.
    bool Clear(const std::string* name);

    Logger& log_;
    std::chrono::milliseconds bound_;  // longest wait for one call
    SecretService* service_;           // held with a reference
};

}  // namespace engine
