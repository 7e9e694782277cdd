#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Appends a JSON value to an outgoing Socket.IO packet, compact, as the JSON library's own dump writes
// it (text that is not UTF-8 goes out with replacement characters). Text that needs no escape and whole
// numbers, nearly everything a match sends, are written directly; the rest goes through the library.
// Stateless.
class SocketIoJsonWriter {
public:
    static void Append(std::string& out, const nlohmann::json& value);
    static void Append(std::string& out, const nlohmann::ordered_json& value);
    // A string value: quoted and escaped.
    static void AppendString(std::string& out, const std::string& text);
};

}  // namespace engine
