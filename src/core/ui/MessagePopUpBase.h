#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

// The one-button and two-button forms that the message pop-up and the join-request pop-up share. A
// button closes the pop-up's screen first (through the subclass) and then runs its action once, so an
// action may open the next pop-up. It lives as long as its screen.
class MessagePopUpBase : public engine::Behaviour {
public:
    using CallBack = std::function<void()>;  // empty: the button only closes the pop-up

    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> yesButtonText;
    engine::Ref<engine::Text> noButtonText;
    engine::Ref<engine::Text> okButtonText;
    engine::Ref<engine::Node> singleButtonPopUp;
    engine::Ref<engine::Node> dualbuttonPopUp;
    CallBack okButtonCallBackMethod;
    CallBack yesButtonCallBackMethod;
    CallBack noButtonCallBackMethod;
    bool isSinglePopUpShowing = false;

    void ShowSingleButtonPopUp(const std::string& message, CallBack callBack,
                               const std::string& okButtonMessageText);
    void ShowDualButtonPopUp(const std::string& message, CallBack clickYes, CallBack clickNo,
                             const std::string& yesText, const std::string& noText);
    void OnClickOnOk();
    void OnClickOnYes();
    void OnClickOnNo();
    // The back key's choice: OK on the one-button form, No on the two-button form.
    void ExecuteDefaultMethod();

protected:
    // Removes the pop-up's screen through its template's screen manager.
    virtual void CloseScreen() = 0;

private:
    void CloseAndRun(CallBack& action);
};
