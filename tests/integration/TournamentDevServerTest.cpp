// The tournament lobby against the dev server, from the home screen's Tournaments card as a player taps
// through it: the seeded list and the ended cup's winners; registering, unregistering, a short balance
// and a refusal; and, with the host's clock frozen, the countdown around the round's start, PLAY into
// the round, its walk-over and the winners naming the player.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "menu/MainMenuController.h"
#include "menu/tournament/TournamentManager.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// Goes between escaped double quotes in the phone script at the end of the last test, so the text
// must hold no double quote of its own.
constexpr const char* kWalkOver =
    "Opponent not found, but don't worry you will be considered as a winner for this round.";

// A case-sensitive search for a part. The tests below use it on dumped JSON, so a part that spans
// several keys must follow the dump: no blanks, and keys in alphabetical order, because
// nlohmann::json sorts them. An empty part is found in every text.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Pictures for a person to look at, in tournament-screens/ beside the tests.
void Shoot(OnlinePhone& phone, const std::string& name) {
    std::filesystem::create_directories("tournament-screens");
    std::string error;
    // EXPECT and not ASSERT: a picture that cannot be saved fails the test but lets its remaining
    // steps run.
    EXPECT_TRUE(phone.App().GetRenderer().SaveScreenshot("tournament-screens/" + name + ".png", error))
        << error;
}

// Each test calls this before WaitForHome, so that Shoot finds a renderer it can save pictures
// from, without a window.
void UseOffscreenRenderer(OnlinePhone& phone) {
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
}

// From the home screen (or the Ludo menu) to the list, once the list has come.
bool OpenLobby(OnlinePhone& phone) {
    // The list counts as loaded once the title "Daily Classic Cup" shows. A test may therefore
    // change fees, limits and start times through the hooks, but a tournament of that name has to
    // stay in the list.
    return phone.Run("wait 0.6\npress tournament\nuntil \"Daily Classic Cup\" 10\nwait 0.6\n");
}

// The tournament host's clock text of a local time: "12/18/2026, 1:05:00 PM".
std::string ClockText(std::chrono::local_seconds when) {
    using namespace std::chrono;
    // Splits the time into a date and a time of day. floor rounds towards the earlier day, so the
    // remainder is never negative, even for a date before 1970.
    const auto day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{when - day};
    // The 24-hour value from 0 to 23, turned into the 12-hour clock below: 13 gives 13 % 12 = 1
    // and PM, while 0 and 12 both leave 0 and are written as 12, with AM and PM.
    const int hour = static_cast<int>(time.hours().count());
    char text[64];
    // Month, day and hour go out without a leading zero, minutes and seconds with two digits. A
    // four-digit year needs at most 23 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%u/%u/%d, %d:%02d:%02d %s", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), hour < 12 ? "AM" : "PM");
    return text;
}

// Reads the MatchDetails value straight from the app's preferences database, over a connection of
// its own. The result is empty when the file cannot be opened, the query fails or the key has no
// row, so the caller's checks then fail on their first part and not here.
std::string StoredMatch(OnlinePhone& phone) {
    std::string value;
    sqlite3* db = nullptr;
    const std::string file = phone.App().DataDir() + "/prefs.sqlite3";
    // Read-only and without the create flag: a missing file is an error here, where the default
    // open would leave a new empty database in the app's data folder.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key='MatchDetails'", -1, &query, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        // Also reached after a failed prepare, when query is still null, which sqlite3_finalize
        // accepts. The column text lives only as long as the statement, so it has been copied into
        // value before this.
        sqlite3_finalize(query);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then. It comes
    // after the finalize because sqlite3_close refuses a connection that still has open
    // statements.
    sqlite3_close(db);
    return value;
}

TEST(TournamentLobbyDevServer, TheSeededListAndTheEndedCupsWinnersPageByPage) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500291");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    ASSERT_TRUE(OpenLobby(phone)) << phone.Output();
    ASSERT_TRUE(
        phone.Run("expect-text \"Quick Sprint\"\nexpect-text \"Weekend Cup\"\n"
                  "expect Tournament_2/Entry/Text text=\"Entry : 5\"\n"
                  "expect Tournament_2/Players/Text text=\"Players : 4\"\n"))
        << phone.Output();
    Shoot(phone, "list");

    // Tournament_3 is the ended cup. The button that registers or plays elsewhere reads "See
    // Winners" here and opens the winners on the Participants page. Refresh is inactive while a
    // tournament is open, and the last step of this test finds it active again on the list.
    ASSERT_TRUE(
        phone.Run("tap Tournament_3\nuntil \"See Winners\" 10\nexpect-text \"This tournament is ended\"\n"
                  "expect TopBar/Refresh inactive\nwait 0.6\npress tournament_button\n"
                  "until \"Aarav won this tournament\" 10\nexpect Round/Text text=Participants\n"
                  "expect-text Diya\n"))
        << phone.Output();
    Shoot(phone, "winners");
    // Both ends of the pages hold: prev on the first page stays on Participants, and a second next
    // stays on the winner's page. Diya is listed among the participants only, so her absence shows
    // that the names were replaced along with the heading.
    ASSERT_TRUE(
        phone.Run("wait 0.6\npress prev\nexpect Round/Text text=Participants\nwait 0.6\npress next\n"
                  "expect Round/Text text=\"Tournament Winner\"\nexpect-no-text Diya\nwait 0.6\npress next\n"
                  "expect Round/Text text=\"Tournament Winner\"\nwait 0.6\nkey back\n"
                  "expect TournamentList active\nexpect TopBar/Refresh active\n"))
        << phone.Output();
}

