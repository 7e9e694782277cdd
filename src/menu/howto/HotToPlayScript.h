#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Scrollbar.h"

// The how-to-play pager (menu screen HowToPlay): "Next" and "Pre" move the pager's bar by one page
// (0.125 of its 0..1 range, nine pages) and the bar shows the page at its value; "back" leaves for the
// home screen. Lives with its screen.
class HotToPlayScript : public engine::Behaviour {
public:
    static constexpr float kPageStep = 0.125f;  // exact in binary: eight steps reach 1 exactly

    engine::Ref<engine::Scrollbar> screenBar;
    float nextIncreaseValue = 0.125f;  // not read: the step is kPageStep
    engine::Ref<engine::Node> pages;   // one child per page, in order
    engine::Ref<engine::Node> barHandle;
    float barTravel = 0;  // canvas units the handle moves from value 0 to 1

    void Awake() override;
    void OnClickOnButton(const std::string& eventName);
    int CurrentPage() const;

private:
    void ShowPage(float value);
};
