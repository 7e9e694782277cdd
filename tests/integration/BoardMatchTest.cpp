/*
 * Plays two whole four-seat matches, one with four local players and one against the computer, and
 * checks how they end. PlayToResult steps the driver until the result screen or the frame bound,
 * checking token positions on the way, and ExpectFinishers then compares the winners list with the
 * board.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/state/GlobalGameManager.h"
#include "integration/BoardMatchDriver.h"
#include "match/board/TokenScript.h"
#include "match/ui/InGameUiManager.h"

namespace {

// 30 minutes of 60 seconds at 30 frames make 54000.
constexpr int kFrameBound = 30 * 60 * 30;  // thirty minutes of virtual play

// Plays until the result screen shows.
int PlayToResult(BoardMatchDriver& driver) {
    // Counts steps, and a step with a tap runs two frames. A result equal to the bound means the
    // match did not end.
    int frames = 0;
    while (frames < kFrameBound && driver.Step()) {
        ++frames;
        for (const auto& seat : InGameManager::instance->GetAllPlayers()) {
            if (!seat) continue;
            for (const auto& t : seat->tokens) EXPECT_TRUE(t->currentPos >= 0 && t->currentPos <= 57);
        }
    }
    return frames;
}

void ExpectFinishers(const MatchDetails& md, int players) {
    ASSERT_TRUE(md.winnersList.has_value());
    const auto& winners = *md.winnersList;
    // The result screen opens 2 s after the deciding finisher, and the last player may still finish
    // in that time, so the list holds the finishers that decided the match and perhaps that one.
    ASSERT_GE(static_cast<int>(winners.size()), players - 1);
    ASSERT_LE(static_cast<int>(winners.size()), players);
    // A set drops repeats, so equal sizes mean that no player is listed twice. With four seats the
    // list holds three or four ids.
    EXPECT_EQ(std::set<std::string>(winners.begin(), winners.end()).size(), winners.size());
    for (const auto& id : winners) {
        PlayerScript* seat = InGameManager::instance->GetPlayerObject(id);
        ASSERT_NE(seat, nullptr) << id;
        EXPECT_TRUE(seat->IsWon());
        for (const auto& t : seat->tokens) EXPECT_EQ(t->currentPos, TokenScript::END_POS);
    }
}

// Every seat belongs to this device, so the driver taps for all four.
TEST(BoardMatch, PassAndPlayMatchOfFourSeatsRunsToItsFinishers) {
    StartedGame game;
    game.StartMatch(GameMode::LOCAL_PLAYER, 4, BoardColors::GREEN, {"Asha", "Bala", "Chitra", "Dev"});
    ASSERT_NE(InGameManager::instance, nullptr);
    BoardMatchDriver driver(game.App());
    const int frames = PlayToResult(driver);
    EXPECT_LT(frames, kFrameBound);
    EXPECT_TRUE(InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen));
    ExpectFinishers(GlobalGameManager::instance->GetMatchDetails(), 4);
}

// The driver taps for the player's own seat; the tap count shows that this seat was played through
// the pointer.
TEST(BoardMatch, PracticeMatchAgainstThreeComputerSeatsRunsToItsResult) {
    StartedGame game;
    game.StartMatch(GameMode::OFFLINE, 4, BoardColors::BLUE);
    BoardMatchDriver driver(game.App());
    const int frames = PlayToResult(driver);
    EXPECT_LT(frames, kFrameBound);
    EXPECT_TRUE(InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen));
    ExpectFinishers(GlobalGameManager::instance->GetMatchDetails(), 4);
    EXPECT_EQ(InGameManager::instance->playersScript[1]->playerDetails.userName, "CPU_1");
    EXPECT_GT(driver.Taps(), 0);
}

}  // namespace
