// The game history against a local server: the rows with their date text, signs and colours, a record
// that cannot be read, every reply branch and where its OK leads, and a reply after the screen is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "menu/history/GameHistory.h"
#include "menu/history/GameRecord.h"
#include "unit/menu_lists/ListScreensFixture.h"

namespace {

// Compared with the whole request target, so the replies, delays and counts below touch no other
// request.
constexpr const char* kHistory = "/getGameHistory";

// The amount goes in without quotes and so arrives as a JSON number, while isWin and the date are
// quoted. The bet is fixed at 10 and the table at 501, so the rows of a test differ just in date,
// sign and amount.
std::string Record(const std::string& isWin, const std::string& amount, const std::string& date) {
    return R"({"userId":42,"tableId":501,"gameType":"Classic","betValue":10,"winOrLossAmount":)" + amount +
           R"(,"isWin":")" + isWin + R"(","adminCommition":10,"adminAmount":2,"dateAndTime":")" + date + R"("})";
}
// The success argument is a piece of raw JSON: the default is the string "1" with its quotes, and
// a caller wanting another value must bring the quotes along.
std::string History(const std::string& records, const std::string& success = "\"1\"") {
    return R"({"status":true,"success":)" + success + R"(,"message":"Game history","result":[)" + records + "]}";
}

class GameHistoryTest : public liststest::ListScreenTest {
protected:
    // The reply has to be scripted before this call, because opening the screen sends the request.
    // It waits for a count of exactly 1, so it suits one opening per test; a test that opens the
    // screen again has to count from its own starting value.
    GameHistory& OpenHistory() {
        StartSignedIn();
        GameHistory& history = Open<GameHistory>(MainMenuScreens::History);
        EXPECT_TRUE(RunUntil([&] { return Sent(kHistory) == 1 && !Shows(MainMenuScreens::LoadingScreen); }));
        app->RunFrame();
        return history;
    }
    // The column order here is the order of the texts in the expected rows: date, signed amount,
    // game type, bet, table.
    std::vector<std::string> Shown(GameHistory& history) {
        return Rows(history.historyContainer.Get(), {"Date", "Amount", "gameType", "betValue", "tableId"});
    }
    // Indexes the container's children directly, without passing over rows marked for destruction
    // as Rows does. The index agrees with Shown as long as no such row stands before it.
    engine::Color AmountColour(GameHistory& history, size_t row) {
        engine::Node* amount = history.historyContainer->Children()[row]->Find("Amount");
        return amount->GetComponent<engine::Text>()->GetColor();
    }
};

// Four records go in and three rows come out. The third has its date with slashes, cannot be read
// and is passed over without stopping the load, so index 2 below is the Draw record.
TEST_F(GameHistoryTest, RowsShowTheDateAsWrittenSignedAmountsInTheirColoursAndLeaveOutAnUnreadableRecord) {
    Reply(kHistory, History(Record("Win", "18", "2024-03-05T09:07:03") + "," +
                            Record("Loss", "25", "2024-12-25 23:59:00") + "," +
                            Record("Loss", "5", "05/03/2024 09:07:03") + "," +
                            Record("Draw", "25", "2024-03-05T00:00:09.250Z")));
    GameHistory& history = OpenHistory();
    // The player's id leaves as a string, although the records carry it as a number.
    EXPECT_EQ(LastBody(kHistory), R"({"userId":"42"})");
    EXPECT_TRUE(history.historyScreen->ActiveSelf());
    EXPECT_FALSE(history.viewTransactionScreen->ActiveSelf());
    // Day, month and time parts lose their leading zeros, so 09:07:03 becomes 9:7:3. The fraction
    // and the Z of the last date are dropped and the hour stays as sent, with no shift to local
    // time.
    ASSERT_EQ(Shown(history), (std::vector<std::string>{"5/3/2024   9:7:3 | +18 | Classic | 10 | 501",
                                                         "25/12/2024   23:59:0 | -25 | Classic | 10 | 501",
                                                         "5/3/2024   0:0:9 | +25 | Classic | 10 | 501"}));
    // Sign and colour follow different rules: Loss gets the minus, Win gets green. A Draw is
    // neither, so it reads +25 and is red.
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    EXPECT_EQ(AmountColour(history, 0), green);
    EXPECT_EQ(AmountColour(history, 1), red);
    EXPECT_EQ(AmountColour(history, 2), red);
    // A record left out leaves a trace in the log and does not trouble the player with a pop-up.
    EXPECT_TRUE(capture->Contains("game record left out"));
    EXPECT_TRUE(PopUp().empty());

    Wait(0.6);
    Tap(history.GetNode(), "back");
    EXPECT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
}

TEST_F(GameHistoryTest, EachReplyBranchAndWhereItsOkLeads) {
    // One reply and what must follow from it. panelShown is the state of the history panel once
    // the reply has been handled, and afterOk counts just for cases that have a pop-up.
    struct Case {
        std::string reply;
        std::string popUp;  // empty: none
        MainMenuScreens afterOk;
        bool panelShown;
    };
    // No body and a body that is not JSON count as the same failure. An empty result with success
    // "1" is a valid answer with its own text and hides the panel. Success "0" shows neither rows
    // nor pop-up, even though its one record is readable.
    const std::vector<Case> cases = {
        {"", GameHistory::kNoReply, MainMenuScreens::PayoutManagement, true},
        {"not json", GameHistory::kNoReply, MainMenuScreens::PayoutManagement, true},
        {History("", "\"1\""), GameHistory::kNoRecord, MainMenuScreens::PayoutManagement, false},
        {History(Record("Win", "18", "2024-03-05T09:07:03"), "\"0\""), "", MainMenuScreens::History, true},
    };
    StartSignedIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply(kHistory, c.reply);
        GameHistory& history = Open<GameHistory>(MainMenuScreens::History);
        // Requests add up over the loop, so each case counts from here. The count is taken after
        // Open, which relies on the request going out later than the frame in which the component
        // appears.
        const size_t sent = Sent(kHistory);
        ASSERT_TRUE(RunUntil([&] { return Sent(kHistory) == sent + 1 && !Shows(MainMenuScreens::LoadingScreen); }));
        app->RunFrame();
        EXPECT_EQ(PopUp(), c.popUp);
        EXPECT_EQ(history.historyScreen->ActiveSelf(), c.panelShown);
        EXPECT_TRUE(Shown(history).empty());
        if (!c.popUp.empty()) {
            PressOk();
            EXPECT_TRUE(RunUntil([&] { return Shows(c.afterOk); }));
        }
        // Leaves from wherever the case ended, the payout screen or the history itself, so that
        // the next round opens a new history screen.
        Menu().ShowScreen(MainMenuScreens::MainMenu);
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
        Wait(0.6);
    }
}

