#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Masks what a log line must never carry (passwords, one-time passwords, tokens, document numbers,
// bank details and document photos) in request bodies, forms and stored records before they are logged.
class LogRedactor {
public:
    static constexpr const char* kMask = "***";

    static bool IsSensitiveKey(std::string_view key);
    // A JSON text has the values of sensitive keys masked at any depth; any other text has
    // "key":value and key=value pairs of sensitive keys masked.
    static std::string Redact(std::string_view text);
    // "name=value&..." with sensitive values masked, for logging a form.
    static std::string Redact(const std::vector<std::pair<std::string, std::string>>& form);

private:
    static std::string RedactPairs(std::string_view text);
    static std::string MaskQuotedPairs(std::string_view text);
    static std::string MaskFormPairs(std::string_view text);
    // Where a run of letters and underscores from `from` ends.
    static size_t KeyEnd(std::string_view text, size_t from);
    static size_t SpacesEnd(std::string_view text, size_t from);
    static bool IsSpace(char c);
};
