/*
 * Parses a record's text once, then hands out fields by key. Value does the lookup and Present
 * adds the rule for null; the typed readers build on them. After the first failure Value returns
 * null, so later reads leave their fields alone and the first error survives.
 */
#include "core/records/RecordFieldReader.h"

#include "core/util/DecimalText.h"
#include "engine/json/JsonText.h"

RecordFieldReader::RecordFieldReader(std::string_view text) {
    auto parsed = engine::JsonText::Parse(text, &error_);
    if (parsed && !parsed->is_object()) error_ = "not a JSON object";
    // object_ is filled only from a real object; an array or a bare number is refused.
    if (parsed && error_.empty()) object_ = std::move(*parsed);
}

void RecordFieldReader::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
}

const nlohmann::ordered_json* RecordFieldReader::Value(const char* key) {
    if (Failed()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) {
        Fail(std::string("missing key \"") + key + "\"");
        return nullptr;
    }
    // Points into object_, so it is valid only while this reader lives.
    return &*it;
}

const nlohmann::ordered_json* RecordFieldReader::Present(const char* key) {
    const auto* value = Value(key);
    return value && !value->is_null() ? value : nullptr;
}

void RecordFieldReader::Text(const char* key, std::string& field) {
    if (const auto* value = Present(key)) field = TextForm(*value);
}

void RecordFieldReader::Bool(const char* key, bool& field) {
    // A value such as 1 or "true" gives false and does not fail the read.
    if (const auto* value = Present(key)) field = value->is_boolean() && value->get<bool>();
}

void RecordFieldReader::Int(const char* key, int32_t& field) {
    const auto* value = Present(key);
    if (!value) return;
    if (!DecimalText::ParseWhole(TextForm(*value), field))
        Fail(std::string("bad number for \"") + key + "\"");
}

bool RecordFieldReader::ReadEnumNumber(const char* key, int32_t& number, int count) {
    const auto* value = Present(key);
    if (!value) return false;
    const std::string text = TextForm(*value);
    if (text.empty()) return false;
    // With a count of 5, 4 passes and 5 fails. number may already be overwritten on failure, so
    // callers use it only after true.
    if (!DecimalText::ParseWhole(text, number) || number < 0 || number >= count) {
        Fail(std::string("bad value for \"") + key + "\"");
        return false;
    }
    return true;
}

std::string RecordFieldReader::TextForm(const nlohmann::ordered_json& value) {
    // Dumping a string would add quotes and stop "4" from being read as a number.
    return value.is_string() ? value.get<std::string>() : engine::JsonText::Dump(value);
}
