// The tournament screen against a local server whose replies each test sets: the list and its marks,
// the countdown, registration, every failure and where its OK leads, back, the winners pages and focus.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/ManagerLinks.h"
#include "core/ui/MessageScript.h"
#include "engine/ui/Text.h"
#include "menu/tournament/TournamentLevelsTemplate.h"
#include "menu/tournament/TournamentManager.h"
#include "menu/tournament/TournamentScript.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

// Each path is used both to set the server's reply and to count or read the requests sent to it.
constexpr const char* kRegistrations = "/getTournamentListByUserId";
constexpr const char* kList = "/getTournaments";
constexpr const char* kClock = "/getCurrentTime";
constexpr const char* kRegister = "/tournamentRegistration";
constexpr const char* kUnregister = "/tournamentUnRegistration";
constexpr const char* kWinners = "/getWinLossTourHistory";
// Shown for an empty reply, and also for a clock reply that cannot be read as a time.
constexpr const char* kNoReply = "Server is under maintenance please try later";

// 601 s before the start of tournament "1"; the login gives the player 150.5.
constexpr const char* kNoon = "12/18/2026, 12:00:00 PM";

// The extra text goes in after the last member, so it must begin with a comma. It may repeat a
// key: tournament "3" carries "roundTimer" twice, and the tests rely on the later "End" winning
// over "Running".
std::string Row(const std::string& id, const std::string& fee, const std::string& extra = "") {
    return R"({"tournamentId":")" + id + R"(","tournamentTitle":"Cup )" + id +
           R"(","tournamentDescription":"Win every round","startDate":"2026-12-18","startTime":"12:10:01",)"
           R"("entryFee":")" +
           fee +
           R"(","winningPrice":70,"playerLimitInRoom":2,"registerPlayerCount":3,)"
           R"("playerLimitInTournament":64,"commision":10,"gameMode":"Classic","roundTimer":"Running",)"
           R"("currentRound":1)" +
           extra + "}";
}

// The rows go in as they are, so the caller puts the commas between them.
std::string ListOf(const std::string& rows) {
    return R"({"success":"1","message":"ok","getData":[)" + rows + "]}";
}

class TournamentLobbyTest : public hometest::HomeTest {
protected:
    // Only replies are set here; signing in is left to OpenLobby or to the test, so a test can
    // replace a reply before the first request goes out. With a balance of 150.5, cup "1" costs
    // exactly that, cup "2" one more, and cup "3" has ended.
    void SetUp() override {
        Reply(kRegistrations, R"({"success":"1","result":[]})");
        Reply(kList, ListOf(Row("1", "150.5") + "," + Row("2", "151.5") + "," +
                            Row("3", "10", R"(,"roundTimer":"End")")));
        Reply(kClock, kNoon);
        // Round 2 is the last and holds one name, which makes Aarav the winner; round 1 lists both
        // players.
        Reply(kWinners, R"({"success":"1","response":[{"round":1,"name":"Aarav"},{"round":1,"name":"Diya"},)"
                        R"({"round":2,"name":"Aarav"}]})");
    }

    TournamentManager& Lobby() { return *TournamentManager::instance; }
    size_t Rows() { return Lobby().container ? Lobby().container->ChildCount() : 0; }
    // Both must be over before the next tap: the loading screen covers a request, while the button
    // lock swallows taps for a short time after one.
    bool Idle() { return !Shows(MainMenuScreens::LoadingScreen) && !Menu().ISButtonLock(); }

