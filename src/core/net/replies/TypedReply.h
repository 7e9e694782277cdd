#pragma once

#include <string>
#include <string_view>

#include "core/records/RecordRead.h"
#include "engine/json/JsonText.h"
#include "engine/json/TypedJsonReader.h"

// Reads a reply text into a record with the typed reader; fill reads the members.
template <class Reply, class Fill>
RecordRead<Reply> ReadTypedReply(std::string_view text, Fill fill) {
    std::string error;
    const auto json = engine::JsonText::Parse(text, &error);
    if (!json) return RecordRead<Reply>::Failure(error);
    engine::TypedJsonReader reader(*json);
    Reply reply;
    fill(reader, reply);
    if (reader.Failed()) return RecordRead<Reply>::Failure(reader.Error());
    return RecordRead<Reply>::Success(std::move(reply));
}
