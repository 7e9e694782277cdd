#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses outside text (stored records, server replies, socket payloads) without throwing: a failed
// parse is an empty optional and a message for the log.
class JsonText {
public:
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);
    // Compact UTF-8 text; malformed UTF-8 in strings becomes U+FFFD instead of throwing.
    static std::string Dump(const nlohmann::ordered_json& value);
};

}  // namespace engine
