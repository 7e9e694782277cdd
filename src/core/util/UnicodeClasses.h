#pragma once

// Unicode character classes of one UTF-16 code unit, as the input validators count them: letters are
// the categories Lu, Ll, Lt, Lm and Lo, digits the category Nd. A lone surrogate is neither.
class UnicodeClasses {
public:
    static bool IsLetter(char16_t unit);
    static bool IsDecimalDigit(char16_t unit);
    static bool IsLetterOrDigit(char16_t unit) { return IsLetter(unit) || IsDecimalDigit(unit); }
};
