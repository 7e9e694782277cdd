/*
 * Handles taps on the chat screen. A tap first has to pass the manager's button lock; then the
 * typed line or the tapped phrase goes through InGameLinks as a text message sent under the
 * player's own user id, and the screen closes.
 */
#include "match/ui/ChatManager.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "match/ui/InGameLinks.h"
#include "match/ui/InGameUiManager.h"

namespace {
// Taking a tap also locks the buttons again, so a quick double tap sends one message. With no
// manager alive there is no lock and the tap counts.
bool TakeTap() { return !InGameUiManager::instance || InGameUiManager::instance->TakeLockedTap(); }
}  // namespace

void ChatManager::OnClickOnButton(const std::string& eventName) {
    if (!TakeTap()) return;
    if (eventName == "send") {
        const std::string text = inputField ? inputField->GetText() : std::string();
        // Only an empty line is refused: blanks are what the player chose to send.
        if (text.empty()) {
            // The notice stands in Layer3 and the chat in Layer1, so the chat stays open beneath
            // it.
            if (InGameUiManager::instance)
                InGameUiManager::instance->ShowMessage("Please enter any message to send", nullptr, "OK");
            return;
        }
        Send(text);
    } else if (eventName == "back") {
        Close();
    } else {
        App().Log().Error("UnHandlled Event found in ChatManager = " + eventName);
    }
}

void ChatManager::OnClickOnChatTemplate(engine::Text* templateText) {
    if (!TakeTap()) return;
    if (!templateText) {
        App().Log().Error("chat phrase without its text");
        Close();
        return;
    }
    Send(templateText->GetText());
}

void ChatManager::Send(const std::string& text) {
    auto& links = InGameLinks::Current();
    links.SendMessage(links.OwnUserId(), GameConstant::MESSAGE_IDENTIFIER_TEXT, text);
    Close();
}

void ChatManager::Close() {
    if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(InGameScreens::Chat);
}
