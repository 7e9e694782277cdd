#pragma once

#include "match/resume/ResumeProbeLinks.h"

// The live bodies of ResumeProbeLinks: each reaches the menu through MainMenuController::instance and
// answers as the fallback while no menu is alive. Installed for the run by the composition root.
class LiveResumeProbeLinks : public ResumeProbeLinks {
public:
    bool MenuAlive() override;
    void MenuUpdateAllTexts() override;
    void MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                         std::function<void()> onClickOnNo, const std::string& yesButtonText,
                         const std::string& noButtonText) override;
    void MenuLoadInGameScene() override;
};
