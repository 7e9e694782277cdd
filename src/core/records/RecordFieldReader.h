#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reads the listed keys of a record's JSON object by the stored-record rules: every key asked for must
// be present, null keeps the field's default, only the literal true is true, and numbers are read from
// the value's text form (so "4" reads as 4). The first problem sticks; the caller checks Failed() once
// at the end and reports Error().
class RecordFieldReader {
public:
    explicit RecordFieldReader(std::string_view text);

    void Text(const char* key, std::string& field);
    void Bool(const char* key, bool& field);
    void Int(const char* key, int32_t& field);
    // An enum stored as its number; an empty text form keeps the default, a number outside 0..count-1
    // fails the read rather than leaving a value no code handles.
    template <class E>
    void Enum(const char* key, E& field, int count) {
        int32_t number = 0;
        if (ReadEnumNumber(key, number, count)) field = static_cast<E>(number);
    }
    // The raw value of a present key, or null (for a missing key, which also fails the read).
    const nlohmann::ordered_json* Value(const char* key);
    void Fail(std::string why);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The value as text: a JSON string unchanged, anything else as its JSON text.
    static std::string TextForm(const nlohmann::ordered_json& value);

private:
    // The value of a present, non-null key; null when the field keeps its default or the key is missing.
    const nlohmann::ordered_json* Present(const char* key);
    bool ReadEnumNumber(const char* key, int32_t& number, int count);

    nlohmann::ordered_json object_;
    std::string error_;
};
