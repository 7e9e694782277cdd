#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads reply records member by member, as a typed deserializer does: a missing key (or null for a
// nullable member) leaves the member at its default; a number given as text, or text given as a
// number, converts; any other mismatch fails the whole read. The first problem sticks.
class TypedJsonReader {
public:
    // Reads the members of an object; anything else fails.
    explicit TypedJsonReader(const nlohmann::ordered_json& object);

    void Text(const char* key, std::string& out);
    void Text(const char* key, std::optional<std::string>& out);
    void Int(const char* key, int32_t& out);
    void Int(const char* key, std::optional<int32_t>& out);
    void Double(const char* key, double& out);
    void Double(const char* key, std::optional<double>& out);
    void Bool(const char* key, bool& out);
    // A present member that must be an array (null leaves it alone); null when absent or failed.
    const nlohmann::ordered_json* Array(const char* key);
    // A present member that must be an object; null when absent, null-valued or failed.
    const nlohmann::ordered_json* Object(const char* key);
    // Reads each object of a present list member (null items are skipped) with a reader of its own;
    // a failed item fails this read.
    template <class ReadItem>
    void Items(const char* key, ReadItem readItem) {
        const auto* list = Array(key);
        if (!list) return;
        for (const auto& item : *list) {
            if (item.is_null()) continue;
            TypedJsonReader itemReader(item);
            readItem(itemReader);
            if (itemReader.Failed()) Fail(itemReader.Error());
        }
    }
    // Reads a present object member with a reader of its own.
    template <class ReadObject>
    void Nested(const char* key, ReadObject readObject) {
        const auto* object = Object(key);
        if (!object) return;
        TypedJsonReader inner(*object);
        readObject(inner);
        if (inner.Failed()) Fail(inner.Error());
    }
    void Fail(std::string why);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    static std::optional<double> ToDouble(const nlohmann::ordered_json& value);

private:
    const nlohmann::ordered_json* Member(const char* key);
    const nlohmann::ordered_json& object_;
    std::string error_;
};

}  // namespace engine
