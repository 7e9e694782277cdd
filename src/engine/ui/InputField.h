#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };

// A one-line text entry. Typed characters pass the content type's rule and the character limit (in
// characters, not bytes); setting the text from code keeps it as given. Value-changed fires on every
// change, end-edit when editing finishes (focus lost or return).
class InputField : public Selectable {
public:
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    std::string placeholder;
    float fontSize = 32;                         // canvas units
    Color textColor = Color::FromHex(0x202020);  // the placeholder is drawn at half its alpha

    const std::string& GetText() const { return text_; }
    // Replaces the text as code does (no filtering); fires value-changed when it changed.
    void SetText(std::string text);
    // What the field shows (masked for passwords).
    std::string DisplayText() const;

    // Typing: each character is checked in turn, as a keyboard would deliver it.
    void Type(const std::string& utf8);
    void Backspace();
    void Focus();
    void EndEdit();
    bool IsFocused() const { return focused_; }
    void Click() override { Focus(); }

    void AddValueChangedListener(std::function<void(const std::string&)> l) {
        valueChanged_.push_back(std::move(l));
    }
    void AddEndEditListener(std::function<void(const std::string&)> l) { endEdit_.push_back(std::move(l)); }

    // The content type's rule: the character to insert at the end of `current`, or 0 to refuse it.
    static char32_t Validate(ContentType type, const std::u32string& current, char32_t c);

    void OnDisable() override { focused_ = false; }

private:
    void NotifyChanged();

    std::string text_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> valueChanged_;
    std::vector<std::function<void(const std::string&)>> endEdit_;
};

}  // namespace engine
