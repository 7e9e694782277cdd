/*
 * Records what the code under test asks of its managers and keeps one real pop-up layer that those
 * calls fill and empty. Tests read the recorded strings for order and the layer for the state left
 * behind. Wait and PressBack run whole frames, which is how locks, clips and key presses move on.
 */
#include "CoreUiFixture.h"

#include "core/ui/MessageScreenTemplate.h"
#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace coreuitest {

// A closed screen can stay among the children until the frame ends, so nodes marked for
// destruction are not counted.
size_t FakeLinks::PopUps() const {
    size_t n = 0;
    for (const auto& child : layer_.Children()) n += child->IsMarkedForDestroy() ? 0 : 1;
    return n;
}

MainMenuScreens FakeLinks::MenuGetDestroyableScreen() {
    return PopUps() ? MainMenuScreens::Message : menuScreen;
}

void FakeLinks::MenuShowScreen(MainMenuScreens screen) {
    calls.push_back("ShowScreen " + std::string(NameOf(screen)));
}

void FakeLinks::MenuDestroyScreen(MainMenuScreens screen) {
    calls.push_back("DestroyScreen " + std::string(NameOf(screen)));
    ClearLayer();
}

void FakeLinks::MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                                std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                const std::string& noButtonText) {
    calls.push_back("ShowMessage " + message);
    engine::Node& screen =
        app_.GetScene().Instantiate(MessageScreenTemplate::Make(ScreenCategory::MainMenu), &layer_);
    screen.GetComponent<ScreenScript>()->ToggleScreen(true);
    screen.GetComponent<MessageScript>()->ShowDualButtonPopUp(
        message, std::move(onClickOnYes), std::move(onClickOnNo), yesButtonText, noButtonText);
}

InGameScreens FakeLinks::InGameGetDestroyableScreen() {
    return PopUps() ? InGameScreens::Message : inGameScreen;
}

void FakeLinks::InGameDestroyOldScreen(InGameScreens screen) {
    calls.push_back("DestroyOldScreen " + std::string(NameOf(screen)));
    // Unlike MenuDestroyScreen, which empties the layer whatever screen is named, this leaves
    // pop-ups alone unless the name is Message: closing Gift only records the call.
    if (screen == InGameScreens::Message) ClearLayer();
}

void FakeLinks::InGameManagerLoadMainMenu(MainMenuScreens screen) {
    calls.push_back("LoadMainMenu " + std::string(NameOf(screen)));
}

// The result tells the caller whether the handler was there, so it can choose a fallback; a
// handler that is gone leaves no entry in calls.
bool FakeLinks::Handler(const std::string& call) {
    if (handlerAlive) calls.push_back(call);
    return handlerAlive;
}

void FakeLinks::ClearLayer() {
    for (const auto& child : layer_.Children())
        if (auto* screen = child->GetComponent<ScreenScript>()) screen->ToggleScreen(false);
}

namespace {
engine::Node& MakeCanvas(engine::Application& app) {
    engine::Node& root = app.GetScene().CreateRoot("Canvas");
    engine::Canvas::AddTo(root);
    return root;
}
engine::Node& MakeLayer(engine::Node& canvas) {
    engine::Node& layer = canvas.CreateChild("Layer3");
    layer.AddComponent<engine::RectTransform>().Stretch();
    return layer;
}
}  // namespace

CoreUiTest::CoreUiTest()
    : app(engine::ApplicationOptions{}, engine::Settings{}),
      canvas(MakeCanvas(app)),
      layer(MakeLayer(canvas)) {}

void CoreUiTest::Wait(double seconds) {
    // Summed frame times can end a hair short of the target, such as 0.4999999999 for 0.5; the
    // 1e-9 below keeps that from costing one more frame.
    const double until = app.Time().Time() + seconds;
    while (app.Time().Time() + 1e-9 < until) app.RunFrame();
}

void CoreUiTest::PressBack() {
    app.GetInput().QueueKeyDown("back");
    app.RunFrame();
    // Left queued for the next frame that runs, so the release is not seen in the same frame as
    // the press.
    app.GetInput().QueueKeyUp("back");
}

}  // namespace coreuitest
