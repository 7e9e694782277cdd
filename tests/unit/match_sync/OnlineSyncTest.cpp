// The match controller following the match server: the start, running updates, the position
// correction, winners, replays, countdowns and the in-match balance refresh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/links/LiveMatchSyncLinks.h"
#include "core/net/GameConstant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/sync/MatchSyncLinks.h"
#include "match/ui/InGameLinks.h"
#include "support/BoardMatchFixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Phase = SocketState;

// Records what the sync asks of the match client, the waiting room and the screens.
class FakeSync : public LiveMatchSyncLinks {
public:
    // Answered to MatchClientState. The fake does not advance it, so each test sets the phase its
    // next list should meet.
    Phase phase = Phase::WaitingForOpponent;
    std::vector<std::string> tableIds;
    int leaves = 0;
    bool waitingRoom = true;
    std::vector<std::string> waitingLists, waitingMessages, waitingTimes;
    int searchingClosed = 0;
    std::vector<std::string> messages;
    std::function<void()> messageAction;
    std::vector<std::string> loginBodies;
    // Kept instead of being called, so a test decides when the server answers and with what body.
    ServerResponseCallback loginReply;
    std::vector<PlayerPersonalDetails> storedPlayers;

    Phase MatchClientState() override { return phase; }
    void MatchClientSetTableId(const std::string& id) override { tableIds.push_back(id); }
    void MatchClientLeaveTable() override { ++leaves; }
    bool WaitingRoomAlive() override { return waitingRoom; }
    void WaitingRoomShowPlayers(const std::string& list) override { waitingLists.push_back(list); }
    void WaitingRoomShowMessage(const std::string& m) override { waitingMessages.push_back(m); }
    void WaitingRoomShowRemainingTime(const std::string& t) override { waitingTimes.push_back(t); }
    void CloseSearchingScreen() override { ++searchingClosed; }
    void ShowMessage(const std::string& m, std::function<void()> onOk, const std::string&) override {
        messages.push_back(m);
        messageAction = std::move(onOk);
    }
    void SetPlayerPersonalDetails(const PlayerPersonalDetails& p) override { storedPlayers.push_back(p); }
    void SendLogin(const std::string& body, ServerResponseCallback onReply) override {
        loginBodies.push_back(body);
        loginReply = std::move(onReply);
    }
};

// A record with the keys that a start list needs, so a test makes a faulty one by erasing or
// overwriting a key. The tokens are pairs of index and position; without them fourToken is an
// empty array.
Json Player(const std::string& id, std::vector<std::pair<int, int>> tokens = {}) {
    Json four = Json::array();
    for (auto [index, pos] : tokens) four.push_back({{"tokenIndex", index}, {"position", pos}});
    return {{"userId", id},      {"userName", "name" + id}, {"image", ""},     {"totalLifes", 3},
            {"Score", "0"},      {"isStart", true},         {"tableId", "T9"}, {"status", "Active"},
            {"fourToken", four}, {"isturn", false},         {"isWin", false},  {"randomBooster", 0},
            {"choiseBooster", 0}};
}

// Events arrive as an array of arguments, so a list of two players becomes [[{...},{...}]].
std::string Event(const Json& value) { return Json::array({value}).dump(); }

class OnlineSyncTest : public boardtest::BoardMatchTest {
protected:
    OnlineSyncTest() : scopedSync_(sync) {}

    // A two-player online table seated by the server: U1 (this device) at seat 0, B7 at seat 2.
    void StartTwoPlayerTable() {
        StartMatch(GameMode::ONLINE, 2);
        Json me = Player("U1"), bot = Player("B7");
        // The bot gets the turn, so tests that need the local player on turn must send another
        // list.
        bot["isturn"] = true;
        Manager().OnPlayerDataFound(Event({me, bot}));
        // Set only after the start list: the same handler treats a list by the client's phase, and
        // the lists that follow are meant as running updates.
        sync.phase = Phase::Game_Running;
        RunSeconds(1);  // past the start's position correction
    }
    // Lives are counted by the sprite shown, not by a stored number, so this checks what the
    // player sees. Missing images are skipped.
    int FilledLives(int seat) {
        int filled = 0;
        for (const auto& life : Seat(seat)->lifeImages) filled += life && life->Sprite().path == "life/full";
        return filled;
    }

    FakeSync sync;

private:
    // Declared after sync, so it is built once the fake exists and is destroyed before it.
    MatchSyncLinks::Scoped scopedSync_;
};

}  // namespace

