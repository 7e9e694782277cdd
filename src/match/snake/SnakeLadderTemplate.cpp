/*
 * Builds the snake-and-ladder scene in code and wires its parts together. The manager gets the
 * square template, sprites, runs and container that it needs to lay out the board at start. The
 * token's script is handed to the manager, which checks it before a roll, and to the HUD, which
 * reads its square. The buttons only forward taps: roll to the manager, walk to the token and back
 * to the HUD.
 */
#include "match/snake/SnakeLadderTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "match/snake/SnakeBoardLayout.h"
#include "match/snake/SnakeLadderGameManager.h"
#include "match/snake/SnakeLadderHud.h"
#include "match/snake/TokenScriptSnake.h"

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr float kBoardY = 100;      // the board's centre on the canvas
constexpr float kFrameMargin = 12;  // wooden frame around the squares
constexpr float kTokenSize = 52;
// Square 1 is centred at (-297, -297), so the pad lies 95 units straight below it. The pad is 76
// high and its top edge is at -354, which clears the frame's lower edge at -342.
constexpr Vec2 kStartPad{-297, -392};  // below square 1, in the board's space
constexpr float kControlsY = -450;
constexpr Color kInk = Color::FromHex(0x5b3a1a);
constexpr Color kFrame = Color::FromHex(0x6b3d1c);
constexpr Color kGold = Color::FromHex(0xffd54f);

// The label starts empty because AddSquare writes the number into it. AddSquare finds the label by
// the name "Num", so renaming the child here would leave the squares blank.
engine::Template SquareTemplate() {
    return {
        "Square", [](engine::Node& root) {
            UiBuilder(root)
                .Size({SnakeBoardLayout::kSquareSize, SnakeBoardLayout::kSquareSize})
                .Sprite("SnakeLadder/square_even");
            UiBuilder::Child(root, "Num").Stretch(6, 4, 4, 3).Label("", 20, kInk, TextAlign::TopLeft, true);
        }};
}

