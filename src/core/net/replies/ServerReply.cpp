/*
 * Parses a reply once and answers questions about it without throwing. Text that does not parse
 * leaves the stored value a JSON null, so Readable() is false and the lookups report nothing.
 * NotNull is the base of Present, SuccessCode and Message, and it accepts the null pointer that
 * Object may return, so the two can be chained.
 */
#include "core/net/replies/ServerReply.h"

#include "core/util/DecimalText.h"

#include "engine/json/JsonText.h"

ServerReply::ServerReply(std::string_view text) {
    if (auto parsed = engine::JsonText::Parse(text)) object_ = std::move(*parsed);
}

bool ServerReply::StatusTrue() const {
    if (!Readable()) return false;
    const auto it = object_.find("status");
    // The type is tested before get<bool>, which throws on another type; the text "true" or the
    // number 1 therefore counts as false.
    return it != object_.end() && it->is_boolean() && it->get<bool>();
}

// The pointer leads into this reply's own JSON, so it must not outlive the reply. A list
// [{"a":1},{"b":2}] gives {"a":1}, while [] and [5,{"a":1}] give null.
const nlohmann::ordered_json* ServerReply::Object(std::string_view key) const {
    if (!Readable()) return nullptr;
    const auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    if (it->is_object()) return &*it;
    if (it->is_array() && !it->empty() && it->front().is_object()) return &it->front();
    return nullptr;
}

std::optional<std::string> ServerReply::NotNull(const nlohmann::ordered_json* object, std::string_view key) {
    if (!object || !object->is_object()) return std::nullopt;
    const auto it = object->find(key);
    if (it == object->end() || it->is_null()) return std::nullopt;
    return TextForm(*it);
}

std::optional<std::string> ServerReply::Present(const nlohmann::ordered_json* object, std::string_view key) {
    auto text = NotNull(object, key);
    if (text && text->empty()) return std::nullopt;
    return text;
}

std::string ServerReply::TextForm(const nlohmann::ordered_json& value) {
    // Strings are taken without their JSON quotes, so 12 and "12" both read as the text 12.
    return value.is_string() ? value.get<std::string>() : engine::JsonText::Dump(value);
}

std::optional<int32_t> ServerReply::SuccessCode() const {
    int32_t code = 0;
    const auto text = NotNull(&object_, "success");
    // A sent 0 comes back as a code of 0, distinct from the empty result for a missing or
    // unreadable value.
    if (!text || !DecimalText::ParseWhole(*text, code)) return std::nullopt;
    return code;
}

std::string ServerReply::Message() const { return NotNull(&object_, "message").value_or(""); }
