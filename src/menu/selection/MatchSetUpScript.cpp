/*
 * Implements the choices common to the match set-up screens and the steps that lead from them to
 * the match. The pickers change the visible ticks and write straight into the MatchDetails record
 * behind matchDetails, which the concrete screen must set before a picker runs. StoreAndStartMatch
 * then passes that record to GlobalGameManager and loads the game. RequestRooms works the other
 * way: it sends the request and returns, and the reply arrives in the subclass's
 * OnServerResponseFound.
 */
#include "menu/selection/MatchSetUpScript.h"

#include "core/net/WebServices.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"

namespace {

GlobalGameManager& Game() { return *GlobalGameManager::instance; }

}  // namespace

void MatchSetUpScript::PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

void MatchSetUpScript::ShowTick(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->GetNode().SetActive(on);
}

void MatchSetUpScript::SetChildActive(engine::Node* parent, const char* name, bool active) {
    if (engine::Node* child = parent ? parent->Find(name) : nullptr) child->SetActive(active);
}

void MatchSetUpScript::OnSelectColor(int colorIndex) {
    PlayClick();
    // Guards the cast to BoardColors below as well as the lists. A bad index gives the click sound
    // and leaves the earlier choice in place.
    if (colorIndex < 0 || colorIndex >= kBoardColorsCount) return;
    ClearColours();
    if (InRange(colorCheckMark, colorIndex)) ShowTick(colorCheckMark[colorIndex], true);
    if (InRange(ColorCheck, colorIndex) && ColorCheck[colorIndex])
        ColorCheck[colorIndex]->SetColor(SelectedTextColor);
    matchDetails->userChoosenColor = static_cast<BoardColors>(colorIndex);
}

void MatchSetUpScript::OnSelectPlayer(int playerCount) {
    PlayClick();
    // Checked before anything is changed, so an unknown index leaves the old choice standing.
    if (!InRange(playerCheckMark, playerCount)) return;
    // The button taken earlier was disabled, so all are enabled before the new one is disabled;
    // otherwise a count once chosen could not be chosen again.
    for (const auto& button : playerCheckMark)
        if (button) button->SetInteractable(true);
    for (const auto& tick : PlayerTicks) ShowTick(tick, false);
    if (InRange(PlayerTicks, playerCount)) ShowTick(PlayerTicks[playerCount], true);
    if (playerCheckMark[playerCount]) playerCheckMark[playerCount]->SetInteractable(false);
    // The parameter is a button index in spite of its name: index 0 gives 2 players, index 2 gives
    // 4.
    matchDetails->numberOfPlayers = playerCount + 2;
}

void MatchSetUpScript::ShowTokenPreview() {
    GlobalGameManager& game = Game();
    // With nothing stored, 0 selects tokenType1. Values other than 0, 1 and 2 end at tokenType4,
    // so a stored 7 still gives a set.
    switch (App().Prefs().GetInt("tokennumber", 0)) {
        case 0: selectedTokenSprite = game.tokenType1; break;
        case 1: selectedTokenSprite = game.tokenType2; break;
        case 2: selectedTokenSprite = game.tokenType3; break;
        default: selectedTokenSprite = game.tokenType4;
    }
    // Stops at the shorter list, so a set with fewer sprites leaves the remaining images as they
    // were.
    for (size_t i = 0; i < tokensSprite.size() && i < selectedTokenSprite.size(); ++i)
        if (tokensSprite[i]) tokensSprite[i]->SetSprite(selectedTokenSprite[i]);
}

void MatchSetUpScript::ClearColours() {
    for (const auto& tick : colorCheckMark) ShowTick(tick, false);
    for (const auto& label : ColorCheck)
        if (label) label->SetColor(engine::Color::White());
}

// Reaches the same choice as OnSelectPlayer(0) but without the click sound, since no one has
// pressed anything.
void MatchSetUpScript::PreselectTwoPlayers() {
    for (const auto& tick : PlayerTicks) ShowTick(tick, false);
    if (!playerCheckMark.empty() && playerCheckMark[0]) playerCheckMark[0]->SetInteractable(false);
    matchDetails->numberOfPlayers = 2;
    if (!PlayerTicks.empty()) ShowTick(PlayerTicks[0], true);
}

void MatchSetUpScript::ChooseFirstColour() {
    if (!colorCheckMark.empty()) ShowTick(colorCheckMark[0], true);
    // The tick at index 0 and BLUE are set separately here, while OnSelectColor casts the index,
    // so BLUE has to stay the first colour.
    matchDetails->userChoosenColor = BoardColors::BLUE;
}

void MatchSetUpScript::RequestRooms(const std::string& body) {
    if (MainMenuController::instance)
        MainMenuController::instance->ShowScreen(MainMenuScreens::LoadingScreen);
    if (!WebServices::instance) return;
    // The handler holds a Ref and tests it, because the screen may be destroyed while the request
    // is under way.
    WebServices::instance->SendRequest(
        RequestType::GetRoomDetails, body, true, true,
        [self = engine::Ref<MatchSetUpScript>(this)](RequestType type, const std::string& reply, bool show,
                                                     const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

void MatchSetUpScript::StoreAndStartMatch() {
    // Must come before the load, so that the match finds the finished record.
    Game().SetMatchDetails(*matchDetails);
    if (MainMenuController::instance) MainMenuController::instance->LoadInGameScene();
}

void MatchSetUpScript::JoinFriendsRoom() {
    // Written before the hand-off, which would otherwise pass on a creator flag left from an
    // earlier choice.
    matchDetails->isRoomCreator = false;
    StoreAndStartMatch();
}
