/*
 * Appends JSON text to the caller's string, writing common values directly and leaving the rest to
 * the JSON library's serializer. AppendValue walks the value recursively and sends strings and
 * object keys through AppendText, which first checks whether the bytes can be copied unchanged.
 * The templates serve both json and ordered_json, so members come out in the order the given type
 * iterates them: sorted by key or as inserted.
 */
#include "engine/net/SocketIoJsonWriter.h"

#include <charconv>
#include <string_view>

#include "engine/net/SocketIoUtf8.h"

namespace engine {

namespace {

// Text the library would write unchanged between its quotes: well-formed UTF-8 that needs no escape.
bool WritesAsItStands(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            const int length = Utf8SequenceLength(p, end);
            if (length == 0) return false;
            p += length;
        } else if (c < 0x20 || c == '"' || c == '\\') {
            return false;
        } else {
            ++p;
        }
    }
    return true;
}

template <class Json>
void LibraryDump(std::string& out, const Json& value) {
    // The replace handler writes U+FFFD for malformed UTF-8, where the default one would throw.
    // The dump is compact and leaves non-ASCII text unescaped, in line with what AppendText
    // copies.
    nlohmann::detail::serializer<Json> writer(nlohmann::detail::output_adapter<char>(out), ' ',
                                              Json::error_handler_t::replace);
    writer.dump(value, false, false, 0);
}

template <class Number>
void AppendNumber(std::string& out, Number n) {
    // The longest 64-bit results, such as -9223372036854775808, take 20 characters, so to_chars
    // has room enough and its error code is not read.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

template <class Json>
void AppendText(std::string& out, const std::string& text) {
    if (!WritesAsItStands(text)) return LibraryDump(out, Json(text));
    const std::size_t at = out.size();
    // Grows the string once for the text and both quotes, so abc adds 5 bytes. The pointer is
    // taken afterwards, as resize may move the buffer.
    out.resize(at + text.size() + 2);
    char* p = out.data() + at;
    *p = '"';
    text.copy(p + 1, text.size());
    p[text.size() + 1] = '"';
}

template <class Json>
void AppendValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case nlohmann::detail::value_t::null: out += "null"; return;
        case nlohmann::detail::value_t::boolean: out += value.template get<bool>() ? "true" : "false"; return;
        case nlohmann::detail::value_t::number_integer:
            return AppendNumber(out, value.template get<typename Json::number_integer_t>());
        case nlohmann::detail::value_t::number_unsigned:
            return AppendNumber(out, value.template get<typename Json::number_unsigned_t>());
        case nlohmann::detail::value_t::string:
            return AppendText<Json>(out, value.template get_ref<const std::string&>());
        case nlohmann::detail::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, item);
            }
            out += ']';
            return;
        }
        case nlohmann::detail::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendText<Json>(out, it.key());
                out += ':';
                AppendValue(out, it.value());
            }
            out += '}';
            return;
        }
        default: return LibraryDump(out, value);  // floats keep the library's shortest form
    }
}

}  // namespace

void SocketIoJsonWriter::Append(std::string& out, const nlohmann::json& value) { AppendValue(out, value); }

void SocketIoJsonWriter::Append(std::string& out, const nlohmann::ordered_json& value) {
    AppendValue(out, value);
}

// The json type matters just for the fallback, where text that needs escapes is wrapped in a value
// and dumped by the library.
void SocketIoJsonWriter::AppendString(std::string& out, const std::string& text) {
    AppendText<nlohmann::json>(out, text);
}

}  // namespace engine
