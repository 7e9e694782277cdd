/*
 * Maps a tournament and the seconds to its round's start onto the texts and button label of the
 * details panel. Of picks one of four time phases, refines it by registration and round, and lets
 * a lost tournament override the result. It keeps no state, so the same input gives the same texts
 * on every tick.
 */
#include "menu/tournament/TournamentStatus.h"

#include "menu/tournament/Tournament.h"

namespace {

constexpr const char* kLost = "You lost this tournament, Register in other tournaments to play";
constexpr const char* kNotRegistered =
    "You have not registered to this tournament registration time is ended please join other tournaments";

// Zero and below read "00", which is how a negative span comes out as all zeros: division and
// remainder round toward zero, so no part of it is positive.
std::string TwoDigits(long long value) {
    if (value <= 0) return "00";
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string TournamentStatus::GetRemainingTimeToShow(std::chrono::seconds span) {
    using namespace std::chrono;
    const long long total = span.count();
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second and reads "1:01:01:01"; the day count
    // is not padded.
    const long long daysLeft = total / 86400;
    std::string text = daysLeft > 0 ? std::to_string(daysLeft) + ":" : "";
    return text + TwoDigits(total % 86400 / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" +
           TwoDigits(total % 60);
}

TournamentStatus TournamentStatus::Ended() {
    return {"Status : Ended", "Remaining Time : Ended", "This tournament is ended", std::nullopt};
}

TournamentStatus TournamentStatus::Of(const Tournament& tournament, std::chrono::seconds remaining) {
    using std::chrono::seconds;
    const long long t = remaining.count();
    const std::string T = GetRemainingTimeToShow(remaining);
    // The player's round lags behind the tournament's, so the player did not get through to the
    // current one.
    const bool outOfRound = tournament.userRoundNo < tournament.roundNo;
    TournamentStatus shown;
    // The boundaries belong to the later phase: 601 is still open, 600 is closed, 0 is running,
    // -119 can still be joined and -120 has ended.
    if (t > MAX_TIME_TO_REGISTER_TOURNAMENT) {
        shown.status = tournament.roundNo == 1 ? "Status : Registration" : "Status : Waiting";
        shown.remainingTime = "Remaining Time : " + T;
        if (outOfRound) {
            shown.desc = kLost;
        } else if (tournament.roundNo == 1) {
            shown.button = tournament.isRegistered ? "UnRegister" : "Register";
            // Counts to the close of registration, 600 seconds before the start: with 4200 left it
            // shows 01:00:00.
            shown.desc = "Registrations will close in  " +
                         GetRemainingTimeToShow(remaining - seconds(MAX_TIME_TO_REGISTER_TOURNAMENT));
        } else {
            shown.desc = "Next round starting in " + T;
        }
    } else if (t > 0) {
        shown.status = "Status : Waiting to start game";
        shown.remainingTime = "Remaining Time : " + T;
        shown.desc = !tournament.isRegistered ? kNotRegistered
                     : outOfRound             ? kLost
                                  : "Registrations are closed now, Tournament is starting in  " + T;
    } else if (t > -MAX_TIME_TO_JOIN_TOURNAMENT) {
        shown.status = "Status : Running";
        shown.remainingTime = "Remaining Time : Running";
        if (!tournament.isRegistered) {
            shown.desc = kNotRegistered;
        } else if (outOfRound) {
            shown.desc = kLost;
        } else {
            // PLAY needs a registered player who is still in the current round. At -30 the text
            // below shows 00:01:30.
            shown.button = "PLAY";
            shown.desc = "Entrty will close in " +
                         GetRemainingTimeToShow(remaining + seconds(MAX_TIME_TO_JOIN_TOURNAMENT));
        }
    } else {
        return Ended();
    }
    // Applied last so that it wins over every phase above; the status and time lines stay as they
    // were. The ended case has already returned and keeps its own text.
    if (tournament.isLost) {
        shown.button.reset();
        shown.desc = kLost;
    }
    return shown;
}