// The player starts with 100, so a fee of 100 takes the whole balance and a fee of 101 is the
// smallest one that is too high.
TEST(TournamentLobbyDevServer, RegisterWithTheWholeBalanceUnregisterAShortBalanceAndARefusal) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500292");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    const DevServerHooks hooks(server);
    // Set before the app loads the list, so the phone sees these fees from the start. Registration
    // closes 600 s before the round, as the last test shows, so a start in 3600 s leaves it open
    // for 3000 s, far longer than the test runs.
    ASSERT_TRUE(hooks.Post("tournaments", {{"tournamentId", "1"}, {"fee", 100}, {"startInSeconds", 3600}})
                    .value("status", false));
    ASSERT_TRUE(hooks.Post("tournaments", {{"tournamentId", "2"}, {"fee", 101}, {"startInSeconds", 3600}})
                    .value("status", false));
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    ASSERT_TRUE(OpenLobby(phone)) << phone.Output();

    ASSERT_TRUE(
        phone.Run("tap Tournament_1\nuntil \"Registrations will close in\" 10\n"
                  "expect TournamentButton text=Register\nexpect-text \"Entry Amount : 100.00\"\nwait 0.6\n"))
        << phone.Output();
    Shoot(phone, "open-registration");
    // A double tap, both within one frame: the lock lets the first through.
    engine::Button& action = *TournamentManager::instance->tournamentButton;
    // The clicks are called directly, with no phone.Run between them, so neither a frame nor a
    // server reply can come in between. The script after them also checks that no "already
    // registered" message turns up.
    action.Click();
    action.Click();
    ASSERT_TRUE(phone.Run("until \"Registration Success\" 10\nexpect-no-text \"already registered\"\n"))
        << phone.Output();
    const nlohmann::json me = {{"userId", phone.UserId()}};
    const auto listed = hooks.PostRoute(server.TournamentPort(), "/getTournamentListByUserId", me);
    EXPECT_TRUE(Has(listed.dump(), R"({"round":1,"roundStatus":"Pending","tournamentId":"1"})"))
        << listed.dump();
    // The closing quote is left out of the pattern on purpose: "0" and "0.00" both match, while
    // the untouched "100" does not.
    EXPECT_TRUE(Has(hooks.Get("users/" + phone.UserId()).dump(), R"("mainWallet":"0)"));

    ASSERT_TRUE(phone.Run(
        "press ok\nexpect TournamentButton text=UnRegister\n"
        "expect-text \"Registered Users : 0/64\"\nwait 0.6\npress tournament_button\n"
        "until \"Successfully Unregistered\" 10\npress ok\nexpect TournamentButton text=Register\n"))
        << phone.Output();
    EXPECT_TRUE(Has(hooks.Get("users/" + phone.UserId()).dump(), R"("mainWallet":"100)"));

    // One rupee short: the pop-up, and nothing reaches the server.
    ASSERT_TRUE(
        phone.Run("wait 0.6\nkey back\nwait 0.6\ntap Tournament_2\nuntil \"Registrations will close in\" 10\n"
                  "wait 0.6\npress tournament_button\n"
                  "expect-text \"You don't have sufficient balance to Register\"\npress ok\n"))
        << phone.Output();
    // Asks the tournament host itself, not the phone. Index 1 is the place of tournament 2 in the
    // list, and the default of -1 makes a missing count fail where a default of 0 would pass.
    const auto list = hooks.PostRoute(server.TournamentPort(), "/getTournaments", nlohmann::json::object());
    EXPECT_EQ(list["getData"][1].value("registerPlayerCount", -1), 0) << list.dump();

    // The server refuses: its message is shown.
    ASSERT_TRUE(hooks
                    .Post("tournaments",
                          {{"tournamentId", "1"}, {"limit", 1}, {"registrations", {{{"userId", "7"}}}}})
                    .value("status", false));
    // The fee is still 100 and the wallet holds 100 again, so the phone's own balance check lets
    // the request go out. With a limit of 1 and user 7 in that place, the refusal can only come
    // from the server.
    ASSERT_TRUE(
        phone.Run("wait 0.6\nkey back\nwait 0.6\ntap Tournament_1\nuntil \"Registrations will close in\" 10\n"
                  "wait 0.6\npress tournament_button\nuntil \"Tournament is full\" 10\n"))
        << phone.Output();
}

// With bots off nobody takes the second seat, which is what leads to the walk-over.
TEST(TournamentLobbyDevServer, TheCountdownAroundTheStartThenPlayTheWalkOverAndTheWinners) {
    DevServerProcess server({"--no-bots", "--bot-wait", "3"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500293");
    ASSERT_TRUE(phone.Seeded());
    UseOffscreenRenderer(phone);
    const DevServerHooks hooks(server);
    // Moves the start of tournament 1 to the given number of seconds from now, and returns whether
    // the server accepted it.
    auto startIn = [&](int seconds) {
        return hooks.Post("tournaments", {{"tournamentId", "1"}, {"startInSeconds", seconds}})
            .value("status", false);
    };
    // Frozen before the start time is set. Otherwise the one second left before registration
    // closes would run out while the app signs in and loads the list.
    ASSERT_TRUE(hooks.Post("tournament-clock", {{"freeze", true}}).value("status", false));
    ASSERT_TRUE(hooks
                    .Post("tournaments", {{"tournamentId", "1"},
                                          {"startInSeconds", 601},
                                          {"registrations", {{{"userId", phone.UserId()}}}}})
                    .value("status", false));
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    ASSERT_TRUE(OpenLobby(phone)) << phone.Output();

    // 601 s, then one tick.
    ASSERT_TRUE(
        phone.Run("tap Tournament_1\nuntil \"Registrations will close in  00:00:01\" 10\n"
                  "expect TournamentButton text=UnRegister\n"
                  "until \"Registrations are closed now, Tournament is starting in  00:10:00\" 2\n"
                  "expect TournamentButton inactive\n"))
        << phone.Output();
    // The start: the server moves the round, the player refreshes.
    ASSERT_TRUE(startIn(0));
    ASSERT_TRUE(
        phone.Run("wait 0.6\ntap TopBar/Refresh\nuntil \"Entrty will close in 00:02:00\" 10\n"
                  "expect TournamentButton text=PLAY\nexpect-text \"Status : Running\"\n"))
        << phone.Output();
    Shoot(phone, "play");
    // Two minutes after it, by the host's clock text, asked again when the app regains focus.
    const auto start = TournamentManager::instance->currentTournament->startTime;
    // The start is taken from the tournament as the app holds it. Entry stood at 00:02:00 when the
    // round began, so start + 120 s is the first moment at which nothing is left.
    ASSERT_TRUE(hooks
                    .Post("tournament-clock",
                          {{"freeze", true}, {"text", ClockText(start + std::chrono::seconds(120))}})
                    .value("status", false));
    ASSERT_TRUE(
        phone.Run("app focus-lost\napp focus-gained\nuntil \"Remaining Time : Ended\" 10\n"
                  "expect TournamentButton inactive\n"))
        << phone.Output();

    // The host's own clock again, a few seconds after the start: PLAY.
    ASSERT_TRUE(hooks.Post("tournament-clock", {{"freeze", true}}).value("status", false));
    // The time is matched only up to the minute: a few seconds after the start, say 4, 120 - 4 =
    // 116 s are left, shown as 00:01:56.
    ASSERT_TRUE(
        phone.Run("app focus-lost\napp focus-gained\nuntil \"Entrty will close in 00:01\" 10\n"
                  "wait 0.6\npress tournament_button\n"))
        << phone.Output();
    // Pressing PLAY has stored the match details by now. Quoted values such as the room and the
    // amounts are stored as strings, the player count and the round as numbers. remainingTime is
    // checked by its first digit only, because the rest depends on the seconds that have passed.
    const std::string stored = StoredMatch(phone);
    for (const char* part :
         {R"("roomId":"1")", R"("numberOfPlayers":2)", R"("entryAmount":"10")", R"("winnigAmount":"18")",
          R"("currentTournamentRound":1)", R"("remainingTime":"1)"})
        EXPECT_TRUE(Has(stored, part)) << part << " in " << stored;

    ASSERT_TRUE(phone.Run(std::string("until \"") + kWalkOver + "\" 20\n")) << phone.Output();
    const std::string received = hooks.Get("received?userId=" + phone.UserId()).dump();
    EXPECT_TRUE(Has(received, R"("event":"joinTournament")")) << received;
    // The quotes are escaped because the event's payload is itself JSON text inside a string of
    // the dumped reply.
    EXPECT_TRUE(Has(received, R"(\"roomId\":\"1\")")) << received;
    ASSERT_TRUE(phone.Run("press ok\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil(
        [] {
            // The instance is tested first, since the menu's controller may not exist yet while
            // the app is still leaving the match.
            return MainMenuController::instance &&
                   MainMenuController::instance->IsScreenActive(MainMenuScreens::LudoMenu);
        },
        10))
        << phone.Output();

    // Ends the round on the server before the lobby is opened again, so the newly opened
    // tournament offers its winners. The name "Player 0293" ends in the last four digits of this
    // test's phone number, so the two must be changed together.
    ASSERT_TRUE(
        hooks.Post("tournament", {{"tournamentId", "1"}, {"finishRound", true}}).value("status", false));
    ASSERT_TRUE(OpenLobby(phone)) << phone.Output();
    ASSERT_TRUE(
        phone.Run("tap Tournament_1\nuntil \"See Winners\" 10\nwait 0.6\npress tournament_button\n"
                  "until \"Player 0293 won this tournament\" 10\nexpect Round/Text text=Participants\n"))
        << phone.Output();
}

}  // namespace
