#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// The chat screen: a free-text line and ready-made phrases, sent to the table as chat messages. It
// lives as long as its screen, which closes after every message sent.
class ChatManager : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> inputField;

    // "send" and "back".
    void OnClickOnButton(const std::string& eventName);
    // A ready-made phrase; its button carries the phrase's text component.
    void OnClickOnChatTemplate(engine::Text* templateText);

private:
    void Send(const std::string& text);
    void Close();
};
