/*
 * Fills the ranked result screen once, when it awakes, and counts the match. Awake passes Fill to
 * ResultScreen::Open, which runs it before the board is stopped. Fill shows either a message for a
 * tournament round or the rows, finishers first and the other players after them, and counts the
 * result in both cases. Names and pictures come from the board's seats, so a player without a seat
 * gets no row.
 */
#include "match/results/WinnerScreenManager.h"

#include <algorithm>

#include "core/state/GlobalGameManager.h"
#include "engine/ui/Image.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/results/ResultAnalytics.h"
#include "match/results/ResultChildren.h"
#include "match/results/ResultScreen.h"

namespace Morvane {

namespace {
constexpr const char* kPhoto = "Profile/Mask/Photo";

// The local player's shared picture wins over the seat's own. With neither, the empty result makes
// SetPhoto keep the default avatar.
engine::SpriteRef PhotoOf(const PlayerScript& seat, const std::string& localUserId) {
    if (seat.playerDetails.userId == localUserId) return GlobalGameManager::userProfileSprite;
    if (seat.playerDetails.profileImage) return engine::SpriteRef(seat.playerDetails.profileImage);
    return {};
}
}  // namespace

void WinnerScreenManager::Awake() {
    // Open calls the function before it returns, so the captured pointer is not kept beyond this
    // call.
    ResultScreen::Open([this] { Fill(); });
}

void WinnerScreenManager::OnClickOnButton(const std::string& eventName) {
    ResultScreen::OnClickOnButton(eventName);
}

void WinnerScreenManager::ShowList(bool show) {
    if (scrollView) scrollView->SetActive(show);
    if (MessageToShow) MessageToShow->GetNode().SetActive(!show);
}

void WinnerScreenManager::Fill() {
    const auto outcome = ResultScreen::Read();
    // Without the application state nothing is shown, counted or logged, yet Open still stops the
    // board.
    if (!outcome) return;
    const MatchDetails& match = outcome->match;
    if (match.gameMode == GameMode::TOURNAMENT) {
        ShowList(false);
        if (MessageToShow)
            MessageToShow->SetText(outcome->won
                                       ? "You won this round. Go ahead in same contest and check status."
                                       : "You lost this round. Better luck in next tournament.");
        ResultScreen::CountResult(*outcome);
        return;
    }
    ShowList(true);
    // A missing board leaves the list without rows, but the count and the log below still run.
    SpawnRows(match, outcome->localUserId);
    ResultScreen::CountResult(*outcome);
    ResultAnalytics::Log(App(), ResultAnalytics::Screen::RankedList, match.gameMode, outcome->won);
}

void WinnerScreenManager::SpawnRows(const MatchDetails& match, const std::string& localUserId) {
    const InGameManager* board = InGameManager::instance;
    if (!board) return;
    // An absent list is treated as an empty one: every seated player then gets a loser row.
    const std::vector<std::string> winners = match.winnersList.value_or(std::vector<std::string>{});
    // The place is the index among the finishers, not the row number. If the first finisher has no
    // seat, the second still gets place 1 and the second badge.
    for (size_t place = 0; place < winners.size(); ++place)
        if (const PlayerScript* seat = board->GetPlayerObject(winners[place]))
            SpawnWinnerRow(*seat, place, match, localUserId);
    if (!match.playerDetails) return;
    for (const PlayerDetails& player : *match.playerDetails) {
        // Keeps finishers from appearing twice. With players a, b, c, d and finishers c, a the
        // rows run c, a, b, d.
        if (std::find(winners.begin(), winners.end(), player.userId) != winners.end()) continue;
        if (const PlayerScript* seat = board->GetPlayerObject(player.userId))
            SpawnLoserRow(*seat, localUserId);
    }
}

void WinnerScreenManager::SpawnWinnerRow(const PlayerScript& seat, size_t place, const MatchDetails& match,
                                         const std::string& localUserId) {
    engine::Node* row = SpawnElement();
    if (!row) return;
    ResultChildren::SetText(row, "Name", seat.playerDetails.userName);
    if (place < rankSprites.size()) ResultChildren::SetSprite(row, "Crwon/Image", rankSprites[place]);
    auto* background = row->GetComponent<engine::Image>();
    // Only the first finisher's row shows the amount won; later places hide the amount and its
    // rupee sign.
    if (place == 0) {
        if (background) background->SetSprite(winner_profilebg_orange);
        ResultChildren::SetText(row, "Coins", match.winnigAmount);
        ResultChildren::SetPhoto(row, kPhoto, PhotoOf(seat, localUserId));
        return;
    }
    ResultChildren::SetActive(row, "CoinIcon", false);
    ResultChildren::SetActive(row, "Coins", false);
    // Switches off the row's own image, not its node, so the name and badge stay visible.
    if (background) background->SetEnabled(false);
}

void WinnerScreenManager::SpawnLoserRow(const PlayerScript& seat, const std::string& localUserId) {
    engine::Node* row = SpawnElement();
    if (!row) return;
    ResultChildren::SetText(row, "Name", seat.playerDetails.userName);
    ResultChildren::SetActive(row, "Crwon", false);
    // The word takes the place of the amount, so the rupee sign beside it is hidden.
    ResultChildren::SetText(row, "Coins", "Loser");
    ResultChildren::SetActive(row, "CoinIcon", false);
    ResultChildren::SetPhoto(row, kPhoto, PhotoOf(seat, localUserId));
}

}  // namespace Morvane
