#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/log/Logger.h"

namespace engine {

// The user's settings file: a JSON object whose keys are declared with their defaults before loading.
// A key left out keeps its default; an unknown key or a value of the wrong type is reported once at load
// and ignored.
class Settings {
public:
    void Declare(const std::string& key, nlohmann::json defaultValue);
    // Reads the file if it exists; returns false (and logs) when it exists but cannot be used.
    bool LoadFile(const std::string& path, Logger& log);
    void LoadJson(const nlohmann::json& object, Logger& log);

    bool Has(const std::string& key) const { return values_.contains(key); }
    std::string GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    double GetDouble(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    // For tests and scripts: replaces a declared value (type checked like a loaded one).
    bool Set(const std::string& key, nlohmann::json value);

private:
    static bool SameKind(const nlohmann::json& a, const nlohmann::json& b);
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
