#include "core/util/LogRedactor.h"

#include <algorithm>
#include <array>
#include <regex>

#include "engine/json/JsonText.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void MaskJson(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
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
    static constexpr std::array<std::string_view, 14> kExact = {"otp",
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
                                                                "panimg"};
    const std::string k = Lower(key);
    return k.find("password") != std::string::npos || k.find("token") != std::string::npos ||
           std::find(kExact.begin(), kExact.end(), k) != kExact.end();
}

std::string LogRedactor::Redact(std::string_view text) {
    if (auto json = engine::JsonText::Parse(text); json && (json->is_object() || json->is_array())) {
        MaskJson(*json);
        return engine::JsonText::Dump(*json);
    }
    return RedactPairs(std::string(text));
}

std::string LogRedactor::Redact(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        out += name + "=" + (IsSensitiveKey(name) ? std::string(kMask) : value);
    }
    return out;
}

std::string LogRedactor::RedactPairs(std::string text) {
    // "key" : "value" or "key": value, and key=value up to the next separator.
    static const std::regex kQuoted(R"re("([A-Za-z_]+)"\s*:\s*("(?:[^"\\]|\\.)*"?|[^,}\s]*))re");
    static const std::regex kForm(R"re((^|[&?;\s])([A-Za-z_]+)=([^&\s]*))re");
    auto mask = [](const std::regex& pattern, const std::string& in, int keyGroup, auto rebuild) {
        std::string result;
        auto last = in.cbegin();
        for (std::sregex_iterator it(in.begin(), in.end(), pattern), end; it != end; ++it) {
            const auto& m = *it;
            result.append(last, m[0].first);
            result += IsSensitiveKey(m[keyGroup].str()) ? rebuild(m) : m[0].str();
            last = m[0].second;
        }
        result.append(last, in.cend());
        return result;
    };
    const std::string out = mask(kQuoted, text, 1, [](const std::smatch& m) {
        // Appended, not "literal" + string: GCC 12 warns falsely (-Wrestrict) on that form.
        std::string pair(1, '"');
        pair.append(m[1].str()).append("\":\"").append(kMask).append("\"");
        return pair;
    });
    return mask(kForm, out, 2, [](const std::smatch& m) { return m[1].str() + m[2].str() + "=" + kMask; });
}
