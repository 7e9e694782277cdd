// The match controller's end of a match: the result screen, stopping the match and leaving the table.
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/results/MatchEndLinks.h"
#include "match/ui/InGameUiManager.h"

void InGameManager::ShowWinning() {
    InGameUiManager* ui = InGameUiManager::instance;
    if (ui && !ui->IsScreenActive(InGameScreens::WinnerScreen)) ui->ShowScreen(InGameScreens::WinnerScreen);
}

void InGameManager::StopGame() {
    isGameEnded = true;
    MatchEndLinks& client = MatchEndLinks::Current();
    if (client.MatchClientAlive()) client.MatchClientResetConnection();
    for (const auto& seat : playersScript)
        if (seat) seat->StopGame();
}

void InGameManager::LoadMainMenu(MainMenuScreens screens) { WaitAndLeaveTable(screens); }

void InGameManager::WaitAndLeaveTable(MainMenuScreens screens) {
    tableLeaver_.Leave(*this, GetMatchDetails().gameMode, screens);
}
