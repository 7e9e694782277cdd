/*
 * Builds the SpinWheel screen as a tree of nodes and wires two components on its root to it.
 * FortuneWheelScript receives the taps and holds the wheel, its prize labels and both panels;
 * SetTimerForSpinWheel holds the two countdown texts. Make adds both components first, links them
 * to each other and passes them to the panel builders, which fill in their fields while creating
 * the nodes. The prize panel starts hidden, and the labels whose text changes start empty.
 */
#include "menu/spin/SpinWheelTemplate.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menu/spin/FortuneWheelScript.h"
#include "menu/spin/SetTimerForSpinWheel.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kPanel = Color::FromHex(0x1b0940, 0.62f);
constexpr Color kGold = Color::FromHex(0xffd54f);
constexpr Color kSoft = Color::FromHex(0xe6dcff);
constexpr float kWheelSize = 560;
constexpr float kLabelRadius = 180;  // from the wheel's centre to a label's centre

// Ties a button to the script through a handle, so a tap that comes after the script is gone does
// nothing. The event name reaches OnClickOnButton unchanged, so it has to be a name the script
// knows.
UiBuilder& Bind(UiBuilder& button, const std::string& event, FortuneWheelScript& script) {
    return button.OnClick(event, [self = engine::Ref<FortuneWheelScript>(&script)](const std::string& name) {
        if (self) self->OnClickOnButton(name);
    });
}

void BuildWheel(engine::Node& panel, FortuneWheelScript& script) {
    auto wheel =
        UiBuilder::Child(panel, "Wheel").Size({kWheelSize, kWheelSize}).At({0, 70}).Sprite("Spin/wheel");
    script.wheel = &wheel.GetNode();
    for (int i = 0; i < FortuneWheelScript::TOTAL_COLUMNS_IN_WHEEL; ++i) {
        // Labels are spaced evenly, starting at the top and running counter-clockwise, with y
        // pointing up. With twelve of them the step is 30 degrees: label 0 sits at (0, 180), label
        // 3 at (-180, 0) and label 6 at (0, -180). The index in allPrize is therefore also the
        // position on the wheel.
        const double angle = i * 2 * std::numbers::pi / FortuneWheelScript::TOTAL_COLUMNS_IN_WHEEL;
        const engine::Vec2 at{static_cast<float>(-kLabelRadius * std::sin(angle)),
                              static_cast<float>(kLabelRadius * std::cos(angle))};
        script.allPrize[i] = &UiBuilder::Child(wheel, "Prize" + std::to_string(i))
                                  .Size({90, 48})
                                  .At(at)
                                  .Label("", 34, Color::White(), TextAlign::Center, true)
                                  .GetText();
    }
    // A child of the panel, not of the wheel, so turning the wheel's node carries the labels round
    // and leaves the pointer still. Its centre is at 70 + 280 - 20 = 330, just inside the rim's
    // top at 350; moving the wheel from y 70 means changing the 70 here too.
    UiBuilder::Child(panel, "Pointer")
        .Size({72, 96})
        .At({0, 70 + kWheelSize / 2 - 20})
        .Sprite("Spin/pointer");
}

void BuildWheelPanel(engine::Node& root, FortuneWheelScript& script, SetTimerForSpinWheel& countdown) {
    auto panel = UiBuilder::Child(root, "SpinWheelPanel").Stretch();
    script.spinWheel = &panel.GetNode();
    UiBuilder::Child(panel, "Title")
        .Size({600, 90})
        .At({0, 520})
        .Label("Spin & Win", 64, kGold, TextAlign::Center, true);
    auto close = UiBuilder::Child(panel, "Close").Size({84, 84}).At({300, 560}).Sprite("Buttons/close");
    Bind(close, "close", script);
    BuildWheel(panel, script);
    countdown.timerText = &UiBuilder::Child(panel, "Timer")
                               .Size({640, 50})
                               .At({0, -270})
                               .Label("", 32, Color::White(), TextAlign::Center, true)
                               .GetText();
    auto spin = UiBuilder::Child(panel, "Spin")
                    .Size({300, 100})
                    .At({0, -390})
                    .Sprite("Buttons/green")
                    .Label("SPIN", 44, Color::White(), TextAlign::Center, true);
    Bind(spin, "spin", script);
}

void BuildPrizePanel(engine::Node& root, FortuneWheelScript& script, SetTimerForSpinWheel& countdown) {
    // Inactive from the start; the script gets the node as message, which is its way to show the
    // result.
    auto panel = UiBuilder::Child(root, "Message").Stretch().Active(false);
    script.message = &panel.GetNode();
    auto popup = UiBuilder::Child(panel, "popup").Size({620, 660}).At({0, 40}).Fill(kPanel, 32);
    UiBuilder::Child(popup, "Header")
        .Size({560, 70})
        .At({0, 260})
        .Label("Daily Spin", 48, kGold, TextAlign::Center, true);
    auto pnl =
        UiBuilder::Child(popup, "pnl").Size({300, 220}).At({0, 90}).Fill(Color::White().WithAlpha(0.08f), 24);
    auto coin = UiBuilder::Child(pnl, "coin").Size({120, 120}).At({0, 30}).Sprite("Icons/coin");
    // The amount here and the result line under popup are both named "Text" and neither is stored
    // in a component, so code that writes them has to find them through the tree below message.
    // Renaming or moving these nodes breaks such a lookup.
    UiBuilder::Child(coin, "Text")
        .Size({200, 60})
        .At({0, -100})
        .Label("", 44, kGold, TextAlign::Center, true);
    UiBuilder::Child(popup, "Text")
        .Size({580, 60})
        .At({0, -80})
        .Label("", 40, Color::White(), TextAlign::Center, true);
    countdown.timerText2 =
        &UiBuilder::Child(popup, "Timer2").Size({560, 44}).At({0, -150}).Label("", 28, kSoft).GetText();
    auto ok = UiBuilder::Child(popup, "Ok")
                  .Size({260, 90})
                  .At({0, -250})
                  .Sprite("Buttons/orange")
                  .Label("OK", 40, Color::White(), TextAlign::Center, true);
    Bind(ok, "ok", script);
}

}  // namespace

engine::Template SpinWheelTemplate::Make() {
    return {"SpinWheel", [](engine::Node& root) {
                root.SetName("SpinWheel");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::SpinWheel;
                auto& countdown = root.AddComponent<SetTimerForSpinWheel>();
                auto& script = root.AddComponent<FortuneWheelScript>();
                // Each component points at the other; both live on the root, so they share its
                // lifetime.
                countdown.wheel = &script;
                script.countdown = &countdown;
                // Built before the panels so that it lies beneath them.
                MenuBackdrop::Build(root);
                BuildWheelPanel(root, script, countdown);
                BuildPrizePanel(root, script, countdown);
                script.bg_music = &root.CreateChild("WheelSound").AddComponent<engine::AudioSource>();
            }};
}