    // From the home screen's Tournaments card to the list, past the lock.
    void OpenLobby(size_t rows = 3) {
        StartSignedIn();
        Press("tournament");
        // The instance is tested first because Rows() dereferences it. If the wait fails, the
        // pop-up's text tells which request went wrong.
        ASSERT_TRUE(RunUntil([&] { return TournamentManager::instance && Rows() == rows && Idle(); }))
            << PopUp();
    }
    void Tap(const std::string& event) {
        engine::Button* button = Find(Lobby().GetNode(), event);
        // A fatal assertion returns from this helper only, which keeps the click off a null
        // button.
        ASSERT_NE(button, nullptr) << event;
        button->Click();
        app->RunFrame();
    }
    // Opens a tournament's details and waits for its clock to be read.
    void OpenDetails(const std::string& id) {
        Tap("tournament_" + id);
        // A failed clock request ends the wait through its pop-up. An ended tournament asks for no
        // clock, so there the wait is over as soon as the lock is.
        ASSERT_TRUE(RunUntil([&] { return Idle() || !PopUp().empty(); }));
    }
    void PressOk() {
        ASSERT_NE(MessageScript::instance, nullptr);
        engine::Button* ok = Find(MessageScript::instance->GetNode(), "ok");
        ASSERT_NE(ok, nullptr);
        ok->Click();
        // The pop-up has to be gone before the test goes on, or a later PopUp() check could read
        // the old message.
        ASSERT_TRUE(RunUntil([&] { return MessageScript::instance == nullptr; }));
        Wait(0.1);
    }
    std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    std::string Detail(const char* path) {
        engine::Node* node = Lobby().tournamentDetailsPanel->Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    std::string RowText(const std::string& id, const char* path) {
        // The row's node is named with a capital "Tournament_", whereas the event its button sends
        // is "tournament_" plus the same id.
        engine::Node* node = Lobby().container->Find("Tournament_" + id + "/" + path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool ActionShown() { return Lobby().tournamentButton->GetNode().ActiveSelf(); }
    bool DetailsShown() { return Lobby().tournamentDetailsPanel->ActiveSelf(); }
    bool ListShown() { return Lobby().tournamentListPanel->ActiveSelf(); }
    std::string LastBody(const std::string& path) {
        std::string body;
        // There is no early exit, so the last matching request wins; the result stays empty if
        // none was sent.
        for (const auto& r : server.Requests())
            if (r.target == path) body = r.body;
        return body;
    }
};

TEST_F(TournamentLobbyTest, ListsTheRowsAndOpensTheDetailsWithTheServerClockCountdown) {
    OpenLobby();
    EXPECT_EQ(LastBody(kRegistrations), R"({"userId":"42"})");
    EXPECT_EQ(RowText("1", "Name"), "Cup 1");
    EXPECT_EQ(RowText("1", "Entry/Text"), "Entry : 150.5");
    // This is playerLimitInRoom; the 3 registered and the limit of 64 appear only in the details.
    EXPECT_EQ(RowText("1", "Players/Text"), "Players : 2");
    EXPECT_EQ(RowText("1", "Prize/Text"), "Prize : 70");
    EXPECT_EQ(RowText("1", "StartTime/Text"), "18/12/2026  12:10:01");

    Tap("tournament_1");
    // The wait ends once the remaining time appears, because the button and the text checked below
    // hold only until the first tick.
    ASSERT_TRUE(RunUntil([&] { return !Shown(Lobby().tournamentRemainingTimeText).empty(); }));
    EXPECT_TRUE(DetailsShown());
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Detail("Heading/Title"), "Cup 1");
    // The details format amounts with two decimals, where the row shows the fee as the server
    // wrote it.
    EXPECT_EQ(Detail("Other/EntryAmt"), "Entry Amount : 150.50");
    EXPECT_EQ(Detail("Other/WinningAmt"), "Winning Amount : 70.00");
    EXPECT_EQ(Detail("Other/StartTime"), "Start Time : 18 Dec 2026, 12:10:01 PM");
    EXPECT_EQ(Detail("Status/RegisteredUsers"), "Registered Users : 3/64");
    // The reply's 601 s show at once; the first tick, a tenth of a second later, closes registration.
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "Register");
    // Registration ends 600 s before the start, so 601 s leave one second. The next tick brings
    // the remaining time to 600 s, which hides the button and shows 00:10:00.
    EXPECT_EQ(Shown(Lobby().tournamentStatusDescText), "Registrations will close in  00:00:01");
    Wait(0.15);
    EXPECT_FALSE(ActionShown());
    EXPECT_EQ(Shown(Lobby().tournamentStatusDescText),
              "You have not registered to this tournament registration time is ended please join other "
              "tournaments");
    EXPECT_EQ(Shown(Lobby().tournamentRemainingTimeText), "Remaining Time : 00:10:00");
    Wait(1.0);
    EXPECT_EQ(Shown(Lobby().tournamentRemainingTimeText), "Remaining Time : 00:09:59");
    EXPECT_TRUE(Lobby().IsCountingDown());

    // Back closes the details and stops the countdown; back again leaves for the Ludo menu.
    Tap("back");
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(DetailsShown());
    EXPECT_FALSE(Lobby().IsCountingDown());
    // The lock from the first tap must run out. The second back then comes through ManagerLinks
    // and not through a button.
    Wait(0.6);
    ASSERT_TRUE(ManagerLinks::Current().TournamentManagerOnClickOnBackButton());
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::LudoMenu); }));
}

