/*
 * Builds the Settings screen from the shared frame and four switch rows. SwitchRow makes a row and
 * returns its button and picture, and Build stores these in the SetingsInGame component on the
 * root. That component draws and binds the switches in its Start, so the references must be filled
 * in before then: a button missing at that point gets no handler.
 */
#include "match/ui/SetingsInGameTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ScreenFrame.h"
#include "match/ui/SetingsInGame.h"

using engine::UiBuilder;

namespace {

// The two parts of a row that the component needs: the button that takes the tap and the picture
// that shows the state.
struct Row {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
};

// A labelled row whose switch picture is the button; SetingsInGame binds it when the screen starts.
Row SwitchRow(engine::Node& panel, const std::string& name, const std::string& label, float y) {
    engine::Node& row =
        UiBuilder::Child(panel, name).Size({560, 96}).At({0, y}).Fill(engine::Color::FromHex(0xf1e6fb), 20);
    UiBuilder::Child(row, "Label")
        .Size({360, 96})
        .At({-80, 0})
        .Label(label, 34, ScreenFrame::kInk, engine::TextAlign::Left);
    // The off picture is only a starting value; the component replaces it with the stored state
    // when it starts.
    UiBuilder toggle = UiBuilder::Child(row, "Switch").Size({120, 64}).At({200, 0}).Sprite("Toggles/off");
    auto& button = toggle.GetNode().AddComponent<engine::Button>();
    return {&button, &toggle.GetImage()};
}

void Build(engine::Node& root) {
    auto& settings = root.AddComponent<SetingsInGame>();
    // With nullptr as onClose the frame gives "Close" a Button without a handler, which is fetched
    // next so that the component can bind it to "back".
    engine::Node& panel =
        ScreenFrame::Build(root, InGameScreens::Settings, "Settings", {640, 620}, {0, 0}, "back", nullptr);
    settings.BackButton = panel.Find("Close")->GetComponent<engine::Button>();
    settings.onSprite = "Toggles/on";
    settings.offSprite = "Toggles/off";
    // Row centres go down in steps of 110 (140, 30, -80, -190); with rows 96 high, that leaves 14
    // between neighbours.
    const Row music = SwitchRow(panel, "Music", "Music", 140);
    const Row notification = SwitchRow(panel, "Notification", "Notifications", 30);
    const Row vibration = SwitchRow(panel, "Vibration", "Vibration", -80);
    const Row chat = SwitchRow(panel, "Chat", "Chat", -190);
    settings.musicButton = music.button;
    settings.musicImage = music.image;
    settings.notificationButton = notification.button;
    settings.notification = notification.image;
    settings.vibrationButton = vibration.button;
    settings.vibration = vibration.image;
    settings.gameChatButton = chat.button;
    settings.gameChat = chat.image;
}

}  // namespace

engine::Template SetingsInGameTemplate::Make() { return {"Settings", Build}; }
