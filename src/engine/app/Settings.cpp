/*
 * Keeps all settings in one JSON object that starts with declared defaults and is then overwritten
 * by checked values. A file is parsed and handed to LoadJson, which passes each known key through
 * Set, so loaded and scripted values meet the same type check. Declare must come before loading,
 * since undeclared keys are refused.
 */
#include "engine/app/Settings.h"

#include <cassert>
#include <fstream>
#include <sstream>

#include "engine/json/JsonText.h"

namespace engine {

void Settings::Declare(const std::string& key, nlohmann::json defaultValue) {
    // Declaring a key again replaces its current value, a loaded one included.
    values_[key] = std::move(defaultValue);
}

bool Settings::SameKind(const nlohmann::json& a, const nlohmann::json& b) {
    // Numbers are compared apart from type(), because the library stores signed, unsigned and
    // floating values as different types. A stored 1.5 accepts 2, but a stored 2 refuses 2.5,
    // which would lose its fraction in GetInt.
    if (a.is_number() && b.is_number()) return !(a.is_number_integer() && b.is_number_float());
    return a.type() == b.type();
}

bool Settings::Set(const std::string& key, nlohmann::json value) {
    auto it = values_.find(key);
    if (it == values_.end() || !SameKind(*it, value)) return false;
    *it = std::move(value);
    return true;
}

void Settings::LoadJson(const nlohmann::json& object, Logger& log) {
    if (!object.is_object()) {
        log.Error("settings: the file must hold a JSON object; using defaults");
        return;
    }
    for (const auto& [key, value] : object.items()) {
        if (!values_.contains(key)) {
            log.Error("settings: unknown key \"" + key + "\" ignored");
        } else if (!Set(key, value)) {
            log.Error("settings: \"" + key + "\" has the wrong type; keeping the default");
        }
    }
}

bool Settings::LoadFile(const std::string& path, Logger& log) {
    std::ifstream in(path);
    // A file that cannot be opened counts as absent: the defaults stand and nothing is logged.
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = JsonText::Parse<nlohmann::json>(text.str());
    if (!parsed) {
        log.Error("settings: " + path + " is not valid JSON; using defaults");
        return false;
    }
    LoadJson(*parsed, log);
    return true;
}

std::string Settings::GetString(const std::string& key) const {
    assert(values_.contains(key) && "undeclared setting");
    const auto& v = values_.at(key);
    // Values that are not strings come back as JSON text, so true reads as "true".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

int Settings::GetInt(const std::string& key) const {
    assert(values_.contains(key) && "undeclared setting");
    const auto& v = values_.at(key);
    return v.is_number() ? v.get<int>() : 0;
}

double Settings::GetDouble(const std::string& key) const {
    assert(values_.contains(key) && "undeclared setting");
    const auto& v = values_.at(key);
    return v.is_number() ? v.get<double>() : 0.0;
}

bool Settings::GetBool(const std::string& key) const {
    assert(values_.contains(key) && "undeclared setting");
    const auto& v = values_.at(key);
    return v.is_boolean() && v.get<bool>();
}

}  // namespace engine
