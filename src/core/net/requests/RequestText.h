#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/json/AsciiJsonWriter.h"

// Request records keep C#-style absent texts: a field never filled is written as null.
using RequestText = std::optional<std::string>;

inline nlohmann::ordered_json TextOrNull(const RequestText& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// The body text of a request record: the object-model writer's pure-ASCII JSON.
template <class Record>
std::string RequestBody(const Record& record) {
    return engine::AsciiJsonWriter::Write(record.ToJson());
}