TEST_F(TournamentLobbyTest, TheCountdownStopsAnHourAfterTheStart) {
    Reply(kClock, "12/18/2026, 1:10:00 PM");  // 3599 s after the start
    OpenLobby();
    Tap("tournament_1");
    // The countdown lives for a single tick here, so the test waits for the countdown itself and
    // not for the lock to end.
    ASSERT_TRUE(RunUntil([&] { return Lobby().IsCountingDown(); }));
    Wait(0.15);
    // The remaining time goes below zero after the start: -3599 s from the reply, then -3600 s
    // after one tick, which is the limit. The status reads "Ended" although the row still says
    // "Running".
    EXPECT_EQ(Lobby().remainingTime, std::chrono::seconds(-3600));
    EXPECT_FALSE(Lobby().IsCountingDown());
    EXPECT_EQ(Shown(Lobby().tournamentStatusText), "Status : Ended");
}

TEST_F(TournamentLobbyTest, RegistrationsMarkOnlyTheirOwnIdsAndARefreshReopensTheDetailsMarked) {
    // Both the registration and the first row have an empty id, so a plain comparison would mark
    // that row as registered.
    Reply(kRegistrations,
          R"({"success":"1","result":[{"tournamentId":"","round":1,"roundStatus":"Pending"}]})");
    Reply(kList, ListOf(Row("", "10") + "," + Row("1", "10")));
    OpenLobby(2);
    OpenDetails("");
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "Register") << "an empty id matches nothing";
    Tap("back");
    Wait(0.6);
    OpenDetails("1");
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "Register");

    Reply(kRegistrations,
          R"({"success":"1","result":[{"tournamentId":"1","round":1,"roundStatus":"Pending"}]})");
    Wait(0.6);
    Tap("refresh");
    // Two openings asked the clock once each. A refresh inside the details loads the lists again
    // and reopens the same tournament, which makes the third request.
    ASSERT_TRUE(RunUntil([&] { return Sent(kClock) == 3 && Idle(); }));
    EXPECT_TRUE(DetailsShown());
    EXPECT_TRUE(Lobby().currentTournament->isRegistered);
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "UnRegister");
}