void BuildTopBar(engine::Node& canvas, SnakeLadderHud& hud) {
    auto bar = UiBuilder::Child(canvas, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = UiBuilder::Child(bar, "Back").Size({84, 84}).At({-308, 4}).Sprite("Buttons/square_purple");
    // The handler keeps a Ref and tests it at each tap, so an empty one makes the tap do nothing.
    // The other buttons follow the same pattern.
    back.OnClick("back", [self = engine::Ref<SnakeLadderHud>(&hud)](const std::string&) {
        if (self) self->OnClickOnBack();
    });
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back");
    UiBuilder::Child(bar, "Title")
        .Size({480, 60})
        .At({20, 4})
        .Label("Snakes & Ladders", 42, kGold, TextAlign::Center, true);
}

// Sets the manager's container on the way and returns the token's script, which the manager, the
// HUD and the walk button all need.
TokenScriptSnake& BuildBoard(engine::Node& canvas, SnakeLadderGameManager& board) {
    const float squares = SnakeBoardLayout::kBoardSize;
    auto frame = UiBuilder::Child(canvas, "Board")
                     .Size({squares + 2 * kFrameMargin, squares + 2 * kFrameMargin})
                     .At({0, kBoardY})
                     .Fill(kFrame, 18);
    // The squares, the picture over them and the token share one frame, so a square's position is
    // where the token goes.
    board.container = &UiBuilder::Child(frame, "Squares").Size({squares, squares}).GetNode();
    // This picture covers the whole grid, so it is kept out of pointer hits.
    UiBuilder::Child(frame, "Paths")
        .Size({squares, squares})
        .Sprite("SnakeLadder/paths")
        .GetImage()
        .raycastTarget = false;
    // Same size and centre as the squares' node, so SquareCentre gives valid coordinates for the
    // token here as well. A shift of only one of the two would put the token beside its squares.
    auto pieces = UiBuilder::Child(frame, "Pieces").Size({squares, squares});
    UiBuilder::Child(pieces, "StartPad")
        .Size({76, 76})
        .At(kStartPad)
        .Fill(Color::White().WithAlpha(0.25f), 38);
    // Starts on the pad, outside the grid, since no square has been reached before the first walk.
    auto token = UiBuilder::Child(pieces, "Token").Size({kTokenSize, kTokenSize}).At(kStartPad);
    auto& script = token.GetNode().AddComponent<TokenScriptSnake>();
    script.picture = &UiBuilder::Child(token, "Picture")
                          .Size({kTokenSize, kTokenSize})
                          .Sprite("Tokens/Set0/RED")
                          .GetNode();
    return script;
}

void BuildControls(engine::Node& canvas, SnakeLadderHud& hud, SnakeLadderGameManager& board,
                   TokenScriptSnake& token) {
    // The group's centre is at -390, so the status line at 98 lands at -292, level with the start
    // pad (100 - 392). It begins at x -220, right of the pad's edge at -259.
    auto controls = UiBuilder::Child(canvas, "Controls").Size({720, 300}).At({0, kControlsY + 60});
    hud.statusText = &UiBuilder::Child(controls, "Status")
                          .Size({520, 56})
                          .At({40, 98})
                          .Label("", 34, Color::White(), TextAlign::Center, true)
                          .GetText();
    // Face 6 is only a dimmed placeholder: the HUD leaves the picture alone until a first roll
    // gives it a face to show.
    hud.dieFace =
        &UiBuilder::Child(controls, "Die")
             .Size({112, 112})
             .At({-250, -60})
             .Sprite("Dices/WhiteDice/face6", Color::White().WithAlpha(SnakeLadderHud::kIdleDieAlpha))
             .GetImage();
    auto roll = UiBuilder::Child(controls, "Roll").Size({220, 96}).At({-30, -60}).Sprite("Buttons/green");
    roll.OnClick("roll", [self = engine::Ref<SnakeLadderGameManager>(&board)](const std::string&) {
        if (self) self->RollDice();
    });
    UiBuilder::Child(roll, "Text")
        .Stretch(0, 8, 0, 0)
        .Label("ROLL", 36, Color::White(), TextAlign::Center, true);
    // Walking is a separate tap from rolling, so the steps wait in the manager's randomNum until
    // the token uses them.
    auto walk = UiBuilder::Child(controls, "Walk").Size({220, 96}).At({220, -60}).Sprite("Buttons/orange");
    walk.OnClick("walk", [self = engine::Ref<TokenScriptSnake>(&token)](const std::string&) {
        if (self) self->MoveToken();
    });
    UiBuilder::Child(walk, "Text")
        .Stretch(0, 8, 0, 0)
        .Label("WALK", 36, Color::White(), TextAlign::Center, true);
}

}  // namespace

engine::Template SnakeLadderTemplate::Make() {
    return {"SnakeLadder", [](engine::Node& root) {
                root.SetName("SnakeLadder");
                engine::Node& canvas = root.CreateChild("Canvas");
                engine::Canvas::AddTo(canvas);
                MenuBackdrop::Build(canvas);
                auto& board =
                    root.CreateChild("SnakeLadderGameManager").AddComponent<SnakeLadderGameManager>();
                // The manager's Start reads the template, sprites, runs and container, so all of
                // them must be set before it runs.
                board.squareTemplate = SquareTemplate();
                // The order matters, as AddSquare picks by number % 2 and keeps index 2 for 100 in
                // a reverse run. The runs below are all forward, so 100 gets the even picture and
                // a printed label.
                board.numberSprites = {"SnakeLadder/square_even", "SnakeLadder/square_odd",
                                       "SnakeLadder/square_100"};
                // One forward run per row: the square at position p prints p + 1.
                for (int row = 0; row < SnakeBoardLayout::kRows; ++row) {
                    // Row 0 runs from 1 to 11 with 11 left out, and row 9 from 91 to 101, so the
                    // rows join without a gap or a repeat.
                    const int first = row * SnakeBoardLayout::kColumns + 1;
                    board.boardRuns.push_back({first, first + SnakeBoardLayout::kColumns, false});
                }
                auto& hud = canvas.AddComponent<SnakeLadderHud>();
                // Must come before the controls, whose walk button needs the token made here.
                TokenScriptSnake& token = BuildBoard(canvas, board);
                // Without this link RollDice could not tell that a walk is under way and would
                // change its steps.
                board.token = &token;
                hud.token = &token;
                BuildControls(canvas, hud, board, token);
                BuildTopBar(canvas, hud);
            }};
}
