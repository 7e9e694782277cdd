#pragma once

#include <optional>
#include <string>

// The outcome of reading a stored or received record: the record, or why it could not be read.
template <class T>
struct RecordRead {
    std::optional<T> record;
    std::string error;  // empty when record holds a value

    static RecordRead Success(T value) { return {std::move(value), {}}; }
    static RecordRead Failure(std::string why) { return {std::nullopt, std::move(why)}; }
    bool Ok() const { return record.has_value(); }
};
