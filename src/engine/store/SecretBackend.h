#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the credential store keeps its secrets. Every call finishes before it returns.
class SecretBackend {
public:
    virtual ~SecretBackend() = default;
    virtual bool Put(const std::string& name, const std::string& secret) = 0;
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual bool Erase(const std::string& name) = 0;
    virtual bool EraseAll() = 0;
};

}  // namespace engine
