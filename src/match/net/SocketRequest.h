#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/json/AsciiJsonWriter.h"

// One outgoing message of the match client's queue. It carries one payload: the plain text when it is
// set (the empty text counts), else the JSON value.
struct SocketRequest {
    std::optional<nlohmann::ordered_json> jsonDataToBeSend;
    std::optional<std::string> plainDataToBeSend;
    std::string emitEvent;
    std::string requestDataStructure;  // the payload's JSON text, for the log only

    // A record goes through the object-model text, as the server is to see it.
    template <class Record>
    static SocketRequest Json(std::string event, const Record& record) {
        return Json(std::move(event), record.ToJson());
    }
    static SocketRequest Json(std::string event, const nlohmann::ordered_json& value) {
        SocketRequest request;
        request.requestDataStructure = engine::AsciiJsonWriter::Write(value);
        request.jsonDataToBeSend = nlohmann::ordered_json::parse(request.requestDataStructure);
        request.emitEvent = std::move(event);
        return request;
    }
    static SocketRequest Plain(std::string event, std::string text) {
        SocketRequest request;
        request.plainDataToBeSend = std::move(text);
        request.emitEvent = std::move(event);
        return request;
    }
};
