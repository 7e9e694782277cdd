// The transaction history against a local server: the request, the merged newest-first order with
// entries left out taking no place, every reply branch and where its OK leads, the detail view with
// a game's opponents, and a reply after the screen is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/net/replies/Transaction_data.h"
#include "core/state/GlobalGameManager.h"
#include "engine/ui/Image.h"
#include "unit/menu_lists/ListScreensFixture.h"
#include "wallet/history/TransactionRecord.h"

namespace {

constexpr const char* kTransition = "/transition";

// Builds the whole reply around raw JSON. The text in lists goes between the brackets of data as
// it stands, so "" gives an empty data array, while "[],[],[]" gives three inner lists without
// entries. The screen answers these two differently. The success value goes in unquoted, as a
// number.
std::string HistoryReply(const std::string& lists, const std::string& success = "1") {
    return R"({"success":)" + success + R"(,"message":"Transactions","status":true,"data":[)" + lists + "]}";
}
// The amount is pasted in unquoted, so "30.5" arrives as a number. The status is fixed to Success
// because a Pending or Failed payment would leave the row with its template texts and nothing to
// compare.
std::string PaymentEntry(const std::string& amount, const std::string& created) {
    return R"({"paymentType":"upi","status":"Success","amount":)" + amount + R"(,"created":")" + created + R"("})";
}
// Bet and coins are unquoted numbers, and together they decide the row: a win of 20 and 16 shows
// +36, a win with 0 coins is left out. The two opponents are fixed, one who won and one who lost,
// so the detail view has both wordings to show.
std::string GameEntry(const std::string& isWin, const std::string& bet, const std::string& coins, const std::string& created) {
    return R"({"isWin":")" + isWin + R"(","betvalue":)" + bet + R"(,"coins":)" + coins + R"(,"created":")" + created +
           R"(","subusers":[{"user_name":"Ravi","isWin":"Win"},{"user_name":"Meena","isWin":"Loss"}]})";
}

class TransactionRecordTest : public liststest::ListScreenTest {
protected:
    // Waits for the fetch to begin before waiting for it to end. With the second wait alone, a
    // screen that had not yet started fetching would pass at once and the rows would be read too
    // early. The checks are EXPECT because a gtest ASSERT can't be used in a function that returns
    // a value.
    TransactionRecord& OpenHistory() {
        TransactionRecord& history = Open<TransactionRecord>(MainMenuScreens::TransactionHistory);
        EXPECT_TRUE(RunUntil([&] { return history.IsFetching(); }));  // from its first frame
        EXPECT_TRUE(RunUntil([&] { return !history.IsFetching(); }));
        app->RunFrame();
        return history;
    }
    // Reads what is really in the list, one string per row with the three texts joined by " | ",
    // so that order, texts and left-out entries are checked in a single comparison.
    std::vector<std::string> Shown(TransactionRecord& history) {
        return Rows(history.historyContainer.Get(), {"Amount", "Header_small", "Date"});
    }
    // Rows are named by their place on the screen, so Row1 is the newest shown entry, wherever it
    // stood in the reply.
    engine::Node& Row(TransactionRecord& history, const std::string& name) {
        engine::Node* row = history.historyContainer->Find(name);
        EXPECT_NE(row, nullptr) << name;
        return *row;
    }
};

