/*
 * Plays the snake-and-ladder scene through its buttons and the space key, runs frames of virtual
 * time, then compares the token's position index, its place on the board and the logged sounds
 * with expected values. Positions count from 0 while squares print from 1, so position 55 is the
 * square marked 56. Reading the sounds also clears them, so each check covers just what played
 * since the last read, and a test reads once to drop earlier sounds before acting. One test
 * instead compares the jump table with the script that draws the board picture.
 */
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SnakeLadderFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/snake/SnakeBoardLayout.h"
#include "match/snake/SnakeLadderHud.h"
#include "match/snake/SnakeLadderJumps.h"

using snaketest::SnakeLadderTest;

namespace {

std::string NumText(const engine::Node& square) {
    const engine::Node* num = square.Find("Num");
    // The placeholder keeps a square without a "Num" child apart from one whose text is empty,
    // which is a valid result for a reverse run's 100.
    return num ? num->GetComponent<engine::Text>()->GetText() : "<no Num>";
}

std::string Picture(const engine::Node& square) {
    return square.GetComponent<engine::Image>()->Sprite().path;
}

// The (from, to) pairs of one list in the board picture's generator, e.g. "LADDERS = [(3, 55), ...]".
std::set<std::pair<int, int>> DrawnJumps(const std::string& list) {
    // An unreadable file leaves the text empty, so the function returns an empty set and the
    // comparison with the table fails there.
    std::ifstream file(LUDO_SOURCE_DIR "/assets/tools/art/snakeladder.py");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    // The leading newline ties the match to the start of a line, so a longer name ending in the
    // same word is not taken for the list.
    const size_t at = source.find("\n" + list + " = [");
    if (at == std::string::npos) return {};
    // The pairs use round brackets, so the first ']' closes the whole list, even when it spans
    // several lines.
    const std::string line = source.substr(at + 1, source.find(']', at) - at);
    std::set<std::pair<int, int>> pairs;
    // Exactly one space must follow the comma: "(3, 55)" is read, "(3,55)" would be skipped.
    const std::regex pair(R"(\((\d+), (\d+)\))");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it)
        pairs.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
    return pairs;
}

// The expected log of a walk: Steps(4, {"Snake"}) is four "TokenMove" entries followed by "Snake".
std::vector<std::string> Steps(int count, std::vector<std::string> then = {}) {
    std::vector<std::string> sounds(count, "TokenMove");
    sounds.insert(sounds.end(), then.begin(), then.end());
    return sounds;
}

