/*
 * Holds the text of an entry field as UTF-8 and edits it as UTF-32, so that limits, rules and
 * deletion work on code points rather than bytes. Typed input goes through Validate one character
 * at a time, while SetText bypasses it. Both paths, and Backspace, end in NotifyChanged, which
 * runs the listeners after the new text is stored.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of other scripts count as letters in names.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
// Only ASCII letters change case; letters of other scripts come back as they are.
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

// Judges c only against the text before it, since typing appends at the end. The result may differ
// from c: under Name, typing "o'BRIEN" yields "O'brien", because a capital is made only at the
// start or after a space.
char32_t InputField::Validate(ContentType type, const std::u32string& cur, char32_t c) {
    // Control characters, line breaks and tabs among them, are refused for every type.
    if (c < 0x20 || c == 0x7f) return 0;
    const char32_t prev = cur.empty() ? 0 : cur.back();
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return c;
        case ContentType::IntegerNumber:
            if (IsDigit(c)) return c;
            return c == U'-' && cur.empty() ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == U'-' && cur.empty()) return c;
            // One decimal point at most: typing "1.5.2" leaves "1.52".
            return c == U'.' && cur.find(U'.') == std::u32string::npos ? c : 0;
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Name:
            if (IsLetter(c)) return (cur.empty() || prev == U' ') ? Upper(c) : Lower(c);
            if (c == U' ') return !cur.empty() && prev != U' ' && prev != U'\'' ? c : 0;
            if (c == U'\'')
                return !cur.empty() && prev != U' ' && prev != U'\'' &&
                               cur.find(U'\'') == std::u32string::npos
                           ? c
                           : 0;
            return 0;
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return c;
            if (c == U'@') return cur.find(U'@') == std::u32string::npos ? c : 0;
            if (c == U'.') return prev != U'.' && !cur.empty() ? c : 0;
            static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return 0;
}

void InputField::SetText(std::string text) {
    // Equal text ends here, so a listener that writes the same text back does not set off another
    // round.
    if (text == text_) return;
    text_ = std::move(text);
    NotifyChanged();
}

std::string InputField::DisplayText() const {
    if (contentType != ContentType::Password) return text_;
    // One asterisk per code point, so a two-byte letter does not show as two.
    return std::string(DecodeUtf8(text_).size(), '*');
}

void InputField::Type(const std::string& utf8) {
    if (readOnly || !IsActiveAndEnabled() || !Interactable()) return;
    std::u32string cur = DecodeUtf8(text_);
    bool changed = false;
    // cur grows as characters are accepted, so each rule sees the ones before it. Refused
    // characters do not use up the limit, and listeners hear once for the whole string.
    for (char32_t c : DecodeUtf8(utf8)) {
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (char32_t accepted = Validate(contentType, cur, c)) {
            cur.push_back(accepted);
            changed = true;
        }
    }
    if (!changed) return;
    text_ = EncodeUtf8(cur);
    NotifyChanged();
}

void InputField::Backspace() {
    // The empty check must come before pop_back, which is undefined on an empty string.
    if (readOnly || text_.empty()) return;
    std::u32string cur = DecodeUtf8(text_);
    cur.pop_back();
    text_ = EncodeUtf8(cur);
    NotifyChanged();
}

void InputField::Focus() {
    if (CanOperate() && !readOnly) focused_ = true;
}

void InputField::EndEdit() {
    focused_ = false;
    // Listeners run from copies of the list and the text, because one of them may add a listener
    // or set the text during the loop. Focus is already cleared by then.
    auto listeners = endEdit_;
    const std::string value = text_;
    for (auto& l : listeners) l(value);
}

void InputField::NotifyChanged() {
    auto listeners = valueChanged_;
    const std::string value = text_;
    for (auto& l : listeners) l(value);
}

}  // namespace engine