TEST_F(TransactionRecordTest, EntriesMergeNewestFirstWithEqualDatesInTheirOrderAndLeftOutOnesTakeNoPlace) {
    // Inner lists come oldest first; within one list equal dates show the server's later entry first,
    // across lists the earlier list's entry first.
    const std::string games = "[" + GameEntry("Loss", "10", "0", "2024-03-05T10:00:00") + "," +
                              GameEntry("Win", "20", "16", "2024-03-05T12:00:00") + "," +
                              GameEntry("Win", "20", "0", "2024-03-05T13:00:00") + "," +
                              GameEntry("Loss", "5", "0", "2024-03-05T12:00:00") + "]";
    const std::string payments = "[" + PaymentEntry("30", "2024-03-05T12:00:00") + "," + PaymentEntry("40", "2024-03-06T08:30:00") + "]";
    // The empty list in the middle counts as one of the three lists in the log but adds no entry,
    // and must not disturb the order of its neighbours.
    Reply(kTransition, HistoryReply(games + ",[]," + payments));
    StartSignedIn();
    TransactionRecord& history = OpenHistory();

    // Login and other requests of the signed-in game reach the same server, so they are skipped
    // here.
    for (const auto& r : server.Requests()) {
        if (r.target != kTransition) continue;
        EXPECT_EQ(r.body, "userId=42");
        EXPECT_EQ(r.HeaderMap().count("x-access-token"), 0u) << "the history is fetched by user id alone";
    }
    // Three entries share 12:00. The lost 5 stands after the win in the games list and so comes
    // first, then the +36 of that win (20 + 16), then the payment from the later list. The win at
    // 13:00 has no prize and is missing.
    EXPECT_EQ(Shown(history), (std::vector<std::string>{
                                  "+40 | Added by online payment | 03/06/2024 08:30",
                                  "-5 | Game Lost | 03/05/2024 12:00",
                                  "+36 | Game Win | 03/05/2024 12:00",
                                  "+30 | Added by online payment | 03/05/2024 12:00",
                                  "-10 | Game Lost | 03/05/2024 10:00",
                              }));
    // By date the left-out win of 13:00 would have been second. The second child is still called
    // Row2, so the numbering runs over shown rows without a gap.
    EXPECT_EQ(history.historyContainer->Children()[1]->Name(), "Row2");
    EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
    EXPECT_TRUE(PopUp().empty());
    EXPECT_TRUE(capture->Contains("transaction data api call satrt"));
    EXPECT_TRUE(capture->Contains("transaction lenth  =  3"));
    // This count is of entries received, before any is left out: four games and two payments make
    // 6, although five rows are shown.
    EXPECT_TRUE(capture->Contains("all data count  = 6"));

    // Lets the button lock run out, as a tap made too early is ignored.
    Wait(0.6);
    Tap(history.GetNode(), "back");
    EXPECT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
}

// Goes through the replies in one session, so each round has to end on the main menu for the next
// one to open the screen afresh. Besides the message it checks whether the history panel stays
// visible behind it.
TEST_F(TransactionRecordTest, EachReplyBranchAndWhereItsOkLeads) {
    struct Case {
        std::string reply;
        std::string popUp;  // empty: none, the list stays
        bool panelShown;
    };
    // The third case carries a good entry but success 0, and still counts as no reply. The last
    // two both hold no entries: an empty data array brings the no-record message and hides the
    // panel, while three empty lists pass as a valid history with no rows and no message.
    const std::vector<Case> cases = {
        {"", TransactionRecord::kNoReply, true},
        {"<html>busy</html>", TransactionRecord::kNoReply, true},
        {HistoryReply("[" + PaymentEntry("30", "2024-03-05T12:00:00") + "]", "0"), TransactionRecord::kNoReply, true},
        {HistoryReply(""), TransactionRecord::kNoRecord, false},
        {HistoryReply("[],[],[]"), "", true},
    };
    StartSignedIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply(kTransition, c.reply);
        TransactionRecord& history = OpenHistory();
        EXPECT_EQ(PopUp(), c.popUp);
        EXPECT_EQ(history.historyScreen->ActiveSelf(), c.panelShown);
        EXPECT_TRUE(Shown(history).empty());
        if (c.popUp.empty()) {
            EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
        } else {
            PressOk();
            EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PayoutManagement); }));
            // The hub's login refresh takes the overlay down if the history left it up.
            EXPECT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData); }));
        }
        // Leaves by the menu whichever way the case ended, and then waits for the menu and the
        // button lock, so that one case can't affect the next.
        Menu().ShowScreen(MainMenuScreens::MainMenu);
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
        Wait(0.6);
    }
}

// Looks at the overlay while the message is still open. The check after OK in the previous test
// can't tell who removed it, because the hub takes it down as well.
TEST_F(TransactionRecordTest, AnUnreadableOrMissingReplyTakesTheOverlayDownBeforeItsMessage) {
    StartSignedIn();
    // One body is empty and the other breaks off in the middle of a JSON object.
    for (const char* reply : {"", "{\"success\":"}) {
        SCOPED_TRACE(reply);
        Reply(kTransition, reply);
        OpenHistory();
        // An ASSERT, since without the message there is no OK to press in the steps below.
        ASSERT_EQ(PopUp(), TransactionRecord::kNoReply);
        EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
        PressOk();
        ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PayoutManagement); }));
        Wait(0.6);
    }
}

