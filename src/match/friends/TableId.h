#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Table ids as the match server writes them: whole numbers, as a number or as text, which may carry a
// fraction (".0") that is cut off. Held in 64 bits, so long ids keep every digit. Stateless.
class TableId {
public:
    // Digits, optionally followed by "." and anything; none for anything else.
    static std::optional<int64_t> Parse(std::string_view text);
    // A JSON number or text; none for anything else, a negative or fractional number included.
    static std::optional<int64_t> Read(const nlohmann::ordered_json& value);
    static std::string Text(int64_t id) { return std::to_string(id); }
};
