#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "match/board/DiceScript.h"
#include "support/BoardMatchFixture.h"

using boardtest::BoardMatchTest;

namespace {

// Puts a token on a relative position at once, as a server correction does.
void Place(TokenScript& token, int pos) { token.ValidatePos(pos); }

bool Idle(PlayerScript& seat) { return !seat.IsTokenMoving(); }

TEST_F(BoardMatchTest, ASixTakesATokenOutOfTheYardOntoItsSafeFirstSquare) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    PlayerScript& seat = *Seat(0);
    seat.OnDiceNumberFound(DiceNumber::SIX);
    for (int id = 0; id < 4; ++id) EXPECT_TRUE(Token(0, id).IsActive());
    Token(0, 2).OnClickOnToken(false);
    EXPECT_FALSE(Token(0, 0).IsActive());  // highlights go once a move starts
    ASSERT_TRUE(RunUntil([&] { return Idle(seat); }));
    EXPECT_EQ(Token(0, 2).currentPos, 1);
    EXPECT_EQ(Token(0, 2).GetGlobalPos(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(Manager().GetCurrentPlayer(), &seat);  // a six plays again
}

TEST_F(BoardMatchTest, LandingOnALoneForeignTokenSendsItWalkingBackAndTheKillerPlaysAgain) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    // Seat 2 (global value 26) at relative 31 stands on global 5; seat 0 comes from relative 3.
    Place(Token(2, 0), 31);
    Place(Token(0, 0), 3);
    ASSERT_EQ(Token(2, 0).GetGlobalPos(), 5);
    Seat(0)->diceResult = DiceNumber::TWO;
    Token(0, 0).OnClickOnToken(true);
    ASSERT_TRUE(RunUntil([&] { return Token(2, 0).isMovingTokenToHome; }));
    EXPECT_EQ(Token(0, 0).currentPos, 5);
    EXPECT_TRUE(RunUntil([&] { return !Token(2, 0).IsTokenMoving(); }, 5));
    EXPECT_EQ(Token(2, 0).currentPos, 0);
    EXPECT_TRUE(Token(2, 0).IsAtYardSpot() || RunUntil([&] { return Token(2, 0).IsAtYardSpot(); }, 1));
    EXPECT_EQ(Manager().GetCurrentPlayer(), Seat(0));
}

TEST_F(BoardMatchTest, TwoForeignTokensOnASquareProtectEachOther) {
    StartMatch(GameMode::LOCAL_PLAYER, 4);
    // Global 5: seat 2 relative 31, seat 1 (global value 39) relative 18.
    Place(Token(2, 0), 31);
    Place(Token(1, 0), 18);
    Place(Token(0, 0), 3);
    Seat(0)->diceResult = DiceNumber::TWO;
    Token(0, 0).OnClickOnToken(true);
    ASSERT_TRUE(RunUntil([&] { return Idle(*Seat(0)) && Token(0, 0).currentPos == 5; }));
    RunSeconds(1);
    EXPECT_EQ(Token(2, 0).currentPos, 31);
    EXPECT_EQ(Token(1, 0).currentPos, 18);
    EXPECT_EQ(Manager().GetCurrentPlayer(), Seat(3));  // no kill, no six: the next seat
}

// The fault of a dice result that arrives while the seat's killed token still walks back: the
// movable test waits for the walk instead of leaving the turn without a token to tap.
TEST_F(BoardMatchTest, ADiceResultDuringAWalkBackWaitsForItBeforeTheMovableTest) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    Place(Token(2, 0), 40);
    Token(2, 0).OnGotKilled();
    app.RunFrame();
    ASSERT_TRUE(Token(2, 0).isMovingTokenToHome);
    Seat(2)->OnDiceNumberFound(DiceNumber::SIX);
    app.RunFrame();
    for (int id = 0; id < 4; ++id) EXPECT_FALSE(Token(2, id).IsActive());
    ASSERT_TRUE(RunUntil([&] { return Idle(*Seat(2)); }, 5));
    app.RunFrame();
    for (int id = 0; id < 4; ++id) EXPECT_TRUE(Token(2, id).IsActive()) << id;
}

TEST_F(BoardMatchTest, AComputerSeatMovesOnlyOnceItsWalkBackHasEnded) {
    StartMatch(GameMode::OFFLINE, 2);
    Place(Token(2, 0), 40);
    Token(2, 0).OnGotKilled();
    app.RunFrame();
    Seat(2)->OnDiceNumberFound(DiceNumber::SIX);
    ASSERT_TRUE(RunUntil([&] { return Token(2, 0).currentPos == 0 && !Token(2, 0).isMovingTokenToHome; }, 5));
    ASSERT_TRUE(RunUntil([&] { return Seat(2)->IsTokenMoving(); }, 1));  // then it opens a token
    ASSERT_TRUE(RunUntil([&] { return Idle(*Seat(2)); }, 5));
    int out = 0;
    for (int id = 0; id < 4; ++id) {
        EXPECT_TRUE(Token(2, id).currentPos == 0 || Token(2, id).currentPos == 1) << id;
        out += Token(2, id).currentPos == 1;
    }
    EXPECT_EQ(out, 1);
}