TEST_F(OnlineSyncTest, TheFirstStartListSeatsTheServersPlayersAndGivesTheTurn) {
    StartMatch(GameMode::ONLINE, 2);
    EXPECT_FALSE(Manager().isBoardInitialised);
    Json waiting = Player("U1");
    // The first player decides whether the list is a start. Here that player says no, so the list
    // goes to the waiting room, although B7 carries isStart true.
    waiting["isStart"] = false;
    Manager().OnPlayerDataFound(Event({waiting, Player("B7")}));
    EXPECT_FALSE(Manager().isBoardInitialised);
    EXPECT_EQ(sync.waitingMessages, std::vector<std::string>{"Waiting For Opponent"});
    ASSERT_EQ(sync.waitingLists.size(), 1u);

    Json bot = Player("B7");
    bot["isturn"] = true;
    // Fractions of a life are cut, not rounded: 2.9 becomes 2, both in the stored details and in
    // the images counted at the end.
    bot["totalLifes"] = 2.9;
    bot["image"] = "";
    Manager().OnPlayerDataFound(Event({Player("U1"), bot}));
    EXPECT_TRUE(Manager().isBoardInitialised);
    // One entry although both lists carried T9: the waiting list did not set the table id.
    EXPECT_EQ(sync.tableIds, std::vector<std::string>{"T9"});
    EXPECT_EQ(sync.searchingClosed, 1);
    EXPECT_GE(links.storedMatchDetails, 1);
    ASSERT_TRUE(links.matchDetails.playerDetails);
    EXPECT_EQ((*links.matchDetails.playerDetails)[1].playerLife, 2);
    EXPECT_EQ(Seat(0)->playerDetails.userId, "U1");
    // In a match of two the opponent sits at seat 2, not seat 1, while the stored player list
    // keeps it at index 1.
    EXPECT_EQ(Seat(2)->playerDetails.userId, "B7");
    // Kept for the balance refresh: one login goes out over the two lists.
    ASSERT_EQ(sync.loginBodies.size(), 1u);
    EXPECT_NE(sync.loginBodies[0].find("\"email\":\"9876543210\""), std::string::npos);
    // The turn is read after a frame has run, as it is after each list further down.
    app.RunFrame();
    EXPECT_EQ(Manager().GetCurrentPlayer(), Seat(2));
    EXPECT_EQ(FilledLives(2), 2);
}

TEST_F(OnlineSyncTest, AStartListLackingAKeyChangesNothing) {
    StartMatch(GameMode::ONLINE, 2);
    Json bot = Player("B7");
    // The missing key sits in the last player, so the whole list has to be checked before the
    // first player is applied.
    bot.erase("choiseBooster");
    Manager().OnPlayerDataFound(Event({Player("U1"), bot}));
    EXPECT_FALSE(Manager().isBoardInitialised);
    EXPECT_TRUE(sync.tableIds.empty());
    EXPECT_FALSE(links.matchDetails.playerDetails);
    EXPECT_EQ(sync.searchingClosed, 0);
    // A faulty start list is dropped altogether. It does not fall back to being shown as a waiting
    // list.
    EXPECT_TRUE(sync.waitingLists.empty());
}

TEST_F(OnlineSyncTest, RunningListsUpdateLivesScoresDeparturesAndTheTurn) {
    StartTwoPlayerTable();
    Json me = Player("U1"), bot = Player("B7");
    me["totalLifes"] = 1;
    // The score arrives here as a number and elsewhere as text; the label shows the same digits
    // either way.
    me["Score"] = 42;
    me["isturn"] = true;
    // A player who has left stays in the list. The status marks the departure, not a missing
    // entry.
    bot["status"] = "Left";
    Manager().OnPlayerDataFound(Event({me, bot}));
    EXPECT_EQ(FilledLives(0), 1);
    ASSERT_TRUE(Seat(0)->myscore);
    EXPECT_EQ(Seat(0)->myscore->GetText(), "42");
    EXPECT_TRUE(Seat(2)->IsLeft());
    app.RunFrame();
    EXPECT_EQ(Manager().GetCurrentPlayer(), Seat(0));

    // Now nobody is on turn, so the current player must become null and the glow must go out,
    // rather than the last turn staying in place.
    me["isturn"] = false;
    Manager().OnPlayerDataFound(Event({me, bot}));
    app.RunFrame();
    EXPECT_EQ(Manager().GetCurrentPlayer(), nullptr);
    EXPECT_FALSE(Seat(0)->turnGlowAnimation->ActiveSelf());
}

