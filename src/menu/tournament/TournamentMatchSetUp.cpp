/*
 * Turns a tournament and the time to its round's start into the fields the match table reads, with
 * Write calling the two amount helpers for the entry fee and the prize.
 */
#include "menu/tournament/TournamentMatchSetUp.h"

#include <cmath>

#include "core/records/MatchDetails.h"
#include "core/util/DecimalText.h"
#include "menu/tournament/Tournament.h"
#include "menu/tournament/TournamentStatus.h"

std::string TournamentMatchSetUp::WholeNumber(float amount) {
    // NaN and infinity give "0" here, because casting them to an integer is undefined.
    if (!std::isfinite(amount)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(amount)));
}

std::string TournamentMatchSetUp::WinningAmount(float entryFee, int playersInRoom, float commission) {
    // A fee of 5.5 with 4 players and 10 percent commission pools 22, loses 2.2 and reads "19".
    const float pooled = entryFee * static_cast<float>(playersInRoom);
    return WholeNumber(pooled - pooled * commission / 100.0f);
}

void TournamentMatchSetUp::Write(const Tournament& tournament, std::chrono::seconds remaining,
                                 MatchDetails& match) {
    match.roomId = tournament.tournamentId;
    match.userChoosenColor = BoardColors::BLUE;
    match.numberOfPlayers = tournament.playerLimitInRoom;
    match.entryAmount = WholeNumber(tournament.entryFee);
    match.winnigAmount =
        WinningAmount(tournament.entryFee, tournament.playerLimitInRoom, tournament.commission);
    match.isQuickMode = tournament.isQuickMode;
    match.currentTournamentRound = tournament.roundNo;
    // Counts down to the end of the joining window, not to the start: 30 seconds into the round,
    // remaining is -30 and left is 90.
    const auto left = remaining.count() + TournamentStatus::MAX_TIME_TO_JOIN_TOURNAMENT;
    match.remainingTime = DecimalText::GeneralNumber(static_cast<double>(left));
}
