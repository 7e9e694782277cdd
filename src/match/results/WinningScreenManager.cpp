/*
 * Shows how a match ended on the one panel that fits its game mode. Awake hands Fill to
 * ResultScreen; Fill reads the outcome, switches to the panel, writes the texts and has the result
 * counted before it shows any tallies. Child nodes are addressed by path, so the names used here
 * must stay equal to those the template builds.
 */
#include "match/results/WinningScreenManager.h"

#include "core/state/GlobalGameManager.h"
#include "engine/ui/Image.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/results/MatchResult.h"
#include "match/results/ResultAnalytics.h"
#include "match/results/ResultChildren.h"
#include "match/results/ResultLook.h"
#include "match/results/ResultScreen.h"

void WinningScreenManager::Awake() {
    ResultScreen::Open([this] { Fill(); });
}

void WinningScreenManager::OnClickOnButton(const std::string& eventName) {
    ResultScreen::OnClickOnButton(eventName);
}

// Turns the given panel on and the other two off, skipping any that is not linked. A null argument
// matches none of them and so hides them all.
void WinningScreenManager::ShowPanel(const engine::Node* panel) {
    for (engine::Node* each : {onlineModeScreen.Get(), offlineModeScreen.Get(), tournamentModeScreen.Get()})
        if (each) each->SetActive(each == panel);
}

void WinningScreenManager::SetTexts(const std::string& message, const std::string& heading) {
    if (messageText) messageText->SetText(message);
    if (headingText) headingText->SetText(heading);
}

void WinningScreenManager::Fill() {
    const auto outcome = ResultScreen::Read();
    // Without an outcome the screen stays as it was built, and nothing is counted or logged here.
    if (!outcome) return;
    const MatchDetails& match = outcome->match;
    const bool won = outcome->won;
    const bool quick = match.isQuickMode;
    switch (match.gameMode) {
        case GameMode::OFFLINE:
        case GameMode::LOCAL_PLAYER:
            ShowPanel(offlineModeScreen.Get());
            SetTexts(won ? "You win" : "You Lose", won ? "Congratulations" : "Better Luck");
            ResultScreen::CountResult(*outcome);
            ResultAnalytics::Log(App(), ResultAnalytics::Screen::Panels, match.gameMode, won);
            // A match without a winners list counts as an empty list, which hides the practice
            // rows.
            FillPracticeRows(match.winnersList.value_or(std::vector<std::string>{}));
            break;
        case GameMode::TOURNAMENT: {
            ShowPanel(tournamentModeScreen.Get());
            SetTexts(won ? "You win" : "You Lose", won ? "Congratulations!" : "Better Luck!");
            ResultChildren::SetText(tournamentModeScreen.Get(), "Message",
                                    won ? "You won this round. Go ahed in same contest and check status."
                                        : "You lost this round. Better luck in next tournament.");
            // The tallies come from the progress record that CountResult returns, so the count has
            // to run before they are written.
            const PlayerProgressData& progress = ResultScreen::CountResult(*outcome);
            ResultChildren::SetWinsAndLosses(tournamentModeScreen.Get(),
                                             MatchResult::Wins(progress, match.gameMode, quick),
                                             MatchResult::Losses(progress, match.gameMode, quick));
            break;
        }
        case GameMode::ONLINE:
        case GameMode::PlAY_WITH_FRIENDS: {
            engine::Node* panel = onlineModeScreen.Get();
            ShowPanel(panel);
            SetTexts(won ? "You win" : "You Lose", won ? "Congratulations" : "Better Luck");
            ResultChildren::SetActive(panel, "Profile/Crwon", won);
            // Both amounts are texts that just get a sign in front: a prize of 90 shows as "+90",
            // a lost entry of 50 as "-50".
            ResultChildren::SetText(panel, "Profile/Coins",
                                    won ? "+" + match.winnigAmount : "-" + match.entryAmount);
            ResultChildren::SetTextColor(panel, "Profile/Coins", won ? ResultLook::kGreen : ResultLook::kRed);
            const PlayerProgressData& progress = ResultScreen::CountResult(*outcome);
            ResultChildren::SetWinsAndLosses(panel, MatchResult::Wins(progress, match.gameMode, quick),
                                             MatchResult::Losses(progress, match.gameMode, quick));
            ResultAnalytics::Log(App(), ResultAnalytics::Screen::Panels, match.gameMode, won);
            ResultChildren::SetPhoto(panel, "Profile/Mask/Photo", GlobalGameManager::userProfileSprite);
            // The picture above is a static member, but the name is read through the instance and
            // stays blank when there is none.
            if (GlobalGameManager::instance)
                ResultChildren::SetText(panel, "Profile/Name",
                                        GlobalGameManager::instance->GetPlayerPersonalDetails().userName);
            break;
        }
    }
}

// The row index is the finishing place. Rows past the end of the list, and rows whose id finds no
// seat on the board, are hidden: with two winners and four rows, rows 0 and 1 show names and rows
// 2 and 3 disappear.
void WinningScreenManager::FillPracticeRows(const std::vector<std::string>& winners) {
    const InGameManager* board = InGameManager::instance;
    for (size_t i = 0; i < playersRecord.size(); ++i) {
        engine::Node* row = playersRecord[i].Get();
        if (!row) continue;
        const PlayerScript* seat = i < winners.size() && board ? board->GetPlayerObject(winners[i]) : nullptr;
        row->SetActive(seat != nullptr);
        if (seat) ResultChildren::SetText(row, "Name", seat->playerDetails.userName);
    }
}
