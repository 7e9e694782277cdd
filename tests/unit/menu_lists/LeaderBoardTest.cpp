// The leaderboard against a local server: the first load a second after it opens, the row rules, the
// tabs, unreadable and refused replies, and a slow reply of an earlier tab that must not be drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "menu/leaderboard/LeaderBoard.h"
#include "unit/menu_lists/ListScreensFixture.h"

namespace {

// The query is part of the target, so each tab's reply, delay and count can be set on its own.
constexpr const char* kDay = "/leaderboard?duration=day";
constexpr const char* kWeek = "/leaderboard?duration=week";
constexpr const char* kMonth = "/leaderboard?duration=month";

std::string Board(const std::string& entries) {
    return R"({"message":"Leaderboard","success":1,"status":true,"data":[)" + entries + "]}";
}
// The winnings are pasted in as raw JSON, so they arrive as a number. The name is not escaped and
// must hold no quotes.
std::string Entry(int id, const std::string& name, const std::string& won) {
    return R"({"user_name":")" + name + R"(","userId":)" + std::to_string(id) + R"(,"winWallet":)" + won + "}";
}

class LeaderBoardTest : public liststest::ListScreenTest {
protected:
    // Goes in through the home's button, as a player does, and returns before the first load,
    // which follows about a second later. A test can therefore still look at the waiting state or
    // leave the screen.
    LeaderBoard& OpenBoard() {
        StartSignedIn();
        Press("leaderboard");
        EXPECT_TRUE(RunUntil([&] { return Screen<LeaderBoard>(MainMenuScreens::LeaderBoard) != nullptr; }));
        app->RunFrame();  // its Start
        return *Screen<LeaderBoard>(MainMenuScreens::LeaderBoard);
    }
    // Past the first load and its reply.
    LeaderBoard& OpenLoaded() {
        LeaderBoard& board = OpenBoard();
        AwaitLoad();
        return board;
    }
    // The second covers the pause before the first load. Without it the condition could already
    // hold while the screen is still being built and the fetching notice is not yet up. A failed
    // load ends the wait through its pop-up.
    void AwaitLoad() {
        Wait(1.0);
        EXPECT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData) || !PopUp().empty(); }));
    }
    std::vector<std::string> Shown(LeaderBoard& board) {
        return Rows(board.leadreBoardContainer.Get(), {"no", "Header_", "Amount"});
    }
    // A tab's state is read from its sprite: y_btn for the chosen tab, w_btn for the others.
    static std::string Sprite(const engine::Ref<engine::Image>& tab) {
        return tab ? tab->Sprite().path : "<none>";
    }
};

// Numbers are given before the rows are filtered, but after repeats are dropped. A is 1, the empty
// name takes 2, the second A takes none, C with 0 won takes 3, D is 4, the entry without a name
// takes 5 and E is 6. What is drawn is therefore 1, 4 and 6, and A keeps the 10 of its first
// entry.
TEST_F(LeaderBoardTest, TheFirstLoadComesASecondLaterAndKeepsOneRowPerPlayerWithItsNumber) {
    Reply(kDay, Board(Entry(5, "A", "10") + "," + Entry(7, "", "20") + "," + Entry(5, "A", "30") + "," +
                      Entry(9, "C", "0") + "," + Entry(3, "D", "4") + "," + R"({"userId":11,"winWallet":8})" + "," +
                      Entry(12, "E", "1234.5")));
    LeaderBoard& board = OpenBoard();
    EXPECT_TRUE(Shows(MainMenuScreens::FetchingData));
    EXPECT_TRUE(board.noRecordFound->ActiveSelf());
    EXPECT_EQ(Sprite(board.day_btn), "y_btn");
    EXPECT_EQ(Sprite(board.week_btn), "w_btn");
    EXPECT_EQ(Sprite(board.month_btn), "w_btn");
    // Brackets the pause: nothing sent after 0.9 seconds, and the load is under way shortly after
    // 1.05.
    Wait(0.9);
    EXPECT_EQ(Sent(kDay), 0u);
    Wait(0.15);
    ASSERT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData); }));
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 | A | 10", "4 | D | 4", "6 | E | 1234.5"}));
    EXPECT_FALSE(board.noRecordFound->ActiveSelf());

    // Sent by the screen itself, as a GET without the access token.
    for (const auto& r : server.Requests()) {
        // The server also holds requests made by other screens since sign-in, and those may well
        // carry a token.
        if (r.target != kDay) continue;
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.Header("x-access-token"), "");
    }
}

