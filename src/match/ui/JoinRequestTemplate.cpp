/*
 * Builds the join-request pop-up as a node tree: a shade, a box with a title and a text, and two
 * button panels. Build adds the Join_request_msg component to the root first, then hands it
 * references to the text, the panels and the button captions as it creates them. The description
 * and the captions start empty, and both panels are left as created, so the texts and the choice
 * of panel come later through those references.
 */
#include "match/ui/JoinRequestTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/Join_request_msg.h"
#include "match/ui/ScreenFrame.h"

using engine::UiBuilder;

namespace {

using Click = void (Join_request_msg::*)();

// A raised button whose child "Text" holds its caption.
engine::Text& PopUpButton(engine::Node& parent, const std::string& name, engine::Vec2 at, const char* sprite,
                          const std::string& event, Click onClick, Join_request_msg& popUp) {
    UiBuilder button = UiBuilder::Child(parent, name).Size({240, 80}).At(at).Sprite(sprite);
    // The handler holds a Ref to the pop-up and tests it on each click, so nothing is called once
    // the Ref is empty. The member pointer lets one helper serve OK, Yes and No.
    button.OnClick(event, [target = engine::Ref<Join_request_msg>(&popUp), onClick](const std::string&) {
        if (target) (target.Get()->*onClick)();
    });
    return UiBuilder::Child(button, "Text")
        .Stretch()
        .Label("", 34, engine::Color::White(), engine::TextAlign::Center, true)
        .GetText();
}

void Build(engine::Node& root) {
    auto& popUp = root.AddComponent<Join_request_msg>();
    ScreenFrame::MakeScreen(root, InGameScreens::JoinRequest_msg);
    UiBuilder::Child(root, "Shade").Stretch().Fill(ScreenFrame::kShade);
    engine::Node& box = UiBuilder::Child(root, "Box").Size({640, 460}).Sprite("Panels/popup");
    UiBuilder::Child(box, "Title")
        .Anchor({0.5f, 1})
        .Size({600, 96})
        .Label("Join request", 38, engine::Color::White(), engine::TextAlign::Center, true);
    popUp.descText = &UiBuilder::Child(box, "Desc")
                          .Size({560, 180})
                          .At({0, 20})
                          .Label("", 34, ScreenFrame::kInk)
                          .GetText();

    engine::Node& single = UiBuilder::Child(box, "SingleButtonPopUp").Size({600, 100}).At({0, -150});
    popUp.singleButtonPopUp = &single;
    popUp.okButtonText =
        &PopUpButton(single, "Ok", {0, 0}, "Buttons/green", "ok", &Join_request_msg::OnClickOnOk, popUp);

    // Same size and position as the single-button panel: the two would cover each other if both
    // were active.
    engine::Node& dual = UiBuilder::Child(box, "DualButtonPopUp").Size({600, 100}).At({0, -150});
    popUp.dualbuttonPopUp = &dual;
    // Centres 280 apart less a button width of 240 leave a gap of 40 between Yes and No.
    popUp.yesButtonText =
        &PopUpButton(dual, "Yes", {-140, 0}, "Buttons/green", "yes", &Join_request_msg::OnClickOnYes, popUp);
    popUp.noButtonText =
        &PopUpButton(dual, "No", {140, 0}, "Buttons/red", "no", &Join_request_msg::OnClickOnNo, popUp);
}

}  // namespace

engine::Template JoinRequestTemplate::Make() { return {"JoinRequest_msg", Build}; }