TEST_F(OnlineSyncTest, TheCorrectionMovesTokensToTheSnapshotAfterTheValidateDelay) {
    StartTwoPlayerTable();
    // The delay is a static shared by the whole test program, so its value is put back at the end.
    const float saved = GameConstant::POS_VALIDATE_DELAY;
    GameConstant::POS_VALIDATE_DELAY = 0.9f;
    // Out-of-range entries keep what the snapshot held; token 3 stays in the yard.
    Manager().OnPlayerDataFound(Event({Player("U1", {{0, 5}, {1, 60}, {7, 3}}), Player("B7", {{0, 12}})}));
    // After 0.5 s the 0.9 s delay is still running. The next 0.6 s bring the total to 1.1 s, past
    // it.
    RunSeconds(0.5);
    EXPECT_EQ(Token(0, 0).currentPos, 0);
    RunSeconds(0.6);
    EXPECT_EQ(Token(0, 0).currentPos, 5);
    EXPECT_EQ(Token(0, 1).currentPos, 0);
    EXPECT_EQ(Token(2, 0).currentPos, 12);
    // The list named tokens 0, 1 and 7, so the entry at index 2 was not sent and must still carry
    // its own id.
    EXPECT_EQ(Manager().tokenPos.playerTokenPosData[0].tokenPos[2].tokenId, 2);

    // Five tokens leave the player's snapshot as it was.
    Manager().OnPlayerDataFound(
        Event({Player("U1", {{0, 9}, {1, 9}, {2, 9}, {3, 9}, {0, 9}}), Player("B7", {{0, 12}})}));
    // 1.2 s is longer than the delay, so a token still on 5 shows that the five entries for 9 were
    // ignored and not merely late.
    RunSeconds(1.2);
    EXPECT_EQ(Token(0, 0).currentPos, 5);
    GameConstant::POS_VALIDATE_DELAY = saved;
}

// The correction waits POS_VALIDATE_DELAY: 0.1 s until a token first moves in the app run, 0.9 s from
// then on, also at a later table.
TEST_F(OnlineSyncTest, TheCorrectionWaitsATenthUntilTheRunsFirstMoveAndNineTenthsAfter) {
    const float saved = GameConstant::POS_VALIDATE_DELAY;
    GameConstant::POS_VALIDATE_DELAY = 0.1f;  // as the app starts
    // A running list corrects the local token 0 to `pos` after `seconds` (and at most a few frames).
    auto expectCorrectionAfter = [&](int pos, double seconds) {
        // Time is taken from the app's clock, which the test frames advance, so the result does
        // not hang on the speed of the machine.
        const double sent = app.Time().Time();
        Manager().OnPlayerDataFound(Event({Player("U1", {{0, pos}}), Player("B7")}));
        ASSERT_TRUE(RunUntil([&] { return Token(0, 0).currentPos == pos; }, 2));
        const double waited = app.Time().Time() - sent;
        // Bounded on both sides: a 0.1 s wait must end between 0.1 and 0.2 s, a 0.9 s wait between
        // 0.9 and 1.0 s, so neither can pass for the other.
        EXPECT_GE(waited, seconds);
        EXPECT_LE(waited, seconds + 0.1);
    };
    StartTwoPlayerTable();
    expectCorrectionAfter(5, 0.1);

    // This replay is the first move of the run. The move must end before the next measurement, or
    // the correction would meet a token still on its way.
    Manager().OnTokenMoveEventFound(R"([{"userId":"B7","tokenIndex":1,"diceNum":6}])");
    ASSERT_TRUE(RunUntil([&] { return !Seat(2)->IsTokenMoving(); }, 5));
    expectCorrectionAfter(9, 0.9);

    // The phase goes back so that the next list counts as a start again. The delay is not reset by
    // hand, which makes the last check prove that it outlives a table.
    sync.phase = Phase::WaitingForOpponent;
    StartTwoPlayerTable();
    expectCorrectionAfter(7, 0.9);
    GameConstant::POS_VALIDATE_DELAY = saved;
}