TEST_F(SnakeLadderTest, RunsAddNamedNumberedSquaresBothWaysAndTheFirstBuilderKeepsTheInstance) {
    SnakeLadderGameManager* first = SnakeLadderGameManager::instance;
    engine::Node& root = app.GetScene().CreateRoot("Builder");
    auto& builder = root.AddComponent<SnakeLadderGameManager>();
    builder.squareTemplate = Board().squareTemplate;
    builder.numberSprites = {"even", "odd", "hundred"};
    builder.container = &root.CreateChild("Squares");
    app.RunFrame();
    EXPECT_EQ(SnakeLadderGameManager::instance, first);

    // The end number is left out in both directions: 100 to 97 adds 100, 99 and 98, and 7 to 9
    // adds 7 and 8. Equal ends add nothing, so the five runs give 3 + 2 + 1 = 6 squares, appended
    // in call order.
    builder.GenrateBordNumbers(100, 97, true);
    builder.GenrateBordNumbers(7, 9, false);
    builder.GenrateBordNumbers(100, 101, false);
    builder.GenrateBordNumbers(5, 5, false);
    builder.GenrateBordNumbers(5, 5, true);
    struct Square {
        const char* name;
        const char* text;
        const char* picture;
    };
    // 100 of a reverse run keeps the template's empty text; in a forward run it is an even number.
    const std::vector<Square> want = {{"100", "", "hundred"}, {"99", "99", "odd"}, {"98", "98", "even"},
                                      {"7", "7", "odd"},      {"8", "8", "even"},  {"100", "100", "even"}};
    ASSERT_EQ(builder.bordNumnersList.size(), want.size());
    EXPECT_EQ(builder.container->ChildCount(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Node& square = *builder.bordNumnersList[i];
        EXPECT_EQ(square.Name(), want[i].name);
        EXPECT_EQ(NumText(square), want[i].text);
        EXPECT_EQ(Picture(square), want[i].picture);
        EXPECT_EQ(square.Parent(), builder.container.Get());
    }
}

TEST(SnakeLadderJumpsTest, ThePictureDrawsEveryLadderAndSnakeOfTheTableWithTheirSounds) {
    std::set<std::pair<int, int>> ladders, snakes;
    for (const auto& jump : SnakeLadderJumps::kTable) {
        const bool up = jump.kind == SnakeLadderJumps::Kind::Ladder;
        (up ? ladders : snakes).insert({jump.from, jump.to});
        EXPECT_EQ(up, jump.to > jump.from) << jump.from;
        EXPECT_EQ(jump.sound, up ? Sounds::TokenSafeArea : Sounds::Snake) << jump.from;
        // Comparing addresses also catches two entries with the same start, since the lookup can
        // return just one of them.
        EXPECT_EQ(SnakeLadderJumps::From(jump.from), &jump);
    }
    EXPECT_EQ(DrawnJumps("LADDERS"), ladders);
    EXPECT_EQ(DrawnJumps("SNAKES"), snakes);
    EXPECT_EQ(SnakeLadderJumps::From(4), nullptr);
}

TEST_F(SnakeLadderTest, TheBoardHasOneSquarePerPositionPrintingItsPositionPlusOneBesideTheLastOne) {
    const auto& squares = Board().bordNumnersList;
    ASSERT_EQ(squares.size(), 100u);
    const float half = SnakeBoardLayout::kBoardSize / 2;
    for (int p = 0; p < 100; ++p) {
        SCOPED_TRACE(p);
        const std::string number = std::to_string(p + 1);
        EXPECT_EQ(squares[p]->Name(), number);
        EXPECT_EQ(NumText(*squares[p]), number);
        EXPECT_EQ(Picture(*squares[p]), p % 2 ? "SnakeLadder/square_even" : "SnakeLadder/square_odd");
        const engine::Vec2 at = Square(p);
        EXPECT_LT(std::abs(at.x), half);
        EXPECT_LT(std::abs(at.y), half);
        // One square's side between neighbours holds across row ends too, so a step never crosses
        // the board.
        if (p > 0) EXPECT_FLOAT_EQ(engine::Vec2::Distance(at, Square(p - 1)), SnakeBoardLayout::kSquareSize);
    }
    // Rows fill from the bottom and turn back: 1 bottom-left, 10 bottom-right with 11 above it, 100 top-left.
    EXPECT_LT(Square(0).x, Square(9).x);
    EXPECT_FLOAT_EQ(Square(10).x, Square(9).x);
    EXPECT_GT(Square(10).y, Square(9).y);
    EXPECT_LT(Square(99).x, Square(90).x);
    EXPECT_GT(Square(99).y, Square(0).y);
}

// Each walk ends where the steps, the last square and the jump table put it, with a step sound per
// square entered and the jump's sound last.
TEST_F(SnakeLadderTest, WalksEndWhereTheStepsTheLastSquareAndTheJumpsPutThem) {
    struct Case {
        const char* what;
        int from;  // -1: the token's first walk, from its start pad
        int roll;
        int end;
        std::vector<std::string> sounds;
    };
    // A first walk enters position 0 with its first step, so a 4 ends on 3. A later walk sounds
    // its own square again: 20 with a 2 plays 20, 21, 22. From 96 a 6 enters 96 to 99 and drops
    // the steps left over, and passing 97 does not start its slide.
    const std::vector<Case> cases = {
        {"first roll 1 enters the first square", -1, 1, 0, Steps(1)},
        {"first walk ending on 3 climbs to 55", -1, 4, 55, Steps(4, {"TokenSafeArea"})},
        {"a later walk re-enters its square first", 20, 2, 22, Steps(3)},
        {"97 slides to 56", 96, 1, 56, Steps(2, {"Snake"})},
        {"a 6 from 96 ends on the last square", 96, 6, 99, Steps(4)},
        {"the walk button without a new roll", 10, 0, 10, Steps(1)},
        {"only the square reached jumps", 40, 4, 12, Steps(5, {"Snake"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene gives each case a token that has not moved yet, which the cases starting at
        // -1 rely on.
        LoadBoard();
        if (c.from >= 0) Place(c.from);
        Board().randomNum = c.roll;
        Sounds();
        Tap("walk");
        ASSERT_TRUE(WalkEnds());
        EXPECT_EQ(Token().tokenPos, c.end);
        EXPECT_EQ(TokenAt(), Square(c.end));
        // The walk uses up the roll, so a second tap could not repeat it.
        EXPECT_EQ(Board().randomNum, 0);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_FALSE(Token().isFirstMove);
    }
}

TEST_F(SnakeLadderTest, ALadderStartsAfterTheLastStepSoundAndTakesOneSecond) {
    Board().randomNum = 4;
    const double tapped = app.Time().Time();
    Tap("walk");
    EXPECT_EQ(RunUntilSound("TokenSafeArea"), Steps(4, {"TokenSafeArea"}));
    // Four squares of 0.1 s with 0.1 s between them; a step may start in the frame the pause ends.
    EXPECT_NEAR(app.Time().Time() - tapped, 0.7, 0.12);
    // The position index takes the jump's target as the jump starts, while the token is still
    // drawn near square 3.
    EXPECT_EQ(Token().tokenPos, 55);
    EXPECT_LT(engine::Vec2::Distance(TokenAt(), Square(3)), engine::Vec2::Distance(TokenAt(), Square(55)));
    // 0.9 s falls just short of the one-second climb, and the further 0.15 s brings the total to
    // 1.05 s, just past it.
    Wait(0.9);
    EXPECT_TRUE(Token().IsWalking());
    EXPECT_NE(TokenAt(), Square(55));
    Wait(0.15);
    EXPECT_FALSE(Token().IsWalking());
    EXPECT_EQ(TokenAt(), Square(55));
}

TEST_F(SnakeLadderTest, AWalkOrARollAskedForDuringAWalkOrItsJumpIsIgnored) {
    Place(20);
    Board().randomNum = 5;
    Sounds();
    Tap("walk");
    // Six squares at 0.1 s with pauses between them take about 1.1 s, so the presses at 0.3 s land
    // in the middle of the walk.
    Wait(0.3);
    Tap("walk");
    Key("space");
    Tap("roll");
    ASSERT_TRUE(WalkEnds());
    EXPECT_EQ(Token().tokenPos, 25);
    EXPECT_EQ(TokenAt(), Square(25));
    EXPECT_EQ(Sounds(), Steps(6));  // no dice, no second chain

    // 13 + 3 ends on 16, which slides to 6: presses during the slide change nothing.
    Place(13);
    Board().randomNum = 3;
    Tap("walk");
    ASSERT_EQ(RunUntilSound("Snake"), Steps(4, {"Snake"}));
    ASSERT_TRUE(Token().IsWalking());
    Tap("walk");
    Key("space");
    ASSERT_TRUE(WalkEnds());
    EXPECT_EQ(Token().tokenPos, 6);
    EXPECT_EQ(TokenAt(), Square(6));
    // A roll accepted during the slide would have left a number from 1 to 6 here.
    EXPECT_EQ(Board().randomNum, 0);
    EXPECT_TRUE(Sounds().empty());

    // Once the walk is over the die rolls again.
    Tap("roll");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Dice"});
    EXPECT_GE(Board().randomNum, 1);
}

TEST_F(SnakeLadderTest, TheSpaceKeyRollsEveryFaceFromOneToSixWithTheDiceSound) {
    std::set<int> seen;
    for (int roll = 0; roll < 60; ++roll) {
        Key("space");
        ASSERT_EQ(Sounds(), std::vector<std::string>{"Dice"});
        ASSERT_GE(Board().randomNum, 1);
        ASSERT_LE(Board().randomNum, 6);
        // With a fair die, 60 rolls miss some face about once in ten thousand runs.
        seen.insert(Board().randomNum);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(SnakeLadderTest, TheDieShowsTheRollAndTheLineTheTokensSquare) {
    auto& hud = *scene->GetComponentInChildren<SnakeLadderHud>();
    app.RunFrame();
    EXPECT_EQ(hud.statusText->GetText(), "Roll the die, then walk");
    Tap("roll");
    // Kept before walking, because the walk brings the board's number back to 0.
    const int rolled = Board().randomNum;
    app.RunFrame();
    const std::string face = "Dices/WhiteDice/face" + std::to_string(rolled);
    EXPECT_EQ(hud.dieFace->Sprite().path, face);
    EXPECT_EQ(hud.dieFace->GetColor().a, 1.0f);
    Tap("walk");
    ASSERT_TRUE(WalkEnds());
    app.RunFrame();
    EXPECT_EQ(hud.dieFace->Sprite().path, face);  // not the steps counted down
    EXPECT_LT(hud.dieFace->GetColor().a, 1.0f);
    // The expected text is built from the token's final position, so it holds for any roll,
    // including a 4, which climbs to 55 and reads "Square 56".
    EXPECT_EQ(hud.statusText->GetText(), "Square " + std::to_string(Token().tokenPos + 1));
}

}  // namespace
