// The seat's side of an online match: another player's roll and move, replayed as the server sent
// them, and the local seat's chat and gift buttons.
#include "match/board/DiceScript.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/ui/InGameUiManager.h"

void PlayerScript::OnDiceRollEventFound(DiceNumber diceNumber) {
    if (dice) dice->OnClickOnDice(true, true, diceNumber);
}

void PlayerScript::OnTokenMoveEventFound(int tokenId, DiceNumber diceNumber) {
    diceResult = diceNumber;
    if (tokenId < 0 || tokenId >= static_cast<int>(tokens.size()) || !tokens[tokenId]) return;
    tokens[tokenId]->OnClickOnToken(true);
}

void PlayerScript::OnClickOnGift() {
    InGameManager::targetPlayerForGift = this;
    if (InGameUiManager::instance) InGameUiManager::instance->ShowScreen(InGameScreens::Gift);
}

void PlayerScript::OnClickOnChat() {
    if (InGameUiManager::instance) InGameUiManager::instance->ShowScreen(InGameScreens::Chat);
}
