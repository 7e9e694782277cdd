#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// How the match reads one value of a match-server event: texts may come as numbers and numbers as
// texts, as the server's own loose typing has them. Every reader answers none for what it cannot read.
class ServerValue {
public:
    using Json = nlohmann::ordered_json;

    // Parses an event's argument list; none unless it is a JSON array.
    static std::optional<Json> ArgumentList(std::string_view text);
    // Element 0 of an argument list, or null.
    static const Json* First(const Json& arguments);
    // Member key of an object, or null.
    static const Json* Member(const Json& object, const char* key);

    // A string as it is, a number in its JSON form.
    static std::optional<std::string> Text(const Json& value);
    // A number, or a text holding only a finite number.
    static std::optional<double> Number(const Json& value);
    // A number (or number text) with no fraction, within the range of int.
    static std::optional<int> Whole(const Json& value);
    static bool IsTrue(const Json* value) { return value && value->is_boolean() && value->get<bool>(); }
};
