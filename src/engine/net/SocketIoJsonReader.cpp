/*
 * Parses a JSON text by recursive descent over two pointers, building values in place in the
 * caller's json. Value looks at the first byte and hands over to a method for that kind; Array and
 * Object call it back for their contents. Each value's method leaves p_ just past what it took, so
 * a leftover is met by whoever reads next, and Document refuses one at the very end. A refused
 * value ends the whole read: the false runs straight up to Read, and no state is restored on the
 * way.
 */
#include "engine/net/SocketIoJsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/net/SocketIoUtf8.h"

namespace engine {

namespace {

using nlohmann::json;

// Bytes a string holds as they stand: printable ASCII other than the quote and the backslash.
constexpr std::array<bool, 256> kPlainStringBytes = [] {
    std::array<bool, 256> plain{};
    // Bytes from 0x80 up stay false, which takes them out of the bulk copy in String and to the
    // UTF-8 check; control characters stay false so that String refuses them.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

constexpr std::size_t kUsualArrayLength = 4;  // an event name and its few arguments: one allocation

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// U+20AC, for example, takes the three-byte branch and becomes E2 82 AC. Surrogate halves do not
// arrive here, as UnicodeEscape joins or refuses them.
void AppendUtf8(std::string& s, unsigned cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A recursive descent over one text; the depth bound also bounds the recursion.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), depthLeft_(maxDepth) {}

    bool Document(json& out) {
        if (!Value(out)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Consume(char c) {
        SkipSpace();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool Value(json& out) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '[': return Array(out);
            case '{': return Object(out);
            case '"':
                ++p_;
                out = json::value_t::string;
                return String(out.get_ref<std::string&>());
            case 't': return Word("true", true, out);
            case 'f': return Word("false", false, out);
            case 'n': return Word("null", nullptr, out);
            default: return Number(out);
        }
    }

    bool Array(json& out) {
        // An open array or object uses up one level and gives it back at its end, so siblings do
        // not add up. With maxDepth 2, [[1]] passes, while the third bracket of [[[1]]] brings the
        // count to -1 and is refused.
        if (--depthLeft_ < 0) return false;
        ++p_;
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        if (!Consume(']')) {
            items.reserve(kUsualArrayLength);
            do {
                // The element is built inside the array, which spares a move. Its reference stays
                // valid during the nested call, because items does not grow until that call has
                // returned.
                items.emplace_back();
                // A comma must be followed by a value: in [1,] Value meets the closing bracket,
                // falls through to Number and fails.
                if (!Value(items.back())) return false;
            } while (Consume(','));
            if (!Consume(']')) return false;
        }
        ++depthLeft_;
        return true;
    }

    bool Object(json& out) {
        if (--depthLeft_ < 0) return false;
        ++p_;
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        if (!Consume('}')) {
            std::string key;
            do {
                // The round before may have moved the key into the map, which leaves its content
                // unspecified.
                key.clear();
                if (!Consume('"') || !String(key) || !Consume(':')) return false;
                // A repeated key keeps its last value.
                if (!Value(members[std::move(key)])) return false;
            } while (Consume(','));
            if (!Consume('}')) return false;
        }
        ++depthLeft_;
        return true;
    }

    // The rest of a string after its opening quote.
    bool String(std::string& s) {
        for (;;) {
            // Plain bytes are gathered and appended in one go; the rest of the loop deals with the
            // byte that stopped the run.
            const char* run = p_;
            while (p_ < end_ && kPlainStringBytes[static_cast<unsigned char>(*p_)]) ++p_;
            s.append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!Escape(s)) return false;
            } else if (c < 0x20 || !Utf8Sequence(s)) {
                return false;
            }
        }
    }

    bool Utf8Sequence(std::string& s) {
        const int length = Utf8SequenceLength(p_, end_);
        if (length == 0) return false;
        s.append(p_, length);
        p_ += length;
        return true;
    }

    bool Escape(std::string& s) {
        if (++p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/': s += c; return true;
            case 'b': s += '\b'; return true;
            case 'f': s += '\f'; return true;
            case 'n': s += '\n'; return true;
            case 'r': s += '\r'; return true;
            case 't': s += '\t'; return true;
            case 'u': return UnicodeEscape(s);
            default: return false;
        }
    }

    bool Hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            unsigned digit = 0;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            out = out << 4 | digit;
        }
        return true;
    }

    // \uXXXX, where a high surrogate must be followed by an escaped low one.
    bool UnicodeEscape(std::string& s) {
        unsigned cp = 0;
        if (!Hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(s, cp);
        return true;
    }

    bool Digits() {
        const char* start = p_;
        while (p_ < end_ && IsDigit(*p_)) ++p_;
        return p_ > start;
    }

    // Whole numbers that fit stay exact (unsigned when not negative), as the JSON library keeps them;
    // the rest become finite doubles.
    bool Number(json& out) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        // Value sends every first byte it does not know to this method, so stray characters are
        // refused here too, as is a lone minus sign.
        if (p_ == end_ || !IsDigit(*p_)) return false;
        // A leading zero stands alone: 01 is read as 0, and the 1 left behind makes the caller
        // refuse the text.
        if (*p_ == '0') ++p_;
        else Digits();
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (!Digits()) return false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            if (++p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digits()) return false;
        }
        // 18446744073709551615 still fits the unsigned type; one more fails the conversion and
        // falls through to the double below, as does a negative number under the signed range.
        if (whole) {
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, p_, value).ec == std::errc{}) return out = value, true;
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, p_, value).ec == std::errc{}) return out = value, true;
            }
        }
        double value = 0;
        // The fallback to strtod needs a terminated string, which a view does not promise, hence
        // the copy in that case. It turns 1e400 into infinity, which the finite check refuses, and
        // 1e-400 into 0.
        const auto parsed = std::from_chars(start, p_, value);
        // Out of range is either an overflow (refused below) or a value too small, which rounds to zero
        // or a subnormal number as the library's reading does.
        if (parsed.ec == std::errc::result_out_of_range) value = std::strtod(std::string(start, p_).c_str(), nullptr);
        else if (parsed.ec != std::errc{}) return false;
        if (!std::isfinite(value)) return false;
        out = value;
        return true;
    }

    // Compares no more than the word's own length, so nullx matches here and is refused at the x
    // by the caller.
    bool Word(std::string_view word, json value, json& out) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    const char* p_;
    const char* end_;
    int depthLeft_;
};

}  // namespace

bool SocketIoJsonReader::Read(std::string_view text, int maxDepth, nlohmann::json& out) {
    return Reader(text, maxDepth).Document(out);
}

}  // namespace engine
