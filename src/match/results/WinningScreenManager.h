#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

// The result screen with one panel per kind of match: practice and pass-and-play (the finishers by
// name), online and private rooms (own picture, amount won or lost, the mode's wins and losses) and
// tournaments (the round's message and the tournament's wins and losses). When it is created it ends
// the match and counts the result; it lives with its WinnerScreen until the table is left.
class WinningScreenManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Node>> playersRecord;  // practice rows, in finishing order
    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Node> onlineModeScreen;
    engine::Ref<engine::Node> offlineModeScreen;
    engine::Ref<engine::Node> tournamentModeScreen;

    // Fills the screen as it is created, so its first frame shows the result.
    void Awake() override;
    void OnClickOnButton(const std::string& eventName);

private:
    void Fill();
    void ShowPanel(const engine::Node* panel);
    void SetTexts(const std::string& message, const std::string& heading);
    void FillPracticeRows(const std::vector<std::string>& winners);
};
