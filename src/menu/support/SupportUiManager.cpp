/*
 * Handles the support form's taps and sends its text to the server. A submit checks the length,
 * puts up the loading screen and sends a Report request; the reply handler takes the loading
 * screen down and then shows exactly one message for a Report reply.
 */
#include "menu/support/SupportUiManager.h"

#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/requests/SubmitFeedBackData.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "menu/MainMenuController.h"
#include "menu/MenuButtonLock.h"

namespace {

MainMenuController* Menu() { return MainMenuController::instance; }

// The length a phone's text field reports: characters beyond the basic plane count twice.
size_t Utf16Length(const std::string& text) {
    // Five emoji from beyond the basic plane give 10 units and so reach the minimum, while five
    // plain letters give 5 and do not.
    size_t units = 0;
    for (char32_t c : engine::DecodeUtf8(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

void SupportUiManager::OnClickOnButton(const std::string& eventName) {
    // A tap that does not get the lock is dropped before its name is looked at.
    if (!MenuButtonLock::Take(MenuButtonLock::WhenLocked::Quiet)) return;
    if (eventName == "back") Menu()->ShowScreen(MainMenuScreens::Settings);
    else if (eventName == "submit") Submit();
}

void SupportUiManager::Submit() {
    const std::string text = inputField ? inputField->GetText() : "";
    if (Utf16Length(text) < kMinimumLength) {
        App().Phone().ShowToast(kTooShort);
        return;
    }
    // Has to come before the loading screen is shown: only the reply handler removes that screen,
    // and without a request there is no reply.
    if (!WebServices::instance) return;
    Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    SubmitFeedBackData body;
    body.userId = GlobalGameManager::instance->GetPlayerPersonalDetails().userId;
    // The form has no title field, so a single blank is sent.
    body.title = " ";
    body.message = text;
    WebServices::instance->SendRequest(
        RequestType::Report, RequestBody(body), true, true,
        [self = engine::Ref<SupportUiManager>(this)](RequestType type, const std::string& reply, bool show,
                                                     const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

void SupportUiManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                             bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    if (!Menu()) return;
    // Done before any of the returns below, so that a failed request does not leave the loading
    // screen up.
    Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (!errorMessage.empty()) return Menu()->ShowMessage(errorMessage, nullptr, "OK");
    const ServerReply reply(serverResponse);
    if (!reply.Readable()) {
        if (!serverResponse.empty()) App().Log().Error("support reply not readable");
        return Menu()->ShowMessage(kNoReply, nullptr, "OK");
    }
    if (requestType != RequestType::Report) return;
    int32_t success = 0;
    // Only the whole number 2 counts as success. With 1, or with the field missing or null, the
    // server's own "message" is shown instead, as empty text if it has none.
    const std::string code = ServerReply::NotNull(&reply.Root(), "success").value_or("");
    if (DecimalText::ParseWhole(code, success) && success == 2) return Menu()->ShowMessage(kThanks, nullptr, "OK");
    Menu()->ShowMessage(ServerReply::NotNull(&reply.Root(), "message").value_or(""), nullptr, "OK");
}
