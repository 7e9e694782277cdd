#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Writes a JSON value as the object-model text: compact, members in their stored order, and pure ASCII.
// Printable ASCII stays as it is (quote and backslash escaped), the five short control escapes are used
// where they exist, and every other character becomes \uXXXX (UTF-16 surrogate pairs above U+FFFF).
// Malformed UTF-8 in a string is written as U+FFFD rather than failing.
class AsciiJsonWriter {
public:
    static std::string Write(const nlohmann::ordered_json& value);

private:
    static void WriteValue(const nlohmann::ordered_json& value, std::string& out);
    static void WriteString(const std::string& text, std::string& out);
};

}  // namespace engine
