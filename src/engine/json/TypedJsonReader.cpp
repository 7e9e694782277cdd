#include "engine/json/TypedJsonReader.h"

#include <charconv>
#include <cmath>

namespace engine {

TypedJsonReader::TypedJsonReader(const nlohmann::ordered_json& object) : object_(object) {
    if (!object.is_object()) error_ = "not a JSON object";
}

void TypedJsonReader::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
}

const nlohmann::ordered_json* TypedJsonReader::Member(const char* key) {
    if (Failed()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
}

void TypedJsonReader::Text(const char* key, std::string& out) {
    std::optional<std::string> text;
    Text(key, text);
    if (text) out = std::move(*text);
}

void TypedJsonReader::Text(const char* key, std::optional<std::string>& out) {
    const auto* v = Member(key);
    if (!v) return;
    if (v->is_string()) out = v->get<std::string>();
    else if (v->is_number() || v->is_boolean()) out = v->dump();
    else Fail(std::string("\"") + key + "\" is not a text");
}

std::optional<double> TypedJsonReader::ToDouble(const nlohmann::ordered_json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double out = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(out))
        return std::nullopt;
    return out;
}

void TypedJsonReader::Int(const char* key, int32_t& out) {
    std::optional<int32_t> number;
    Int(key, number);
    if (number) out = *number;
}

void TypedJsonReader::Int(const char* key, std::optional<int32_t>& out) {
    const auto* v = Member(key);
    if (!v) return;
    const auto number = ToDouble(*v);
    if (!number || *number != std::trunc(*number) || *number < INT32_MIN || *number > INT32_MAX) {
        Fail(std::string("\"") + key + "\" is not a whole number");
        return;
    }
    out = static_cast<int32_t>(*number);
}

void TypedJsonReader::Double(const char* key, double& out) {
    std::optional<double> number;
    Double(key, number);
    if (number) out = *number;
}

void TypedJsonReader::Double(const char* key, std::optional<double>& out) {
    const auto* v = Member(key);
    if (!v) return;
    const auto number = ToDouble(*v);
    if (!number) Fail(std::string("\"") + key + "\" is not a number");
    else out = *number;
}

void TypedJsonReader::Bool(const char* key, bool& out) {
    const auto* v = Member(key);
    if (!v) return;
    if (v->is_boolean()) out = v->get<bool>();
    else if (v->is_string() && (*v == "true" || *v == "True")) out = true;
    else if (v->is_string() && (*v == "false" || *v == "False")) out = false;
    else Fail(std::string("\"") + key + "\" is not a bool");
}

const nlohmann::ordered_json* TypedJsonReader::Array(const char* key) {
    const auto* v = Member(key);
    if (v && !v->is_array()) {
        Fail(std::string("\"") + key + "\" is not a list");
        return nullptr;
    }
    return v;
}

const nlohmann::ordered_json* TypedJsonReader::Object(const char* key) {
    const auto* v = Member(key);
    if (v && !v->is_object()) {
        Fail(std::string("\"") + key + "\" is not an object");
        return nullptr;
    }
    return v;
}

}  // namespace engine
