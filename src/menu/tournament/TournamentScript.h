#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

// The data-less switch of the tournament levels template: one of its three panels shows at a time,
// the level panel first. Lives as long as its template.
class TournamentScript : public engine::Behaviour {
public:
    // Template references, set by the template.
    engine::Ref<engine::Node> TournamentLevelScreen, TournamentListScreen, TournamentDetailsScreen;

    void Start() override;

    void clickOnLevel(int number);
    void clickOnTournament();
    void OnClickOnButton(const std::string& eventName);

private:
    void Show(const engine::Ref<engine::Node>& panel);
};
