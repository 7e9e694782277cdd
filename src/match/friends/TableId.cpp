/*
 * Reads a table id from text or a JSON value into 64 bits and gives none for what does not fit.
 * Read hands JSON text to Parse, so both forms pass the same checks.
 */
#include "match/friends/TableId.h"

#include <charconv>
#include <cmath>

std::optional<int64_t> TableId::Parse(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find('.'));
    int64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // "12.0" was cut to "12" above; "12a" fails the end check, and a number past 64 bits sets the
    // error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || id < 0)
        return std::nullopt;
    return id;
}

std::optional<int64_t> TableId::Read(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        const auto id = value.get<uint64_t>();
        return id <= static_cast<uint64_t>(INT64_MAX) ? std::optional<int64_t>(static_cast<int64_t>(id))
                                                      : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto id = value.get<int64_t>();
        return id >= 0 ? std::optional<int64_t>(id) : std::nullopt;
    }
    if (value.is_number_float()) {
        // A double holds whole numbers exactly up to 2^53, beyond any id a server counts to.
        const double id = value.get<double>();
        // The range is checked before the cast, which is undefined for a double that int64_t
        // cannot hold.
        if (!std::isfinite(id) || id < 0 || id > 9007199254740992.0) return std::nullopt;
        return static_cast<int64_t>(std::trunc(id));
    }
    if (value.is_string()) return Parse(value.get_ref<const std::string&>());
    return std::nullopt;
}
