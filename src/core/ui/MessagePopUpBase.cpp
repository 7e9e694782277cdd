/*
 * Switches a pop-up between its one-button and two-button forms and runs the action of the button
 * that is pressed. A Show call swaps the panels, stores the actions and sets the texts; the three
 * click handlers then go through CloseAndRun with their own stored action. isSinglePopUpShowing
 * keeps the form shown last, which is how the back key finds its button.
 */
#include "core/ui/MessagePopUpBase.h"

#include <utility>

#include "core/sound/SoundManager.h"

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetShown(const engine::Ref<engine::Node>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
}  // namespace

void MessagePopUpBase::ShowSingleButtonPopUp(const std::string& message, CallBack callBack,
                                             const std::string& okButtonMessageText) {
    SetShown(singleButtonPopUp, true);
    SetShown(dualbuttonPopUp, false);
    okButtonCallBackMethod = std::move(callBack);
    isSinglePopUpShowing = true;
    SetText(descText, message);
    SetText(okButtonText, okButtonMessageText);
}

void MessagePopUpBase::ShowDualButtonPopUp(const std::string& message, CallBack clickYes, CallBack clickNo,
                                           const std::string& yesText, const std::string& noText) {
    SetShown(dualbuttonPopUp, true);
    SetShown(singleButtonPopUp, false);
    yesButtonCallBackMethod = std::move(clickYes);
    noButtonCallBackMethod = std::move(clickNo);
    isSinglePopUpShowing = false;
    SetText(descText, message);
    SetText(yesButtonText, yesText);
    SetText(noButtonText, noText);
}

void MessagePopUpBase::OnClickOnOk() { CloseAndRun(okButtonCallBackMethod); }
void MessagePopUpBase::OnClickOnYes() { CloseAndRun(yesButtonCallBackMethod); }
void MessagePopUpBase::OnClickOnNo() { CloseAndRun(noButtonCallBackMethod); }

void MessagePopUpBase::ExecuteDefaultMethod() {
    if (isSinglePopUpShowing) OnClickOnOk();
    else OnClickOnNo();
}

void MessagePopUpBase::CloseAndRun(CallBack& action) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    // The action is a member of this object and is still read after this call, so CloseScreen must
    // leave the object alive until the function returns, as a destroy at the end of the frame
    // does.
    CloseScreen();
    // Taken out before the call: the action runs once even if it taps this pop-up again.
    CallBack run = std::exchange(action, nullptr);
    if (run) run();
}
