#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one way outside text (stored records, server replies, socket payloads) becomes JSON: it never
// throws, and a value nested deeper than kMaxDepth is refused like any malformed text, so no recursive
// walk of a parsed value (dump, copy, compare) can exhaust the stack. A failed parse is an empty
// optional and a message for the log.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;  // arrays and objects inside one another; replies use under 10

    template <class Json = nlohmann::ordered_json>
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // Compact UTF-8 text; malformed UTF-8 in strings becomes U+FFFD instead of throwing.
    static std::string Dump(const nlohmann::ordered_json& value);
};

extern template std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view, std::string*);
extern template std::optional<nlohmann::json> JsonText::Parse(std::string_view, std::string*);

}  // namespace engine