TEST_F(TournamentLobbyTest, RegisteringSendsOnceKeepsTheCoinsOfTheReplyAndUnregistering) {
    Reply(kRegister, R"({"success":"1","coins":"0","message":"Registration Success"})");
    Reply(kUnregister, R"({"success":"1","coins":"150.5","message":"Successfully Unregistered"})");
    // The start is 4201 s away, well above the 600 s at which the button disappears, so it stays
    // usable throughout the test.
    Reply(kClock, "12/18/2026, 11:00:00 AM");  // an hour and ten minutes before the start
    OpenLobby();

    // One rupee short: nothing is sent.
    OpenDetails("2");
    // The fee is 151.5 against a balance of 150.5, and the refusal comes before any request.
    Tap("tournament_button");
    EXPECT_EQ(PopUp(), "You don't have sufficient balance to Register");
    EXPECT_EQ(Sent(kRegister), 0u);
    PressOk();
    Tap("back");
    Wait(0.6);

    // A balance equal to the fee registers. A double tap meets the lock; a tap after the lock but
    // before the reply meets the unanswered request.
    OpenDetails("1");
    engine::Button* action = Find(Lobby().GetNode(), "tournament_button");
    ASSERT_NE(action, nullptr);
    action->Click();
    action->Click();
    // Lifting the lock by hand lets the third click through, so only the pending request can stop
    // it. One request in all then proves that both guards hold.
    Menu().ToggleButtonLock(false);
    action->Click();
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Registration Success"; }));
    EXPECT_EQ(Sent(kRegister), 1u);
    EXPECT_EQ(LastBody(kRegister), R"({"userId":"42", "tournamentId":"1"    })");
    // The balance is stored as the reply's own text: "0" after registering and "150.5" after
    // leaving.
    EXPECT_EQ(Game().GetPlayerPersonalDetails().coins, "0");
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "UnRegister");
    EXPECT_EQ(Detail("Status/RegisteredUsers"), "Registered Users : 3/64") << "the count is the list's";
    PressOk();
    Wait(0.6);
    Tap("tournament_button");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Successfully Unregistered"; }));
    EXPECT_EQ(Game().GetPlayerPersonalDetails().coins, "150.5");
    EXPECT_EQ(Shown(Lobby().tournamentButtonText), "Register");
}

TEST_F(TournamentLobbyTest, ABalanceThatIsNoNumberBuysNothing) {
    Reply(kList, ListOf(Row("1", "0.01")));
    Reply(kClock, "12/18/2026, 11:00:00 AM");
    OpenLobby(1);
    // This has to come after signing in, because the login writes the balance. The fee is tiny but
    // not zero, so the text must count for less than 0.01.
    Game().GetPlayerPersonalDetails().coins = "lots";
    OpenDetails("1");
    Tap("tournament_button");
    EXPECT_EQ(PopUp(), "You don't have sufficient balance to Register");
    EXPECT_EQ(Sent(kRegister), 0u);
}

// Each failed request: what the pop-up says and where its OK leads.
struct FailureCase {
    // Used as the test's name, so it must be unique and hold only characters that GoogleTest
    // allows there.
    const char* name;
    const char* path;
    const char* reply;   // the failing reply ("" for an empty one)
    const char* open;    // the tournament whose details are opened first; "" for none
    const char* action;  // the event tapped in the details, if any
    const char* message;
    // Home leaves the lobby, List closes the details and stops their countdown, and StaysInDetails
    // closes just the pop-up.
    enum { Home, List, StaysInDetails } okLeads;
};

// An empty reply gives the fixed maintenance text, while a refused list or registration shows the
// server's own message. "WinnersNone" is different: its "none" is replaced by a fixed text.
// "ClockUnreadable" holds a valid time wrapped in JSON, but the clock's reply must be the bare
// time. The winners cases open cup "3" because the same button asks for winners once a tournament
// has ended.
const FailureCase kFailures[] = {
    {"RegistrationsEmpty", kRegistrations, "", "", "", kNoReply, FailureCase::Home},
    {"ListEmpty", kList, "", "", "", kNoReply, FailureCase::Home},
    {"ListRefused", kList, R"({"success":"0","message":"No tournaments today"})", "", "",
     "No tournaments today", FailureCase::Home},
    {"ClockEmpty", kClock, "", "1", "", kNoReply, FailureCase::List},
    {"ClockUnreadable", kClock, R"({"success":"1","time":"12/18/2026, 12:00:00 PM"})", "1", "", kNoReply,
     FailureCase::List},
    {"RegisterEmpty", kRegister, "", "1", "tournament_button", kNoReply, FailureCase::List},
    {"RegisterRefused", kRegister, R"({"success":"0","coins":"150.5","message":"Tournament is full"})", "1",
     "tournament_button", "Tournament is full", FailureCase::StaysInDetails},
    {"WinnersEmpty", kWinners, "", "3", "tournament_button", kNoReply, FailureCase::List},
    {"WinnersNone", kWinners, R"({"success":"0","message":"none"})", "3", "tournament_button",
     "Winners details are not available, please try later", FailureCase::StaysInDetails},
};

