#include "engine/json/AsciiJsonWriter.h"

#include <cstdio>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

void AppendUnit(char16_t unit, std::string& out) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(unit));
    out += buffer;
}

}  // namespace

std::string AsciiJsonWriter::Write(const nlohmann::ordered_json& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

void AsciiJsonWriter::WriteValue(const nlohmann::ordered_json& value, std::string& out) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                WriteString(key, out);
                out += ':';
                WriteValue(member, out);
            }
            out += '}';
            break;
        }
        case nlohmann::json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) out += ',';
                WriteValue(value[i], out);
            }
            out += ']';
            break;
        }
        case nlohmann::json::value_t::string: WriteString(value.get_ref<const std::string&>(), out); break;
        // Numbers, bools and null have no characters outside ASCII.
        default: out += value.dump(); break;
    }
}

void AsciiJsonWriter::WriteString(const std::string& text, std::string& out) {
    out += '"';
    for (char32_t c : DecodeUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    out += static_cast<char>(c);
                } else if (c > 0xFFFF) {
                    const char32_t v = c - 0x10000;
                    AppendUnit(static_cast<char16_t>(0xD800 + (v >> 10)), out);
                    AppendUnit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), out);
                } else {
                    AppendUnit(static_cast<char16_t>(c), out);
                }
        }
    }
    out += '"';
}

}  // namespace engine