TEST_F(OnlineSyncTest, WinnersAreAddedOnceAndOnlyTheFirstOfAList) {
    StartMatch(GameMode::ONLINE, 4);
    Json early = Player("B7");
    early["isStart"] = false;
    early["isWin"] = true;
    // A single player is wrapped explicitly, because the JSON library may take braces around one
    // value as a copy of it instead of a list of one.
    Manager().OnPlayerDataFound(Event(Json::array({early})));  // no board yet: nothing to win
    EXPECT_FALSE(Manager().IsInvoking("ShowWinning"));

    Manager().OnPlayerDataFound(Event({Player("U1"), Player("B7"), Player("B8"), Player("B9")}));
    sync.phase = Phase::Game_Running;
    Json a = Player("B8"), b = Player("B9");
    // Both win in the same list, and the list is sent twice. Only B8, the first, is recorded, and
    // the repeat adds neither B8 again nor B9.
    a["isWin"] = b["isWin"] = true;
    Manager().OnPlayerDataFound(Event({Player("U1"), Player("B7"), a, b}));
    Manager().OnPlayerDataFound(Event({Player("U1"), Player("B7"), a, b}));
    ASSERT_TRUE(links.matchDetails.winnersList);
    EXPECT_EQ(*links.matchDetails.winnersList, std::vector<std::string>{"B8"});
    EXPECT_TRUE(Manager().IsInvoking("ShowWinning"));

    sync.phase = Phase::NULL_;  // the result screen reset the client: winners still count
    // B9 is now the first winner of its list, so it joins behind B8.
    Manager().OnPlayerDataFound(Event(Json::array({b})));
    EXPECT_EQ(*links.matchDetails.winnersList, (std::vector<std::string>{"B8", "B9"}));
}

TEST_F(OnlineSyncTest, ReplaysOtherPlayersRollsAndMovesButNotOwnEchoes) {
    StartTwoPlayerTable();
    // U1 plays on this device, so its roll coming back from the server must not start the
    // animation.
    Manager().OnDiceResultFound(R"([{"userId":"U1","diceNumber":3}])");
    EXPECT_FALSE(Seat(0)->dice->isDiceAnimationRunning);
    Manager().OnDiceResultFound(R"([{"userId":"B7","diceNumber":7}])");
    EXPECT_FALSE(Seat(2)->dice->isDiceAnimationRunning);
    Manager().OnDiceResultFound(R"([{"userId":"B7","diceNumber":6}])");
    EXPECT_TRUE(Seat(2)->dice->isDiceAnimationRunning);
    RunSeconds(1);

    // The cases are the local player's own move, faces just outside 1 to 6, and token indexes just
    // outside 0 to 3, which would reach past the seat's four tokens.
    for (const char* ignored : {R"([{"userId":"U1","tokenIndex":0,"diceNum":6}])",
                                R"([{"userId":"B7","tokenIndex":0,"diceNum":0}])",
                                R"([{"userId":"B7","tokenIndex":0,"diceNum":7}])",
                                R"([{"userId":"B7","tokenIndex":4,"diceNum":6}])",
                                R"([{"userId":"B7","tokenIndex":-1,"diceNum":6}])"})
        Manager().OnTokenMoveEventFound(ignored);
    EXPECT_FALSE(Seat(2)->IsTokenMoving());
    EXPECT_FALSE(Seat(0)->IsTokenMoving());
    Manager().OnTokenMoveEventFound(R"([{"userId":"B7","tokenIndex":1,"diceNum":6}])");
    EXPECT_TRUE(Token(2, 1).IsTokenMoving());
    EXPECT_TRUE(RunUntil([&] { return !Token(2, 1).IsTokenMoving(); }, 5));
    // A six brings a token out of the yard onto position 1; it does not advance it by six.
    EXPECT_EQ(Token(2, 1).currentPos, 1);
}

// Two seconds or less left in the local turn hide the dice; more keep it shown.
TEST_F(OnlineSyncTest, TheTurnTimerHidesTheDiceAtTwoSecondsOrLess) {
    StartTwoPlayerTable();
    Json me = Player("U1");
    me["isturn"] = true;
    // 2.5 is there to catch a timer cut to whole seconds: read as 2, it would hide the dice too
    // early.
    for (auto [seconds, shown] :
         {std::pair{"3", true}, {"2.5", true}, {"2", false}, {"1.5", false}, {"0", false}}) {
        // The list is sent again in each round, because a countdown of two or less has taken the
        // roll away and the next case needs it back.
        Manager().OnPlayerDataFound(Event({me, Player("B7")}));
        app.RunFrame();
        ASSERT_EQ(Manager().GetCurrentPlayer(), Seat(0));
        ASSERT_TRUE(Seat(0)->GetDice()->IsDiceRollAvailable());
        Manager().OnPlayerTurnCountDownFound(std::string("[") + seconds + "]");
        EXPECT_EQ(Seat(0)->GetDice()->dice->Enabled(), shown) << seconds;
        EXPECT_EQ(Seat(0)->GetDice()->IsDiceRollAvailable(), shown) << seconds;
    }
}

