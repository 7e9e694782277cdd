/*
 * Replaces the values of sensitive keys with a mask before text is logged. Text that parses as a
 * JSON object or array is masked member by member and written out again; other text goes through
 * two scans, first for quoted pairs and then for form pairs. A list of form fields is joined and
 * masked directly. All these paths ask IsSensitiveKey, so a new key name is added there.
 */
#include "core/util/LogRedactor.h"

#include <algorithm>
#include <array>

#include "engine/json/JsonText.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void MaskJson(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            // The whole member is replaced, even when it is an object, an array or a number. A
            // null stays, so the log still shows that nothing was sent.
            if (LogRedactor::IsSensitiveKey(key) && !member.is_null() && member != "")
                member = LogRedactor::kMask;
            else MaskJson(member);
        }
    } else if (value.is_array()) {
        for (auto& item : value) MaskJson(item);
    }
}

}  // namespace

bool LogRedactor::IsSensitiveKey(std::string_view key) {
    // Entries must be in lower case, because the key is lowered before it is compared. The array
    // size has to follow the list: entries left over would be empty and match an empty key.
    static constexpr std::array<std::string_view, 26> kExact = {"otp",
                                                                "aadharno",
                                                                "adharno",
                                                                "panno",
                                                                "accno",
                                                                "accountno",
                                                                "ifsc",
                                                                "ifsccode",
                                                                "accholdername",
                                                                "bankname",
                                                                "aadharfrontimg",
                                                                "aadharbackimg",
                                                                "accountholdername",
                                                                "panimg",
                                                                // the KYC reply's and form's spellings
                                                                "adharcard_no",
                                                                "pancard_no",
                                                                "adharusername",
                                                                "aadharusername",
                                                                "panusername",
                                                                "acc_holdername",
                                                                "bank_name",
                                                                "bank_city",
                                                                "bankcity",
                                                                "adharfron_img",
                                                                "adharback_img",
                                                                "pan_img"};
    const std::string k = Lower(key);
    // "password" and "token" match anywhere in a key, as in "accessToken". The listed names must
    // match in full, so "otp" does not catch a key like "hotplug".
    return k.find("password") != std::string::npos || k.find("token") != std::string::npos ||
           std::find(kExact.begin(), kExact.end(), k) != kExact.end();
}

std::string LogRedactor::Redact(std::string_view text) {
    // A bare number or string is valid JSON too, but has no keys to go by, so it takes the scan
    // below.
    if (auto json = engine::JsonText::Parse(text); json && (json->is_object() || json->is_array())) {
        MaskJson(*json);
        return engine::JsonText::Dump(*json);
    }
    return RedactPairs(text);
}

std::string LogRedactor::Redact(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        // Values are joined as they stand, without URL escaping; the result is for reading, not
        // for sending.
        out += name + "=" + (IsSensitiveKey(name) ? std::string(kMask) : value);
    }
    return out;
}

std::string LogRedactor::RedactPairs(std::string_view text) { return MaskFormPairs(MaskQuotedPairs(text)); }