// Deriving from the lobby fixture brings its replies and helpers along; the parameter stays out of
// the plain TEST_F tests.
class TournamentFailureTest : public TournamentLobbyTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TournamentFailureTest, ShowsTheFailureAndOkLeadsOn) {
    const FailureCase& c = GetParam();
    // Registration must still be open for the cases that tap the button. The clock cases replace
    // this reply further down.
    Reply(kClock, "12/18/2026, 11:00:00 AM");
    if (std::string(c.open).empty()) {
        Reply(c.path, c.reply);
        StartSignedIn();
        Press("tournament");
    } else {
        // The list has to load with good replies first; the failing one is set afterwards, so it
        // meets only the request under test.
        OpenLobby();
        Reply(c.path, c.reply);
        OpenDetails(c.open);
        if (*c.action) {
            Wait(0.6);
            Tap(c.action);
        }
    }
    ASSERT_TRUE(RunUntil([&] { return !PopUp().empty() && !Shows(MainMenuScreens::LoadingScreen); }));
    EXPECT_EQ(PopUp(), c.message);
    // Wrapping one side in a string compares the characters and not the two pointers.
    if (c.path == std::string(kRegistrations)) {
        EXPECT_EQ(Sent(kList), 0u) << "no list without registrations";
    }
    PressOk();
    switch (c.okLeads) {
        case FailureCase::Home:
            EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
            break;
        case FailureCase::List:
            EXPECT_TRUE(ListShown());
            EXPECT_FALSE(DetailsShown());
            EXPECT_FALSE(Lobby().IsCountingDown());
            break;
        case FailureCase::StaysInDetails: EXPECT_TRUE(DetailsShown()); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, TournamentFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentLobbyTest, OfflineTheClockFailsWithTheOfflineTextAndOkShowsTheList) {
    OpenLobby();
    // Going offline after the list has loaded leaves the clock as the request that fails, and its
    // text differs from the one for an empty reply.
    app->Network().Force(false);
    Tap("tournament_1");
    ASSERT_TRUE(RunUntil([&] { return !PopUp().empty(); }));
    EXPECT_EQ(PopUp(), "Internet Connection not available.");
    PressOk();
    EXPECT_TRUE(ListShown());
}

TEST_F(TournamentLobbyTest, TheEndedCupShowsItsWinnersPageByPageWithinTheRounds) {
    OpenLobby();
    OpenDetails("3");
    // "End" alone decides this state: the cup has the same start as the others, yet it offers no
    // refresh and never asks the clock.
    EXPECT_FALSE(Lobby().refreshButton->ActiveSelf());
    EXPECT_EQ(Shown(Lobby().tournamentStatusText), "Status : Ended");
    EXPECT_EQ(Shown(Lobby().tournamentStatusDescText), "This tournament is ended");
    EXPECT_EQ(Sent(kClock), 0u);
    Wait(0.6);
    Tap("tournament_button");
    ASSERT_TRUE(RunUntil([&] { return Lobby().tournamentWinnerPopUp->ActiveSelf() && Idle(); }));
    engine::Node& popUp = *Lobby().tournamentWinnerPopUp;
    auto text = [&](const char* path) { return popUp.Find(path)->GetComponent<engine::Text>()->GetText(); };
    auto names = [&] {
        std::string all;
        // A row marked for destruction can still be among the children after a page change, so it
        // is skipped; otherwise names from the old page could mix with the new ones.
        for (const auto& row : Lobby().winnersListContainer->Children())
            if (!row->IsMarkedForDestroy())
                all += row->Find("Text")->GetComponent<engine::Text>()->GetText() + "/" +
                       row->Find("round")->GetComponent<engine::Text>()->GetText() + " ";
        return all;
    };
    EXPECT_EQ(text("TournamentWinner/Text"), "Aarav won this tournament");
    // The heading depends on the page: round 1 shows the participants and the last round the
    // winner. The line above names the winner on every page, here already on the first.
    EXPECT_EQ(text("Round/Text"), "Participants");
    EXPECT_EQ(names(), "Aarav/Round 1 Diya/Round 1 ");
    Tap("prev");
    EXPECT_EQ(Lobby().tournamentWinners->currentRoundNo, 1) << "no page before the first";
    Wait(0.6);
    Tap("next");
    EXPECT_EQ(text("Round/Text"), "Tournament Winner");
    EXPECT_EQ(names(), "Aarav/Round 2 ");
    Tap("next");
    EXPECT_EQ(Lobby().tournamentWinners->currentRoundNo, 2) << "within the lock";
    Wait(0.6);
    Tap("next");
    EXPECT_EQ(Lobby().tournamentWinners->currentRoundNo, 2) << "no page after the last";

    // One back closes the pop-up and the details together and brings the refresh button back for
    // the list.
    Tap("back");
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(popUp.ActiveSelf());
    EXPECT_TRUE(Lobby().refreshButton->ActiveSelf());
    Wait(0.6);
    // The cached winners go with the details: opening again asks once more.
    OpenDetails("3");
    Wait(0.6);
    Tap("tournament_button");
    ASSERT_TRUE(RunUntil([&] { return Sent(kWinners) == 2 && Idle(); }));
}

TEST_F(TournamentLobbyTest, FocusRegainedAsksTheClockAgainWhileTheDetailsAreOpen) {
    OpenLobby();
    app->NotifyFocus(true);
    Wait(0.1);
    EXPECT_EQ(Sent(kClock), 0u) << "the list asks nothing";
    OpenDetails("1");
    ASSERT_EQ(Sent(kClock), 1u);
    // The clock now equals the start exactly, so zero seconds remain, and that already counts as
    // running.
    Reply(kClock, "12/18/2026, 12:10:01 PM");
    app->NotifyFocus(false);
    app->NotifyFocus(true);
    // Losing and regaining focus together add one request to the one made on opening.
    ASSERT_TRUE(RunUntil([&] { return Sent(kClock) == 2 && Idle(); }));
    EXPECT_EQ(Shown(Lobby().tournamentStatusText), "Status : Running");
    EXPECT_EQ(Shown(Lobby().tournamentStatusDescText),
              "You have not registered to this tournament registration time is ended please join other "
              "tournaments");
}

}  // namespace

