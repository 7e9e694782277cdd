#include "match/sync/ServerValue.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/json/JsonText.h"

std::optional<ServerValue::Json> ServerValue::ArgumentList(std::string_view text) {
    auto parsed = engine::JsonText::Parse<Json>(text);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    return parsed;
}

const ServerValue::Json* ServerValue::First(const Json& arguments) {
    return arguments.is_array() && !arguments.empty() ? &arguments[0] : nullptr;
}

const ServerValue::Json* ServerValue::Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> ServerValue::Text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

std::optional<double> ServerValue::Number(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> ServerValue::Whole(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto n = value.get<uint64_t>();
            return n <= static_cast<uint64_t>(INT_MAX) ? std::optional<int>(static_cast<int>(n))
                                                       : std::nullopt;
        }
        const auto n = value.get<int64_t>();
        if (n < INT_MIN || n > INT_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    const auto number = Number(value);
    if (!number || std::trunc(*number) != *number || *number < INT_MIN || *number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*number);
}
