#pragma once

#include <string>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class InputField;
}

// The support form (menu screen Support, 8): sends the typed feedback once it has 10 characters or
// more; the text stays in the field whatever the answer. Lives as long as its screen; a reply that
// comes after it is dropped.
class SupportUiManager : public engine::Behaviour {
public:
    static constexpr size_t kMinimumLength = 10;  // UTF-16 units, blanks included
    static constexpr const char* kTooShort = "written text should be at lease 10 characters long";
    static constexpr const char* kThanks = "Thank you for submiting your feedback.";
    static constexpr const char* kNoReply = "Server response not found.";

    engine::Ref<engine::InputField> inputField;

    void OnClickOnButton(const std::string& eventName);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void Submit();
};