TEST_F(OnlineSyncTest, TurnTimerShowsOnTheCurrentSeat) {
    StartTwoPlayerTable();
    Manager().OnPlayerTurnCountDownFound("[10]");
    // The seat holds one second less than was received: 10 gives 9.
    EXPECT_EQ(Seat(2)->turnRemainingTime, 9);
    Manager().OnPlayerTurnCountDownFound("[1e300]");  // shown as a long turn, not read past int
    EXPECT_GT(Seat(2)->turnRemainingTime, 9);
    // Text that is no number leaves the long turn from the line before in place, instead of
    // setting it to zero.
    Manager().OnPlayerTurnCountDownFound("[\"x\"]");
    EXPECT_GT(Seat(2)->turnRemainingTime, 9);
}

struct TimeOutCase {
    GameMode mode;
    // Put between brackets as it stands, so it is a JSON number and can be negative or a fraction.
    const char* seconds;
    // True when a message box announces the result, false when the table is left through the
    // delayed call instead.
    bool walkOver;
};

class WaitingTimeOutTest : public OnlineSyncTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(WaitingTimeOutTest, LeavesTheTableOrGivesTheWalkOver) {
    StartMatch(GetParam().mode, 2);
    // 25 is above zero, so it is only shown as the remaining time. The time-outs below add nothing
    // to waitingTimes.
    Manager().OnMatchStartCountDownFound("[25]");
    EXPECT_EQ(sync.waitingTimes, std::vector<std::string>{"25"});
    // The same time-out is sent twice, because the server may repeat it: the table must be left
    // once, and at most one message box may open.
    Manager().OnMatchStartCountDownFound(std::string("[") + GetParam().seconds + "]");
    Manager().OnMatchStartCountDownFound(std::string("[") + GetParam().seconds + "]");
    EXPECT_EQ(sync.waitingMessages.back(), "Opponent waiting time out.");
    EXPECT_EQ(sync.messages.size(), GetParam().walkOver ? 1u : 0u);
    EXPECT_EQ(Manager().IsInvoking("LeaveAfterWaitingTimeOut"), !GetParam().walkOver);
    // The leave is counted in both outcomes: a walk-over also gives up the table at the server.
    EXPECT_EQ(sync.leaves, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, WaitingTimeOutTest,
                         ::testing::Values(TimeOutCase{GameMode::ONLINE, "0", false},
                                           TimeOutCase{GameMode::TOURNAMENT, "-0.5", true},
                                           TimeOutCase{GameMode::TOURNAMENT, "0", true},
                                           TimeOutCase{GameMode::TOURNAMENT, "-1", false}));

TEST_F(OnlineSyncTest, CountdownsNeedTheWaitingRoom) {
    StartMatch(GameMode::ONLINE, 2);
    sync.waitingRoom = false;
    // Zero would be a time-out, as in the cases above. Without a waiting room it must neither
    // leave the table nor post a message.
    Manager().OnMatchStartCountDownFound("[0]");
    EXPECT_EQ(sync.leaves, 0);
    EXPECT_TRUE(sync.waitingMessages.empty());
}

TEST_F(OnlineSyncTest, BotWinnerFollowsEveryEvent) {
    StartTwoPlayerTable();
    Manager().OnBotFound(R"(["Yes"])");
    EXPECT_TRUE(Manager().IsBotWinner());
    // The flag follows the latest event, so a No must take back an earlier Yes.
    Manager().OnBotFound(R"(["No"])");
    EXPECT_FALSE(Manager().IsBotWinner());
}

// The server's bot flag halves the sixes of the local dice once a token is out (6 in 20, 3 in 20).
TEST_F(OnlineSyncTest, TheBotFlagReachesTheLocalDiceOdds) {
    StartTwoPlayerTable();
    // Position 10 puts a token out of the yard, without which the flag would not change the odds.
    Token(0, 0).ValidatePos(10);
    auto sixShare = [&] {
        constexpr int kRolls = 3000;
        int sixes = 0;
        for (int i = 0; i < kRolls; ++i) {
            Seat(0)->continuesSixAppearCount = 0;  // every roll a free one, not the one after a six
            sixes += Seat(0)->GetDiceNumber() == DiceNumber::SIX;
        }
        return static_cast<double>(sixes) / kRolls;
    };
    Manager().OnBotFound(R"(["Yes"])");
    // With 3000 rolls the share strays by less than 0.01 as a standard deviation, so 0.04 leaves
    // ample room. The two accepted ranges, 0.11 to 0.19 and 0.26 to 0.34, do not overlap, so a
    // flag without effect fails.
    EXPECT_NEAR(sixShare(), 0.15, 0.04);
    Manager().OnBotFound(R"(["No"])");
    EXPECT_NEAR(sixShare(), 0.30, 0.04);
}

TEST_F(OnlineSyncTest, BalanceRefreshStoresTheRecordAndRaisesTheBalance) {
    StartTwoPlayerTable();
    // The start has already sent the login, and the fake holds its reply handler. Calling it
    // several times plays several answers.
    ASSERT_TRUE(sync.loginReply);
    std::vector<std::string> balances;
    auto listening =
        InGameManager::UpdateBalanceEvent.Add([&](const std::string& c) { balances.push_back(c); });
    // A refusal that still carries a balance, then a lost connection with an empty body: neither
    // may store a record or raise the event.
    sync.loginReply(RequestType::Login, R"({"success":0,"result":{"availableBalance":"5"}})", true, "");
    sync.loginReply(RequestType::Login, "", true, "Internet Connection not available.");
    EXPECT_TRUE(sync.storedPlayers.empty());
    sync.loginReply(RequestType::Login,
                    R"({"success":"1","result":{"availableBalance":"75.5","mainWallet":"50"}})", true, "");
    ASSERT_EQ(sync.storedPlayers.size(), 1u);
    EXPECT_EQ(sync.storedPlayers[0].mainWallet, "50");
    // The missing winWallet reads as "000" here, so the stored record does not keep an older
    // amount.
    EXPECT_EQ(sync.storedPlayers[0].winWallet, "000");
    // The event carries availableBalance, not mainWallet, and is raised once, for the accepted
    // reply alone.
    EXPECT_EQ(balances, std::vector<std::string>{"75.5"});
}

TEST_F(OnlineSyncTest, MalformedEventsChangeNothing) {
    StartTwoPlayerTable();
    // The start has stored the match details already, so the check compares with this count
    // instead of zero.
    const int stored = links.storedMatchDetails;
    // Ranges from an empty and a cut-off text to well-formed JSON of the wrong shape. Each text
    // goes to every handler, since each one parses for itself.
    for (const char* bad :
         {"", "[", "null", "[{}]", "[[{}]]", "[[1,2]]", "[[{\"userId\":5}]]", "[\"text\"]"}) {
        Manager().OnPlayerDataFound(bad);
        Manager().OnDiceResultFound(bad);
        Manager().OnTokenMoveEventFound(bad);
        Manager().OnMessageFound(bad);
        Manager().OnMatchStartCountDownFound(bad);
        Manager().OnPlayerTurnCountDownFound(bad);
        Manager().OnBotFound(bad);
    }
    // Longer than the correction delay, so a correction started by a bad list would have run by
    // the time the tokens are checked.
    RunSeconds(1);
    EXPECT_EQ(links.storedMatchDetails, stored);
    EXPECT_EQ(sync.tableIds.size(), 1u);
    EXPECT_FALSE(Seat(2)->IsLeft());
    for (int id = 0; id < 4; ++id) EXPECT_EQ(Token(2, id).currentPos, 0);
}

TEST_F(OnlineSyncTest, TheLocalSeatsGiftButtonChoosesTheGiftsTarget) {
    StartTwoPlayerTable();
    // No target is set until a gift button is pressed, so the value read after the click can only
    // come from it.
    EXPECT_FALSE(InGameLinks::Current().TargetPlayerForGift());
    EXPECT_FALSE(Seat(2)->playerUI->Find("Gift")->ActiveSelf());
    // Only the local seat shows the button, and pressing it names the local player, U1, as the
    // target.
    Seat(0)->playerUI->Find("Gift")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(InGameLinks::Current().TargetPlayerForGift(), "U1");
}
