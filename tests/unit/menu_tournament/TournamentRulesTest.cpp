// The lobby's rules without a screen: the host's clock text, the time text, the status table, the PLAY
// amounts, the request bodies and the winners pages.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/records/MatchDetails.h"
#include "engine/log/Logger.h"
#include "menu/tournament/ServerClock.h"
#include "menu/tournament/Tournament.h"
#include "menu/tournament/TournamentListReply.h"
#include "menu/tournament/TournamentMatchSetUp.h"
#include "menu/tournament/TournamentRequests.h"
#include "menu/tournament/TournamentStatus.h"
#include "menu/tournament/TournamentWinners.h"

namespace {

using namespace std::chrono;

// Midnight and noon are the cases where a twelve-hour clock is easiest to get wrong: 12:05 AM is
// 00:05, 12:05 PM stays 12:05, and 1:05 PM becomes 13:05. One newline after the text is accepted.
// Text without AM or PM, an hour of 13 with PM, 30 February, a missing comma, a JSON reply around
// the time and the empty text give no time at all, not a partly read one.
TEST(ServerClock, ReadsTheTwelveHourClockTextAndNothingElse) {
    const auto day = local_days{year(2026) / 12 / 18};
    const struct {
        const char* text;
        std::optional<local_seconds> time;
    } cases[] = {
        {"12/18/2026, 12:05:00 AM", day + minutes(5)},
        {"12/18/2026, 12:05:00 PM", day + hours(12) + minutes(5)},
        {"12/18/2026, 1:05:00 PM", day + hours(13) + minutes(5)},
        {"12/18/2026, 11:59:59 PM\n", day + hours(23) + minutes(59) + seconds(59)},
        {"1/2/2027, 9:07:03 AM", local_days{year(2027) / 1 / 2} + hours(9) + minutes(7) + seconds(3)},
        {R"({"success":"1","time":"12/18/2026, 1:05:00 PM"})", std::nullopt},
        {"12/18/2026, 13:05:00", std::nullopt},
        {"12/18/2026, 13:05:00 PM", std::nullopt},
        {"2/30/2026, 1:05:00 PM", std::nullopt},
        {"12/18/2026 1:05:00 PM", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
    };
    // The cases share one expectation, so the text is printed to tell which one failed.
    for (const auto& c : cases) EXPECT_EQ(ServerClock::Parse(c.text), c.time) << c.text;
}

// The day count appears, without padding, when the span holds at least a day: 93784 seconds show
// as 1:02:03:04. Shorter spans use two digits a field, and a negative span shows as zero, so a
// passed deadline never prints a minus sign.
TEST(TournamentStatus, TimeText) {
    const struct {
        seconds span;
        const char* text;
    } cases[] = {{days(1) + hours(2) + minutes(3) + seconds(4), "1:02:03:04"},
                 {seconds(59), "00:00:59"},
                 {seconds(600), "00:10:00"},
                 {hours(10), "10:00:00"},
                 {seconds(0), "00:00:00"},
                 {seconds(-1), "00:00:00"},
                 {-days(2), "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(TournamentStatus::GetRemainingTimeToShow(c.span), c.text) << c.span.count();
}

// Compared letter for letter with the shown description, so spelling and punctuation here are part
// of the expectation.
constexpr const char* kLost = "You lost this tournament, Register in other tournaments to play";
constexpr const char* kNotRegistered =
    "You have not registered to this tournament registration time is ended please join other tournaments";

// One row of the table: the user's state in a tournament, the time to its start, and the texts
// expected for them.
struct StatusCase {
    const char* name;
    bool registered;
    // A userRound below round means that the user did not reach the current round, which reads as
    // lost even when the lost flag is unset.
    int round, userRound;
    bool lost;
    int t;  // seconds before the start
    const char* status;
    const char* time;
    const char* desc;
    // No value means that no button is shown, which differs from a button with an empty label.
    std::optional<std::string> button;
};

// The rows sit on both sides of each limit. Registration is open above 600 seconds: at 601 it
// closes in 1 second, at 600 it is closed. Entry lasts 120 seconds from the start: at 0 it closes
// in 00:02:00, at -119 in 00:00:01, and at -120 the tournament has ended. In round 2 there is no
// registration phase, so 900 seconds show as waiting. A lost user still gets the usual status and
// time, but the lost text replaces the description and the button goes.
const StatusCase kStatusCases[] = {
    {"OpenNotRegistered", false, 1, 1, false, 601, "Status : Registration", "Remaining Time : 00:10:01",
     "Registrations will close in  00:00:01", "Register"},
    {"OpenRegistered", true, 1, 1, false, 601, "Status : Registration", "Remaining Time : 00:10:01",
     "Registrations will close in  00:00:01", "UnRegister"},
    {"ClosedRegistered", true, 1, 1, false, 600, "Status : Waiting to start game",
     "Remaining Time : 00:10:00", "Registrations are closed now, Tournament is starting in  00:10:00",
     std::nullopt},
    {"ClosedNotRegistered", false, 1, 1, false, 1, "Status : Waiting to start game",
     "Remaining Time : 00:00:01", kNotRegistered, std::nullopt},
    {"StartRegistered", true, 1, 1, false, 0, "Status : Running", "Remaining Time : Running",
     "Entrty will close in 00:02:00", "PLAY"},
    {"LastSecondRegistered", true, 1, 1, false, -119, "Status : Running", "Remaining Time : Running",
     "Entrty will close in 00:00:01", "PLAY"},
    {"StartNotRegistered", false, 1, 1, false, 0, "Status : Running", "Remaining Time : Running",
     kNotRegistered, std::nullopt},
    {"EntryOver", true, 1, 1, false, -120, "Status : Ended", "Remaining Time : Ended",
     "This tournament is ended", std::nullopt},
    {"NextRound", true, 2, 2, false, 900, "Status : Waiting", "Remaining Time : 00:15:00",
     "Next round starting in 00:15:00", std::nullopt},
    {"LeftBehind", true, 2, 1, false, 900, "Status : Waiting", "Remaining Time : 00:15:00", kLost,
     std::nullopt},
    {"LeftBehindAtStart", true, 2, 1, false, 0, "Status : Running", "Remaining Time : Running", kLost,
     std::nullopt},
    {"LostRoundStatus", true, 1, 1, true, 0, "Status : Running", "Remaining Time : Running", kLost,
     std::nullopt},
    {"LostWhileOpen", true, 1, 1, true, 700, "Status : Registration", "Remaining Time : 00:11:40", kLost,
     std::nullopt},
};

// Empty because the rows carry everything; it exists to give each StatusCase a test of its own, so
// one failing row does not hide the others.
class TournamentStatusTable : public ::testing::TestWithParam<StatusCase> {};

// Sets only the fields that the table varies and leaves the rest of the Tournament at its
// defaults. The time to the start is passed in as a span, so no clock affects the result.
TEST_P(TournamentStatusTable, ShowsTheRowOfTheTable) {
    const StatusCase& c = GetParam();
    Tournament t;
    t.isRegistered = c.registered;
    t.roundNo = c.round;
    t.userRoundNo = c.userRound;
    t.isLost = c.lost;
    const TournamentStatus shown = TournamentStatus::Of(t, seconds(c.t));
    EXPECT_EQ(shown.status, c.status);
    EXPECT_EQ(shown.remainingTime, c.time);
    EXPECT_EQ(shown.desc, c.desc);
    // Comparing the optionals checks the label and also that a button is absent where the row has
    // none.
    EXPECT_EQ(shown.button, c.button);
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TournamentStatusTable, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The prize is the fee times the players less the commission: 10.5 * 4 = 42, less 10 percent is
// 37.8, written as 37. The fraction is cut at the end, since a fee cut to 10 first would give 36.
// The fee itself is written as 10.
TEST(TournamentMatchSetUp, PlayWritesWholeAmountsAndTheJoinWindowLeft) {
    Tournament t;
    t.tournamentId = "7";
    t.entryFee = 10.5f;
    t.playerLimitInRoom = 4;
    t.commission = 10;
    t.isQuickMode = true;
    t.roundNo = 2;
    MatchDetails match;
    match.gameMode = GameMode::TOURNAMENT;
    // Set to another colour first, so that the BLUE expected below can only come from Write.
    match.userChoosenColor = BoardColors::RED;
    // The span is negative because play begins after the start: 30 seconds into the 120-second
    // entry window leave 90.
    TournamentMatchSetUp::Write(t, seconds(-30), match);
    EXPECT_EQ(match.roomId, "7");
    EXPECT_EQ(match.entryAmount, "10");
    EXPECT_EQ(match.winnigAmount, "37");  // 37.8 cut
    EXPECT_EQ(match.numberOfPlayers, 4);
    EXPECT_EQ(match.userChoosenColor, BoardColors::BLUE);
    EXPECT_TRUE(match.isQuickMode);
    EXPECT_EQ(match.currentTournamentRound, 2);
    EXPECT_EQ(match.remainingTime, "90");
    EXPECT_EQ(match.gameMode, GameMode::TOURNAMENT);
    EXPECT_EQ(TournamentMatchSetUp::WinningAmount(10, 2, 10), "18");
    // Cutting -0.5 toward zero must not leave a minus sign in the text.
    EXPECT_EQ(TournamentMatchSetUp::WholeNumber(-0.5f), "0");
}

// Bodies are compared as exact text, not as parsed JSON, so the space after the comma and the four
// spaces before the closing brace of the registration body count.
TEST(TournamentRequests, BodiesInTheHostsLayoutsWithEscapedIds) {
    EXPECT_EQ(TournamentRequests::UserBody("1001"), R"({"userId":"1001"})");
    EXPECT_EQ(TournamentRequests::WinnersBody("3"), R"({"tournamentId":"3"})");
    EXPECT_EQ(TournamentRequests::RegistrationBody("1001", "3"),
              R"({"userId":"1001", "tournamentId":"3"    })");
    // Quotes and the backslash inside an id are escaped, so the whole id stays one string value
    // and cannot add fields to the body.
    EXPECT_EQ(TournamentRequests::UserBody(R"(1"}, {"x":"\)"), R"({"userId":"1\"}, {\"x\":\"\\"})");
}

// Success is the text "1" or the number 1. Near misses such as "1.0", true, a missing field or a
// bare 1 outside an object count as failure, as does text that is not JSON.
TEST(TournamentListReply, SuccessIsExactlyOneAndRowsReadThroughTheirText) {
    for (const char* reply : {R"({"success":"1"})", R"({"success":1})"})
        EXPECT_TRUE(TournamentListReply::IsSuccess(reply)) << reply;
    for (const char* reply :
         {R"({"success":"0"})", R"({"success":"1.0"})", R"({"success":true})", R"({})", "1", "not json"})
        EXPECT_FALSE(TournamentListReply::IsSuccess(reply)) << reply;

    engine::Logger log;
    engine::Logger::Capture quiet(log);
    // Numbers come both as JSON numbers and as text, and both must read alike. The array also
    // holds an element that is not an object and a row with nothing but an id.
    const TournamentListReply reply(
        R"({"success":"1","message":"ok","getData":[
             {"tournamentId":"1","tournamentTitle":"Cup","tournamentDescription":"d","startDate":"2026-12-18",
              "startTime":"9:05:00","entryFee":"10.5","winningPrice":70,"playerLimitInRoom":"4",
              "registerPlayerCount":3,"playerLimitInTournament":64,"commision":"10","gameMode":"Quick",
              "roundTimer":"End","currentRound":2},
             "not a row",
             {"tournamentId":"2"}],
           "result":[{"tournamentId":"1","round":"2","roundStatus":"Pending"}]})",
        log);
    ASSERT_TRUE(reply.Success());
    // Three elements give two tournaments: the one that is not an object is left out without
    // failing the reply, and the row with only an id is kept. The assertion stops the test before
    // the indexing below could run past the end.
    ASSERT_EQ(reply.Tournaments().size(), 2u);
    const Tournament& t = reply.Tournaments()[0];
    // The date and the time of day arrive in separate fields and are joined into one local time;
    // the hour may have a single digit.
    EXPECT_EQ(t.startTime, local_days{year(2026) / 12 / 18} + hours(9) + minutes(5));
    EXPECT_FLOAT_EQ(t.entryFee, 10.5f);
    EXPECT_EQ(t.entryText, "10.5");
    EXPECT_EQ(t.prizeText, "70");
    EXPECT_EQ(t.playerLimitInRoom, 4);
    EXPECT_EQ(t.totalRegisteredUsers, 3);
    EXPECT_TRUE(t.isQuickMode);
    EXPECT_TRUE(t.isTournamentEnded);
    EXPECT_EQ(t.roundNo, 2);
    // The user's entry under "result" is not merged into the tournament here: it stays in
    // Registrations with its round 2, while the tournament keeps its unregistered state and user
    // round 1.
    EXPECT_FALSE(t.isRegistered);
    EXPECT_EQ(t.userRoundNo, 1);
    // A field that is missing from the row leaves a zero fee.
    EXPECT_EQ(reply.Tournaments()[1].entryFee, 0);
    ASSERT_EQ(reply.Registrations().size(), 1u);
    EXPECT_EQ(reply.Registrations()[0].roundNo, 2);
}

// Rows are grouped by round, whether the round is a number or text, and names keep their order
// within it. The winner comes from the highest round, here A in round 2.
TEST(TournamentWinners, TheFirstNameOfTheHighestRoundWinsAndPagesAreTitled) {
    const auto winners = TournamentWinners::Read(
        R"({"success":"1","response":[{"round":1,"name":"A"},{"round":"1","name":"B"},{"round":2,"name":"A"}]})");
    ASSERT_TRUE(winners);
    EXPECT_EQ(winners->tournamentWinnerName, "A");
    EXPECT_EQ(winners->lastRoundNo, 2);
    ASSERT_TRUE(winners->Round(1));
    EXPECT_EQ(winners->Round(1)->winners, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(winners->PageTitle(1), "Participants");
    EXPECT_EQ(winners->PageTitle(2), "Tournament Winner");
    // A round without rows gives an empty result, so callers must test it before use.
    EXPECT_FALSE(winners->Round(3));

    const auto three = TournamentWinners::Read(
        R"({"success":"1","response":[{"round":1,"name":"A"},{"round":2,"name":"A"},{"round":3,"name":"C"}]})");
    ASSERT_TRUE(three);
    // Being in round 2 means having won round 1, so a middle page is titled after the round before
    // it. The first page lists the participants and the last one the winner.
    EXPECT_EQ(three->PageTitle(2), "Round 1 Winners");
    EXPECT_EQ(three->tournamentWinnerName, "C");

    // A failed reply gives no winners even if it carries rows, and neither does a successful one
    // whose list is missing or empty.
    for (const char* none : {R"({"success":"0","response":[{"round":1,"name":"A"}]})", R"({"success":"1"})",
                             R"({"success":"1","response":[]})", "nothing"})
        EXPECT_FALSE(TournamentWinners::Read(none)) << none;
}

}  // namespace
