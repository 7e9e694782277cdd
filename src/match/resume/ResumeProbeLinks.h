#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"

// The calls the resume probe makes into the main menu's screen manager. The bodies here are the
// fallback, as if no menu were alive: they do nothing and MenuAlive answers false. The live bodies are
// the composition root's subclass, installed at start; tests put a stand-in in place with Scoped.
class ResumeProbeLinks : public LinkSlot<ResumeProbeLinks> {
public:
    virtual ~ResumeProbeLinks() = default;

    // MainMenuController
    virtual bool MenuAlive() { return false; }
    virtual void MenuUpdateAllTexts() {}
    virtual void MenuShowMessage(const std::string& /*message*/, std::function<void()> /*onClickOnYes*/,
                                 std::function<void()> /*onClickOnNo*/, const std::string& /*yesButtonText*/,
                                 const std::string& /*noButtonText*/) {}
    // Swaps to the in-game template at the end of the frame, behind the loading screen.
    virtual void MenuLoadInGameScene() {}
};
