/*
 * Lays out the feedback form and connects it to a SupportUiManager on the root. The component is
 * added first because both buttons bind to it, and it is given the input field so that it can read
 * the text on submit.
 */
#include "menu/support/SupportScreenTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"
#include "menu/support/SupportUiManager.h"
#include "menu/templates/MenuButton.h"
#include "menu/templates/MenuScreenFrame.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr int kMessageLimit = 500;  // characters

}  // namespace

engine::Template SupportScreenTemplate::Make() {
    return {"Support", [](engine::Node& root) {
                auto& support = root.AddComponent<SupportUiManager>();
                auto back = MenuScreenFrame::Build(root, MainMenuScreens::Support, "Support");
                // The names "back" and "submit" are what SupportUiManager::OnClickOnButton
                // compares with; a button bound under another name would do nothing.
                MenuButton::Bind(back, "back", support);
                auto card = MenuScreenFrame::Card(root, {660, 760}, 80);
                // The caption hangs from the card's top edge, the submit button stands on its
                // bottom edge and the message box is placed from the centre. On the 760 high card
                // the caption spans y 345 to 235, the box 180 to -220 and the button -252 to -348,
                // so a change of the card's height shifts the gaps.
                UiBuilder::Child(card, "Caption")
                    .Size({580, 110})
                    .Anchors({0.5f, 1}, {0.5f, 1})
                    .At({0, -90})
                    .Label("Tell us what went wrong or what you would like. We read every message.", 30, kInk,
                           TextAlign::Center, true);
                        // A plain panel: the pill-shaped field picture would stretch at this height.
                auto box = UiBuilder::Child(card, "Message").Size({580, 400}).At({0, -20}).Fill(
                    Color::FromHex(0xece6f6), 24);
                auto& field = box.GetNode().AddComponent<engine::InputField>();
                field.placeholder = "Write your message (at least 10 characters)";
                field.characterLimit = kMessageLimit;
                field.fontSize = 28;
                support.inputField = &field;
                auto submit = UiBuilder::Child(card, "Submit")
                                  .Size({300, 96})
                                  .Anchors({0.5f, 0}, {0.5f, 0})
                                  .At({0, 80})
                                  .Sprite("Buttons/green");
                UiBuilder::Child(submit, "Text")
                    .Stretch(0, 8, 0, 0)
                    .Label("Submit", 34, Color::White(), TextAlign::Center, true);
                MenuButton::Bind(submit, "submit", support);
            }};
}
