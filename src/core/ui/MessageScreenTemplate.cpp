/*
 * Puts together the node tree of the message pop-up. Make only wraps Build together with the
 * category; Build then adds the screen's ids, the MessageScript and the visible parts to the root
 * it is given. It hands the script pointers to the texts and panels it makes, and the buttons call
 * back into that same script, so the Show methods and the clicks work on one object.
 */
#include "core/ui/MessageScreenTemplate.h"

#include <string>

#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color kShade = engine::Color::FromHex(0x000000, 0.6f);
constexpr engine::Color kInk = engine::Color::FromHex(0x3b2a1a);

engine::Node& Rect(engine::Node& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::RectTransform>().SetSize(size).SetAnchoredPosition(at);
    return node;
}

engine::Text& Label(engine::Node& node, engine::Color color, float size) {
    auto& text = node.AddComponent<engine::Text>();
    text.SetColor(color);
    text.fontSize = size;
    return text;
}

// A rounded button whose child "Text" holds its caption.
engine::Text& PopUpButton(engine::Node& parent, const std::string& name, engine::Vec2 at, const char* sprite,
                          const std::string& event, void (MessageScript::*onClick)(),
                          MessageScript& message) {
    engine::Node& node = Rect(parent, name, {280, 80}, at);
    node.AddComponent<engine::Image>().SetSprite(sprite);
    // The handler holds a Ref and tests it at each click, so an empty one makes the click do
    // nothing. The OnClick methods are declared in MessagePopUpBase; their pointers convert to
    // MessageScript's member pointer type when passed in.
    node.AddComponent<engine::Button>().Bind(
        event, [target = engine::Ref<MessageScript>(&message), onClick](const std::string&) {
            if (target) (target.Get()->*onClick)();
        });
    engine::Node& caption = node.CreateChild("Text");
    // Clear of the rounded ends, so a caption never touches them.
    caption.AddComponent<engine::RectTransform>().Stretch(16, 0, 16, 0);
    auto& text = Label(caption, engine::Color::White(), 34);
    text.bold = true;
    return text;
}

void Build(engine::Node& root, ScreenCategory category) {
    root.SetName("Message");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& screen = root.AddComponent<ScreenScript>();
    // Both ids are set to Message; the category decides which of them GetScreenType returns.
    screen.screenCategory = category;
    screen.mainMenuScreen = MainMenuScreens::Message;
    screen.inGameScreens = InGameScreens::Message;
    auto& message = root.AddComponent<MessageScript>();

    engine::Node& shade = root.CreateChild("Shade");
    shade.AddComponent<engine::RectTransform>().Stretch();
    shade.AddComponent<engine::Image>().SetColor(kShade);

    engine::Node& box = Rect(root, "Box", {640, 480}, {0, 0});
    box.AddComponent<engine::Image>().SetSprite("Panels/popup_plain");

    engine::Node& desc = Rect(box, "Desc", {540, 240}, {0, 70});
    message.descText = &Label(desc, kInk, 36);

    // Measured from the middle of the box, the message spans -50 to 190 in height and this panel
    // -200 to -80, which leaves 30 units between them.
    engine::Node& single = Rect(box, "SingleButtonPopUp", {600, 120}, {0, -140});
    message.singleButtonPopUp = &single;
    message.okButtonText =
        &PopUpButton(single, "Ok", {0, 0}, "Buttons/green", "ok", &MessageScript::OnClickOnOk, message);

    // It takes the same place as the one-button panel and both start out present, so a Show call
    // is needed to hide one of them.
    engine::Node& dual = Rect(box, "DualButtonPopUp", {600, 120}, {0, -140});
    message.dualbuttonPopUp = &dual;
    // With centres at -150 and 150 and a width of 280, the two buttons leave a gap of 20 and stay
    // inside the panel's 600.
    message.yesButtonText =
        &PopUpButton(dual, "Yes", {-150, 0}, "Buttons/green", "yes", &MessageScript::OnClickOnYes, message);
    message.noButtonText =
        &PopUpButton(dual, "No", {150, 0}, "Buttons/red", "no", &MessageScript::OnClickOnNo, message);
}

}  // namespace

engine::Template MessageScreenTemplate::Make(ScreenCategory category) {
    return {"Message", [category](engine::Node& root) { Build(root, category); }};
}