// "key" : "value" (the closing quote may be missing) or "key": value up to a comma, brace or space.
// A scan, not a regular expression: a long value must not cost stack.
std::string LogRedactor::MaskQuotedPairs(std::string_view in) {
    std::string out;
    // Everything before this index is already in out. For {"otp":"123","id":7 the key's quote is
    // at 1 and its value ends at 12, so the brace is copied, the masked pair is written and
    // copying resumes at 12.
    size_t copied = 0;
    size_t i = 0;
    while (i < in.size()) {
        if (in[i] != '"') {
            ++i;
            continue;
        }
        const size_t keyEnd = KeyEnd(in, i + 1);
        const bool quotedKey = keyEnd > i + 1 && keyEnd < in.size() && in[keyEnd] == '"';
        // in.size() stands for "no colon found", so the one test below covers both a missing key
        // and a missing colon.
        const size_t colon = quotedKey ? SpacesEnd(in, keyEnd + 1) : in.size();
        if (colon >= in.size() || in[colon] != ':') {
            // Moves on by one character only, since the quote that closes one string may be
            // followed closely by the one that opens a key.
            ++i;
            continue;
        }
        size_t end = SpacesEnd(in, colon + 1);
        if (end < in.size() && in[end] == '"') {
            ++end;
            // An escape takes any next character but a line end.
            while (end < in.size() && in[end] != '"') {
                // Stepping over the escaped character keeps a quote inside the value from ending
                // it. The test of end + 1 also keeps the step of two within the text.
                if (in[end] != '\\') ++end;
                else if (end + 1 < in.size() && in[end + 1] != '\n' && in[end + 1] != '\r') end += 2;
                else break;
            }
            // The closing quote is optional, as the text may be cut off inside the value; the
            // replacement below writes one either way.
            if (end < in.size() && in[end] == '"') ++end;
        } else {
            while (end < in.size() && in[end] != ',' && in[end] != '}' && !IsSpace(in[end])) ++end;
        }
        const std::string_view key = in.substr(i + 1, keyEnd - i - 1);
        if (IsSensitiveKey(key)) {
            out.append(in, copied, i - copied);
            // The pair is written anew, so spaces around the colon are dropped and an unquoted
            // value such as 1234 becomes a quoted mask.
            out.append(1, '"').append(key).append("\":\"").append(kMask).append("\"");
            copied = end;
        }
        i = end;
    }
    // The rest after the last masked pair, or the whole text when nothing was masked. An index
    // equal to the length is allowed here and appends nothing.
    return out.append(in, copied, std::string_view::npos);
}

// key=value at the start or after one of "&?;" or a space, the value up to the next "&" or space.
std::string LogRedactor::MaskFormPairs(std::string_view in) {
    // key may equal the length, when a separator is the last character; KeyEnd then returns it
    // unchanged and the first test fails.
    auto pairAt = [in](size_t key) {
        const size_t keyEnd = KeyEnd(in, key);
        return keyEnd > key && keyEnd < in.size() && in[keyEnd] == '=';
    };
    std::string out;
    size_t copied = 0;
    size_t i = 0;
    while (i < in.size()) {
        const bool separator =
            std::string_view("&?;").find(in[i]) != std::string_view::npos || IsSpace(in[i]);
        size_t key = 0;
        // Only the very first pair may do without a separator in front of it.
        if (i == 0 && pairAt(0)) {
            key = 0;
        } else if (separator && pairAt(i + 1)) {
            key = i + 1;
        } else {
            ++i;
            continue;
        }
        const size_t keyEnd = KeyEnd(in, key);
        size_t end = keyEnd + 1;
        while (end < in.size() && in[end] != '&' && !IsSpace(in[end])) ++end;
        if (IsSensitiveKey(in.substr(key, keyEnd - key))) {
            // The copy includes the key and its "=", so only the value is lost. In id=7&otp=1234
            // the value starts at 9: the first nine characters are copied, then the mask follows.
            out.append(in, copied, keyEnd + 1 - copied).append(kMask);
            copied = end;
        }
        // Stops on the "&" or space and not after it, because that character is the separator the
        // next pair needs.
        i = end;
    }
    return out.append(in, copied, std::string_view::npos);
}

// Returns the index after a run of letters and underscores, or from itself when no key starts
// there; a digit or hyphen ends the key.
size_t LogRedactor::KeyEnd(std::string_view text, size_t from) {
    auto isKey = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    while (from < text.size() && isKey(text[from])) ++from;
    return from;
}

// Returns the length of the text when only spaces are left, so callers test the index before
// reading.
size_t LogRedactor::SpacesEnd(std::string_view text, size_t from) {
    while (from < text.size() && IsSpace(text[from])) ++from;
    return from;
}

// A fixed set of ASCII characters, so the result does not depend on the locale.
bool LogRedactor::IsSpace(char c) {
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}