// A quick-variant six from the start of the home column fits none of the computer's situations; the
// seat still moves, over home and on from its first square.
TEST_F(BoardMatchTest, AComputerQuickSixFromTheHomeColumnStartStillMoves) {
    StartMatch(GameMode::OFFLINE, 2, BoardColors::BLUE, true);
    PlayerScript& cpu = *Seat(2);
    for (int id = 1; id < 4; ++id) Place(Token(2, id), 57);
    Place(Token(2, 0), 52);
    Token(2, 0).SetTokenOnQuickModePath(true);
    cpu.OnDiceNumberFound(DiceNumber::SIX);
    ASSERT_TRUE(Token(2, 0).IsTokenMoving());
    ASSERT_TRUE(RunUntil([&] { return Idle(cpu); }, 5));
    EXPECT_EQ(Token(2, 0).currentPos, 1);
    EXPECT_TRUE(cpu.Gate->ActiveSelf());
    cpu.SetIsOneKill(true);
    EXPECT_FALSE(cpu.Gate->ActiveSelf());
}

TEST_F(BoardMatchTest, TheMovableTestFollowsTheDiceAndTheVariant) {
    // Tokens at 0 (yard), 52, 51 and 55; token 1 may or may not be on the quick path.
    struct Case {
        bool quickSeat, onQuickPath;
        DiceNumber dice;
        std::array<bool, 4> movable;
    };
    for (const Case& c : {Case{false, false, DiceNumber::FIVE, {false, true, true, false}},
                          Case{false, false, DiceNumber::SIX, {true, false, true, false}},
                          Case{false, false, DiceNumber::TWO, {false, true, true, true}},
                          Case{false, true, DiceNumber::SIX, {true, false, true, false}},
                          // Quick: a six from the start of the home column goes round again.
                          Case{true, true, DiceNumber::SIX, {true, true, true, false}},
                          Case{true, false, DiceNumber::SIX, {true, false, true, false}},
                          Case{true, true, DiceNumber::FIVE, {false, true, true, false}}}) {
        StartMatch(GameMode::LOCAL_PLAYER, 2, BoardColors::BLUE, c.quickSeat);
        Place(Token(0, 1), 52);
        Place(Token(0, 2), 51);
        Place(Token(0, 3), 55);
        Token(0, 1).SetTokenOnQuickModePath(c.onQuickPath);
        for (int id = 0; id < 4; ++id)
            EXPECT_EQ(Token(0, id).CheckMovableToken(c.dice), c.movable[id])
                << "quick " << c.quickSeat << c.onQuickPath << " dice " << rules::Steps(c.dice) << " token "
                << id;
    }
}

// Bringing a token home gives another turn, as a six or a kill does; a plain move passes the turn on.
TEST_F(BoardMatchTest, BringingATokenHomePlaysAgain) {
    for (const int from : {54, 10}) {
        StartMatch(GameMode::LOCAL_PLAYER, 2);
        ASSERT_TRUE(RunUntil([&] { return Manager().GetCurrentPlayer() == Seat(0); }, 2));
        Place(Token(0, 0), from);
        Seat(0)->diceResult = DiceNumber::THREE;
        Token(0, 0).OnClickOnToken(true);
        ASSERT_TRUE(RunUntil([&] { return Idle(*Seat(0)); }, 5));
        EXPECT_EQ(Token(0, 0).currentPos, from + 3);
        RunSeconds(1);
        EXPECT_EQ(Manager().GetCurrentPlayer(), from == 54 ? Seat(0) : Seat(2)) << from;
    }
}

// On a timer table a killed token walks back but stays drawn on its first square: any number moves it,
// and by exactly one square.
TEST_F(BoardMatchTest, AKilledTokenOfATimerTableStaysOnItsFirstSquare) {
    links.timerGame = true;
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    TokenScript& t = Token(2, 0);
    Place(t, 40);
    t.OnGotKilled();
    ASSERT_TRUE(RunUntil([&] { return !t.IsTokenMoving(); }, 5));
    RunSeconds(0.5);
    EXPECT_EQ(t.currentPos, 0);
    const engine::Vec2 off = t.GetNode().Position() - Seat(2)->GetWayPoint()[0].pos;
    EXPECT_LT(off.x * off.x + off.y * off.y, 1e-6f);
    EXPECT_FALSE(t.IsAtYardSpot());
    EXPECT_TRUE(t.CheckMovableToken(DiceNumber::TWO));
    Seat(2)->diceResult = DiceNumber::TWO;
    t.OnClickOnToken(true);
    ASSERT_TRUE(RunUntil([&] { return Idle(*Seat(2)); }, 5));
    EXPECT_EQ(t.currentPos, 1);
}