// The tabs load straight away, without the pause of the first load.
TEST_F(LeaderBoardTest, ATabLoadsItsPeriodAndAnEmptyPeriodShowsOnlyTheNotice) {
    Reply(kDay, Board(Entry(5, "A", "10")));
    Reply(kWeek, Board(Entry(5, "A", "10") + "," + Entry(6, "B", "7.25")));
    Reply(kMonth, Board(""));
    LeaderBoard& board = OpenLoaded();
    ASSERT_EQ(Shown(board).size(), 1u);

    Tap(board.GetNode(), "Week");
    EXPECT_EQ(Sprite(board.week_btn), "y_btn");
    EXPECT_EQ(Sprite(board.day_btn), "w_btn");
    // Works as a wait because the tap's own frame has already put the fetching notice up;
    // otherwise it would pass at once on the old rows.
    ASSERT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData); }));
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 | A | 10", "2 | B | 7.25"}));

    Tap(board.GetNode(), "Month");
    ASSERT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::FetchingData); }));
    app->RunFrame();
    EXPECT_TRUE(Shown(board).empty());
    // A period without players is a normal answer, so it brings the notice in the list and no
    // pop-up.
    EXPECT_TRUE(board.noRecordFound->ActiveSelf());
    EXPECT_TRUE(PopUp().empty());

    // A press inside the button lock would be turned away before its name is looked at, and the
    // line about an unknown event would not be logged.
    Wait(0.6);
    board.OnClickOnButton("share");
    EXPECT_TRUE(capture->Contains("UnHandlled Event found in MainHandller = share"));
}

// The third reply has one entry whose id is a word. That spoils the whole reply, where the game
// history would leave out the single record.
TEST_F(LeaderBoardTest, AnUnreadableOrRefusedReplyTellsThePlayerAndOkLeadsHome) {
    const std::vector<std::string> replies = {
        "<html>busy</html>",
        R"({"message":"x","success":0,"status":false,"data":[]})",
        R"({"message":"x","success":1,"status":true,"data":[{"user_name":"A","userId":"five","winWallet":1}]})",
        "",
    };
    StartSignedIn();
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        Reply(kDay, reply);
        Press("leaderboard");
        AwaitLoad();
        EXPECT_EQ(PopUp(), LeaderBoard::kNoReply);
        EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
        PressOk();
        // Each round starts again from the home screen, so every reply meets a new board and its
        // delayed first load.
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
        Wait(0.6);
    }
}

// Guards against replies that overtake each other: a tab's reply may be drawn just while that tab
// is still the latest one chosen.
TEST_F(LeaderBoardTest, OnlyTheLatestTabsReplyIsDrawn) {
    Reply(kDay, Board(Entry(1, "Day", "1")));
    Reply(kWeek, Board(Entry(2, "Week", "2")));
    Reply(kMonth, Board(Entry(3, "Month", "3")));
    LeaderBoard& board = OpenLoaded();
    // Set after the day has loaded. Week is asked first but answers 400 ms late, so Month, asked
    // second, is drawn before it.
    Delay(kWeek, std::chrono::milliseconds(400));
    Tap(board.GetNode(), "Week");
    Tap(board.GetNode(), "Month");
    ASSERT_TRUE(RunUntil([&] { return Shown(board) == std::vector<std::string>{"1 | Month | 3"}; }));
    // The week's reply comes after the month's and leaves the month's rows alone.
    ASSERT_TRUE(RunUntil([&] { return capture->Contains("leaderboard reply of an earlier tab dropped"); }));
    // Checked after the log line, so the late reply has really been handled and not merely failed
    // to arrive yet.
    app->RunFrame();
    EXPECT_EQ(Shown(board), std::vector<std::string>{"1 | Month | 3"});
    EXPECT_EQ(Sprite(board.month_btn), "y_btn");
    EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
}

// The player leaves about 0.6 seconds after opening, before the first load is due. One more second
// on the home screen passes that moment, so a count of 0 shows that the pending load went away
// with its screen.
TEST_F(LeaderBoardTest, BackPlaysTheClickEvenWhileLockedAndALoadAfterTheScreenIsGoneIsNeverSent) {
    Reply(kDay, Board(Entry(1, "A", "1")));
    LeaderBoard& board = OpenBoard();
    capture->Clear();
    board.OnClickOnButton("back");  // the screen's own lock is still set
    EXPECT_TRUE(capture->Contains("Button is lock"));
    Wait(0.6);
    Tap(board.GetNode(), "back");
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
    Wait(1.0);
    EXPECT_EQ(Sent(kDay), 0u);
}

}  // namespace