TEST_F(TransactionRecordTest, ARowOpensItsDetailViewWithTheOpponentsAndCloseViewGoesBack) {
    // The game is a day newer than the payment, so it becomes Row1 and the payment Row2. They come
    // in separate inner lists.
    Reply(kTransition, HistoryReply("[" + GameEntry("Loss", "10", "0", "2024-03-05T10:00:00") + "],[" +
                             PaymentEntry("30.5", "2024-03-04T12:00:00") + "]"));
    StartSignedIn();
    TransactionRecord& history = OpenHistory();
    engine::Node& view = *history.viewTransactionScreen;
    EXPECT_FALSE(view.ActiveSelf());

    Tap(Row(history, "Row1"), "viewTransaction");
    ASSERT_TRUE(view.ActiveSelf());
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement/Image/Amount"), "-10");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement/Date"), "03/05/2024 10:00");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement/Header_"), "Lost from ");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement/Header_small"), "Game Lost");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement_profile/Header_small"), "Game Lost");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement_profile/Header_"), "Asha");
    // Looks the image up again on each call, so the same lambda gives the current sprite after the
    // second row has been opened.
    auto sprite = [&](const char* path) { return view.Find(path)->GetComponent<engine::Image>()->Sprite().path; };
    EXPECT_EQ(sprite("RechargeHistoryElement/Image"), history.view_red_sprite.path);
    EXPECT_EQ(sprite("RechargeHistoryElement/status"), "lost");
    // The heading tells the result from the player's side and the small text gives the opponent's
    // own: Ravi won, so the player lost to him.
    EXPECT_EQ(Rows(history.transaction_profile_context.Get(), {"Header_", "Header_small"}),
              (std::vector<std::string>{"Lost From Ravi | Win", "Win From Meena | Loss"}));

    Wait(0.6);
    Tap(view, "closeView");
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_TRUE(history.t_historyScreen->ActiveSelf());

    // An entry without opponents shows none, not the last game's.
    Tap(Row(history, "Row2"), "viewTransaction");
    EXPECT_EQ(TextOf(view, "RechargeHistoryElement/Image/Amount"), "+30.5");
    EXPECT_EQ(sprite("RechargeHistoryElement/Image"), history.view_green_sprite.path);
    EXPECT_EQ(sprite("RechargeHistoryElement/status"), "win");
    EXPECT_TRUE(Rows(history.transaction_profile_context.Get(), {"Header_"}).empty());

    // The lock holds a second tap back.
    Wait(0.6);
    // The first close goes through after the wait and Row1 opens the view again. The close that
    // follows without a wait is refused, which leaves the view open.
    Tap(view, "closeView");
    Tap(Row(history, "Row1"), "viewTransaction");
    Tap(view, "closeView");
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_TRUE(capture->Contains("Button is lock"));
}

// The reply holds an empty data array, which would bring up the no-record message if the closed
// screen still handled it. An empty pop-up at the end therefore shows that the reply was dropped.
TEST_F(TransactionRecordTest, AReplyAfterTheScreenIsGoneIsDropped) {
    Reply(kTransition, HistoryReply(""));
    Delay(kTransition, std::chrono::milliseconds(300));
    StartSignedIn();
    // Uses Open rather than OpenHistory, which would wait until the reply had been handled.
    Open<TransactionRecord>(MainMenuScreens::TransactionHistory);
    // The request has to be on its way before the screen is left, otherwise there might be no late
    // reply to drop.
    ASSERT_TRUE(RunUntil([&] { return Sent(kTransition) == 1; }));
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
    // Measured by the real clock, like the server's delay. 600 ms is twice that delay, so the
    // reply has had time to arrive.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > until; }));
    EXPECT_TRUE(PopUp().empty());
}

}  // namespace

namespace {

// A guest (logged out, no user id) who reaches the screen sends an empty id and gets the refusal's message.
TEST_F(TransactionRecordTest, AGuestSendsAnEmptyIdAndIsLedBackToTheHub) {
    // Signs in first and logs out afterwards, so the game is fully started and just the user id is
    // missing.
    StartSignedIn();
    GlobalGameManager::instance->LogOut();
    // The refusal has neither success nor data. Its own text is not what appears: the pop-up shows
    // the same fixed message as for an unreadable reply.
    Reply(kTransition, R"({"status":false,"message":"Missing field \"userId\""})");
    OpenHistory();
    EXPECT_EQ(LastBody(kTransition), "userId=");
    EXPECT_EQ(PopUp(), TransactionRecord::kNoReply);
    PressOk();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PayoutManagement); }));
}

}  // namespace
