#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// One JSON reply of the API host, read without throwing. A field is present when it exists, is not
// null and its text is not empty; the text of a field is its string, or the JSON text of any other
// value (a number prints as the number). Lives as long as the reply handler that reads it.
class ServerReply {
public:
    explicit ServerReply(std::string_view text);

    // The text was a JSON object.
    bool Readable() const { return object_.is_object(); }
    // "status" is the JSON literal true.
    bool StatusTrue() const;
    // The object under a key path ("result"), or the first element of a list there; null when none.
    const nlohmann::ordered_json* Object(std::string_view key) const;
    // "success" as a whole number, sent as a number or as text; none otherwise.
    std::optional<int32_t> SuccessCode() const;
    // The "message" text; empty when there is none.
    std::string Message() const;

    static std::optional<std::string> Present(const nlohmann::ordered_json* object, std::string_view key);
    // The value's text, also for empty texts; none for a missing key or null.
    static std::optional<std::string> NotNull(const nlohmann::ordered_json* object, std::string_view key);
    static std::string TextForm(const nlohmann::ordered_json& value);

    const nlohmann::ordered_json& Root() const { return object_; }

private:
    nlohmann::ordered_json object_;
};