TEST_F(BoardMatchTest, ServerPositionsOutsideTheBoardAreIgnored) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    TokenScript& t = Token(0, 0);
    Place(t, 30);
    const auto& square = Seat(0)->GetWayPoint()[29];
    EXPECT_EQ(t.GetNode().Position(), square.pos);
    EXPECT_EQ(t.Getlayer(), square.layer);
    for (int bad : {-1, 58, 1000}) {
        Place(t, bad);
        EXPECT_EQ(t.currentPos, 30) << bad;
    }
    Place(t, 0);
    EXPECT_EQ(t.currentPos, 0);
    EXPECT_TRUE(t.IsAtYardSpot());
}

// The re-layout glides tokens sharing a square; a server correction to the yard meanwhile stops the
// glide, which would otherwise carry the token back onto the ring, movable with any number.
TEST_F(BoardMatchTest, ACorrectionToTheYardStopsARunningLayoutGlide) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    TokenScript& t = Token(0, 0);
    Place(t, 3);
    Place(Token(0, 1), 3);
    Seat(0)->OnTurnCompleted(false, false, false);
    const engine::Vec2 square = Seat(0)->GetWayPoint()[2].pos;
    ASSERT_TRUE(RunUntil([&] { return t.GetNode().Position() != square; }, 0.5));  // the glide has begun
    Place(t, 0);
    RunSeconds(0.5);
    EXPECT_TRUE(t.IsAtYardSpot());
    EXPECT_FALSE(t.CheckMovableToken(DiceNumber::TWO));
}

TEST_F(BoardMatchTest, TokensSharingASquareTakeTheLaneLayoutAfterTheTurn) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    Place(Token(0, 0), 3);
    Place(Token(0, 1), 3);
    Seat(0)->OnTurnCompleted(false, false, false);
    RunSeconds(0.5);
    const engine::Vec2 a = Token(0, 0).GetNode().Position(), b = Token(0, 1).GetNode().Position();
    EXPECT_NE(a, b);
    const engine::Vec2 square = Seat(0)->GetWayPoint()[2].pos;
    EXPECT_NEAR((a.x + b.x) / 2, square.x, 1e-3);
    EXPECT_NEAR((a.y + b.y) / 2, square.y, 1e-3);
    EXPECT_LT(Token(0, 0).GetNode().LocalScale().x, 1);
}

TEST_F(BoardMatchTest, ATapOnTheBoardMovesOnlyAMovableTokenOfASeatPlayedHere) {
    StartMatch(GameMode::OFFLINE, 2);
    engine::Camera* camera = engine::Camera::Main(app.GetScene());
    auto tap = [&](TokenScript& t) {
        app.GetInput().QueuePointerDown(camera->WorldToCanvas(t.GetNode().Position()));
        app.RunFrame();
        app.GetInput().QueuePointerUp(camera->WorldToCanvas(t.GetNode().Position()));
        app.RunFrame();
    };
    ASSERT_TRUE(RunUntil([&] { return Seat(0)->GetDice()->IsDiceRollAvailable(); }));
    Seat(0)->OnDiceNumberFound(DiceNumber::SIX);
    tap(Token(2, 0));  // the computer's token
    EXPECT_FALSE(Token(2, 0).IsTokenMoving());
    links.canClickOnToken = false;  // a screen lies over the board
    tap(Token(0, 3));
    EXPECT_FALSE(Token(0, 3).IsTokenMoving());
    links.canClickOnToken = true;
    tap(Token(0, 3));
    EXPECT_TRUE(Token(0, 3).IsTokenMoving());
}

TEST_F(BoardMatchTest, ComputerSeatsRollByThemselvesAndPassAndPlaySeatsWaitForTheirDice) {
    StartMatch(GameMode::LOCAL_PLAYER, 2);
    RunSeconds(3);
    EXPECT_TRUE(Seat(0)->GetDice()->IsDiceRollAvailable());
    EXPECT_FALSE(Seat(0)->GetDice()->isDiceAnimationRunning);
    Seat(0)->GetDice()->OnClickOnDice(false, false, DiceNumber::ONE);
    EXPECT_TRUE(Seat(0)->GetDice()->isDiceAnimationRunning);
    EXPECT_FALSE(Seat(0)->GetDice()->IsDiceRollAvailable());
}

}  // namespace
