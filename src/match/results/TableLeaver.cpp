#include "match/results/TableLeaver.h"

#include "core/ManagerLinks.h"
#include "core/state/GlobalGameManager.h"
#include "engine/scene/Behaviour.h"
#include "match/ai/AIManager.h"
#include "match/results/MatchEndLinks.h"
#include "match/ui/InGameUiManager.h"

void TableLeaver::Leave(engine::Behaviour& owner, GameMode mode, MainMenuScreens screens) {
    if (isLeaving_) return;
    isLeaving_ = true;
    owner.StartCoroutine(WaitAndLeaveTable(mode, screens));
}

engine::Task TableLeaver::WaitAndLeaveTable(GameMode mode, MainMenuScreens screens) {
    if (InGameUiManager::instance) InGameUiManager::instance->ShowScreen(InGameScreens::LoadingScreen);
    // The stored record keeps the old table until it is stored next.
    if (GlobalGameManager::instance) GlobalGameManager::instance->GetMatchDetails().tableId.clear();
    // A resumed table is over once left: the next online match joins afresh.
    GlobalGameManager::isPreviousMatchTableFound = false;

    MatchEndLinks& client = MatchEndLinks::Current();
    if (mode != GameMode::OFFLINE && mode != GameMode::LOCAL_PLAYER && client.MatchClientAlive()) {
        client.MatchClientLeaveTable();
        co_await engine::WaitForSeconds{kServerLeaveSeconds};
        // The queue sends five messages a second and the reset empties it: with enough messages ahead
        // the goodbye would never leave, and the server would keep the player seated.
        client.MatchClientSendQueuedLeaveTable();
        client.MatchClientResetConnection();
    }
    if (AIManager::instance) AIManager::instance->WriteActionParametrs();

    co_await engine::EndOfFrame{};
    GlobalGameManager* state = GlobalGameManager::instance;
    if (!state) co_return;
    state->IsLoadLudo = true;
    state->LoadScene(GameScenes::MainMenu, [screens] { ManagerLinks::Current().MenuShowScreen(screens); });
}