namespace {

// The levels template's switch shows one panel at a time; its "close" leads home.
TEST_F(TournamentLobbyTest, TheLevelsTemplateSwitchesItsThreePanels) {
    StartSignedIn();
    // The template is placed on the menu's canvas by hand, so its buttons are looked up under this
    // node; Tap would search the lobby, which this test does not open.
    engine::Node& levels = app->GetScene().Instantiate(TournamentLevelsTemplate::Make(), Menu().canvas.Get());
    app->RunFrame();
    auto shown = [&] {
        std::string names;
        // The names of all active panels are joined, so comparing with a single name also proves
        // that the other two are hidden.
        for (const char* panel : {"TournamentLevelScreen", "TournamentListScreen", "TournamentDetailsScreen"})
            if (levels.Find(panel)->ActiveSelf()) names += panel;
        return names;
    };
    EXPECT_EQ(shown(), "TournamentLevelScreen");
    Find(levels, "level")->Click();
    EXPECT_EQ(shown(), "TournamentListScreen");
    Find(levels, "tournament")->Click();
    EXPECT_EQ(shown(), "TournamentDetailsScreen");
    // An unknown event is only logged.
    levels.GetComponent<TournamentScript>()->OnClickOnButton("elsewhere");
    EXPECT_TRUE(capture->Contains("Unhandled event found elsewhere"));
    // Signing in ends on the main menu, so another screen must be up first for "close" to prove
    // that it leads home.
    Menu().ShowScreen(MainMenuScreens::LudoMenu);
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::LudoMenu); }));
    Wait(0.6);
    Find(levels, "close")->Click();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

}  // namespace