TEST_F(GameHistoryTest, OfflineTheErrorTextLeadsHome) {
    StartSignedIn();
    // The network has to be off before the screen opens, since opening it starts the load.
    app->Network().Force(false);
    Open<GameHistory>(MainMenuScreens::History);
    ASSERT_TRUE(RunUntil([&] { return !PopUp().empty(); }));
    EXPECT_EQ(PopUp(), "Internet Connection not available.");
    // The request is stopped before it reaches the server. OK then leads home, unlike the
    // unanswered request above, whose OK leads to the payout screen.
    EXPECT_EQ(Sent(kHistory), 0u);
    PressOk();
    EXPECT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
}

TEST_F(GameHistoryTest, AReplyAfterTheScreenIsGoneIsDropped) {
    // An empty history is used on purpose: handled normally it would raise the no-record pop-up,
    // so the absence of a pop-up at the end shows that the reply was dropped.
    Reply(kHistory, History(""));
    Delay(kHistory, std::chrono::milliseconds(300));
    StartSignedIn();
    Open<GameHistory>(MainMenuScreens::History);
    // The screen is left once the server has the request; leaving earlier might mean that no reply
    // is ever on its way.
    ASSERT_TRUE(RunUntil([&] { return Sent(kHistory) == 1; }));
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
    // The server's delay runs in real milliseconds, so this wait is measured on the real clock
    // too. 600 ms is twice the delay, enough for the reply to come in while frames still run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > until; }));
    EXPECT_TRUE(PopUp().empty());
}

// Needs no app or server, hence a plain TEST. The 29th of February passes for 2024 and fails for
// 2023, so the day is checked against the calendar and not merely against a range.
TEST(GameRecordDate, ReadsIsoDatesWithATOrABlankAndRefusesOthers) {
    const std::vector<std::pair<std::string, std::string>> read = {
        {"2024-03-05T09:07:03", "5/3/2024   9:7:3"},
        {"2024-03-05 09:07:03", "5/3/2024   9:7:3"},
        {"2024-03-05T09:07:03.123Z", "5/3/2024   9:7:3"},
        {"2024-02-29 00:00:00", "29/2/2024   0:0:0"},
    };
    for (const auto& [text, shown] : read) {
        GameRecord record;
        const auto parsed = GameRecord::ParseDate(text);
        // Has to be an ASSERT, as the next line reads the parsed value.
        ASSERT_TRUE(parsed) << text;
        record.dateAndTime = *parsed;
        EXPECT_EQ(record.DateText(), shown) << text;
    }
    // Near misses: a date without a time, hour 24, an offset in place of Z, a dot with no digits
    // after it, and a separator other than T or a blank.
    for (const char* bad : {"", "05/03/2024 09:07:03", "2024-03-05", "2023-02-29T00:00:00", "2024-03-05T24:00:00",
                            "2024-03-05T09:07:03+05:30", "2024-03-05T09:07:03.", "2024-03-05X09:07:03"})
        EXPECT_FALSE(GameRecord::ParseDate(bad)) << bad;
}

}  // namespace
