/*
 * Builds the chat screen as a node tree and wires its buttons to the ChatManager on the screen's
 * root. Phrase buttons hand over their own text component, while "send" and "back" go through the
 * shared event handler and the typed line is read from the field linked to the manager.
 */
#include "match/ui/ChatScreenTemplate.h"

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ChatManager.h"
#include "match/ui/ScreenFrame.h"

using engine::UiBuilder;

namespace {

constexpr std::array<const char*, 8> kPhrases{
    "Well played!", "Good luck!",     "Hurry up!",  "Nice move!",
    "Oops!",        "Bahut badhiya!", "Thank you!", "Let's play again!",
};
constexpr int kMessageCharacters = 60;

void Build(engine::Node& root) {
    auto& chat = root.AddComponent<ChatManager>();
    // The handler holds a Ref and tests it on each tap, so a tap that comes after the manager is
    // gone does nothing.
    auto onButton = [target = engine::Ref<ChatManager>(&chat)](const std::string& event) {
        if (target) target->OnClickOnButton(event);
    };
    engine::Node& panel =
        ScreenFrame::Build(root, InGameScreens::Chat, "Chat", {680, 700}, {0, -250}, "back", onButton);

    engine::Node& phrases = UiBuilder::Child(panel, "Phrases").Size({640, 400}).At({0, 50});
    for (size_t i = 0; i < kPhrases.size(); ++i) {
        // Two columns, filled row by row. Phrase index 5 is odd, so x is 160, and 5 / 2 is 2 in
        // whole numbers, so y is 150 - 200 = -50.
        const float x = i % 2 == 0 ? -160.f : 160.f;
        const float y = 150.f - 100.f * static_cast<float>(i / 2);
        UiBuilder phrase = UiBuilder::Child(phrases, "Phrase" + std::to_string(i + 1))
                               .Size({300, 84})
                               .At({x, y})
                               .Sprite("Buttons/blue");
        engine::Text& text = UiBuilder::Child(phrase, "Text").Stretch().Label(kPhrases[i], 30).GetText();
        phrase.OnClick("phrase" + std::to_string(i + 1),
                       [target = engine::Ref<ChatManager>(&chat),
                        line = engine::Ref<engine::Text>(&text)](const std::string&) {
                           if (target) target->OnClickOnChatTemplate(line.Get());
                       });
    }

    UiBuilder input =
        UiBuilder::Child(panel, "Input").Size({440, 96}).At({-100, -260}).Sprite("Panels/input_field");
    auto& field = input.GetNode().AddComponent<engine::InputField>();
    field.characterLimit = kMessageCharacters;
    field.placeholder = "Type a message";
    field.fontSize = 30;
    // The manager reads the typed line through this link; without it "send" would see an empty
    // text and only show the notice.
    chat.inputField = &field;
    UiBuilder send = UiBuilder::Child(panel, "Send").Size({180, 96}).At({225, -260}).Sprite("Buttons/green");
    UiBuilder::Child(send, "Text")
        .Stretch()
        .Label("Send", 34, engine::Color::White(), engine::TextAlign::Center, true);
    send.OnClick("send", onButton);
}

}  // namespace

engine::Template ChatScreenTemplate::Make() { return {"Chat", Build}; }
