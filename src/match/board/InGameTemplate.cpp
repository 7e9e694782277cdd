/*
 * Builds the scene of a match in code and connects it to the controller on the root. Make wraps
 * Build in a named template, and Build creates the board, seats, lane layouts, canvas and seat
 * panels, storing each reference in InGameManager as it appears. Pictures that depend on the
 * players are left empty here and are filled when a seat is set up. Later code finds many nodes by
 * name or path, so the names given here are a contract with PlayerScript and the manager. Order
 * matters in Build: the squares must exist before the way points are looked up, and the canvas
 * before the panels are hung on it.
 */
#include "match/board/InGameTemplate.h"

#include <algorithm>
#include <string>

#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "match/ai/AIManager.h"
#include "match/board/BoardLayout.h"
#include "match/board/BoardSquares.h"
#include "match/board/ClickDetector.h"
#include "match/board/DiceScript.h"
#include "match/board/InGameManager.h"
#include "match/board/LaneTemplates.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/net/SocketController.h"
#include "match/results/WinnerListTemplate.h"
#include "match/rules/BoardGeometry.h"
#include "match/ui/InGameCanvasTemplate.h"
#include "match/ui/InGameUiManager.h"

using engine::UiBuilder;
using engine::Vec2;
using rules::BoardGeometry;

namespace {

// The order is the index of the manager's sprite arrays: tokenSprites[2] gets the GREEN picture of
// the chosen set.
constexpr const char* kColours[4] = {"BLUE", "YELLOW", "GREEN", "RED"};
// The position is the "themeNumber" that PlayerScript::SetUpPanel reads from the preferences, so a
// new order would give saved themes other name plates.
constexpr const char* kThemes[5] = {"default", "neon", "wood", "snow", "jungle"};
constexpr float kBoardUnits = BoardLayout::kBoardPixels / BoardLayout::kSquarePixels;
constexpr float kTokenSize = 0.9f;  // world units
// PlayerScript collects these slots as its life pictures and fills them from the first upward.
constexpr int kLifeSlots = 3;

// Seat panels and score texts in seat order: seat 0 bottom-left beside its yard, then around the board
// the way the quadrants lie (seat 1 bottom-right, seat 2 top-right, seat 3 top-left).
constexpr Vec2 kPanelPlaces[4] = {{-180, -430}, {180, -430}, {180, 430}, {-180, 430}};
constexpr Vec2 kScorePlaces[4] = {{-300, -360}, {300, -360}, {300, 360}, {-300, 360}};

// The size is in the node's local units, so a parent's scale applies on top. The sprite may be
// empty: the renderer then stands ready for a picture set later.
engine::SpriteRenderer& AddSprite(engine::Node& node, engine::SpriteRef sprite, Vec2 size, int order) {
    auto& sr = node.AddComponent<engine::SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.size = size;
    sr.sortingOrder = order;
    return sr;
}

// An inactive node is still created with its renderer, so the seat can look it up by name in
// PlayerScript::Init and merely switch it on when it is needed.
engine::Node& AddSpriteChild(engine::Node& parent, const std::string& name, engine::SpriteRef sprite, Vec2 at,
                             Vec2 size, int order, bool active) {
    engine::Node& node = parent.CreateChild(name);
    node.SetLocalPosition(at);
    AddSprite(node, std::move(sprite), size, order);
    node.SetActive(active);
    return node;
}

// The midpoint of spots 0 and 3 is the yard's centre as long as these two lie diagonally opposite;
// spots at (1, 1) and (3, 3) would give (2, 2).
Vec2 YardCentre(int quadrant) {
    return (BoardLayout::YardSpot(quadrant, 0) + BoardLayout::YardSpot(quadrant, 3)) * 0.5f;
}

// The node's name is the token's id, which is how PlayerScript::Init finds tokens "0" to "3". The
// picture has no sprite yet, as its colour is only known when the seat is initialised.
void BuildToken(engine::Node& seat, int quadrant, int id, int tokenSet) {
    engine::Node& token = seat.CreateChild(std::to_string(id));
    token.SetLocalPosition(BoardLayout::YardSpot(quadrant, id));
    // The tag tells the click detector that this node is a token, and the circle below, with a
    // radius of 0.45 squares, is the area that can be hit.
    token.SetTag(ClickDetector::kTokenTag);
    token.AddComponent<engine::CircleCollider2D>().radius = kTokenSize / 2;
    engine::Node& picture = token.CreateChild("Token");
    AddSprite(picture, {}, {kTokenSize, kTokenSize}, 10);
    engine::Node& effect =
        AddSpriteChild(picture, "ActiveTokenEffect", "Tokens/ActiveTokenEffect", {}, {1.3f, 1.3f}, 9, false);
    // The sparkle is active from the start but hangs under the effect node, so it shows only while
    // that effect is switched on.
    if (tokenSet == 2)
        AddSpriteChild(effect, "Sparkle", "Tokens/ActiveTokenEffect", {}, {0.7f, 0.7f}, 11, true);
    token.AddComponent<TokenScript>();
}

// The sorting orders used here stack the seat's pictures: the glow at 2, the gate at 5, the tokens
// from 9 to 11, the left mark and score plate at 40 and the win effect at 45. A new picture has to
// pick its number with these in mind.
engine::Ref<PlayerScript> BuildSeat(engine::Node& root, int seatIndex, int tokenSet) {
    const int q = BoardGeometry::SeatQuadrant(seatIndex);
    engine::Node& seat = root.CreateChild("Player" + std::to_string(seatIndex));
    const Vec2 yard = YardCentre(q);
    AddSpriteChild(seat, "TurnGlowEffect", "Seat/TurnGlow", yard, {6, 6}, 2, false);
    for (int id = 0; id < BoardGeometry::kTokensPerSeat; ++id) BuildToken(seat, q, id, tokenSet);
    AddSpriteChild(seat, "Left_Image", {}, yard, {2, 2}, 40, false);
    AddSpriteChild(seat, "scoreimg", {}, yard + Vec2{0, -2.4f}, {2, 1}, 40, false);
    // The closed gate sits on the square where the home column begins.
    engine::Node& gate = AddSpriteChild(seat, "Gate", "Board/SplashDot", BoardLayout::HomeColumnSquare(q, 0),
                                        {0.8f, 0.8f}, 5, false);
    gate.GetComponent<engine::SpriteRenderer>()->color = engine::Color::FromHex(0x303030, 0.85f);
    AddSpriteChild(seat, "WinEffect", "Ranks/1", yard, {3, 3}, 45, false);
    return &seat.AddComponent<PlayerScript>();
}

// The child names and paths, such as "Bg/Image", "PhotoBG/Photo" and "Timer/Bar", are what
// PlayerScript::SetUpPanel searches for. A renamed node isn't reported there; the matching part of
// the panel just stays unset. The panel gets no place of its own, only a size.
engine::Node& BuildPanel(engine::Node& canvas, int seatIndex) {
    UiBuilder panel = UiBuilder::Child(canvas, "PlayerPanel" + std::to_string(seatIndex)).Size({340, 150});
    UiBuilder bg = UiBuilder::Child(panel, "Bg").Stretch().Fill(engine::Color::FromHex(0x2A1B4D, 0.85f), 18);
    UiBuilder::Child(bg, "Image").Size({240, 64}).At({40, 38}).Sprite({});
    // A ring round the picture.
    UiBuilder photoBg = UiBuilder::Child(panel, "PhotoBG")
                            .Size({100, 100})
                            .At({-110, 10})
                            .Fill(engine::Color::FromHex(0xFFFFFF, 0.9f), 50);
    UiBuilder::Child(photoBg, "Photo").Size({84, 84}).Sprite("user_icon/user");
    UiBuilder::Child(panel, "UserName").Size({220, 40}).At({40, 38}).Label("", 26);
    UiBuilder::Child(panel, "mobile")
        .Size({160, 30})
        .At({10, -2})
        .Label("", 20, engine::Color::FromHex(0xD8D0F0));
    UiBuilder dice = UiBuilder::Child(panel, "dice").Size({80, 80}).At({115, -18}).Sprite({});
    // The glow is wider than the dice, 100 against 80, so it is taken out of hit testing;
    // otherwise it would catch taps meant for the dice or for what lies around it.
    UiBuilder::Child(dice, "DiceGlowEffect")
        .Size({100, 100})
        .Sprite("Seat/TurnGlow")
        .Active(false)
        .GetImage()
        .raycastTarget = false;
    dice.GetNode().AddComponent<engine::Button>();
    dice.GetNode().AddComponent<DiceScript>();
    UiBuilder timer = UiBuilder::Child(panel, "Timer")
                          .Size({300, 10})
                          .At({-10, -62})
                          .Fill(engine::Color::FromHex(0x000000, 0.4f), 5);
    UiBuilder bar = UiBuilder::Child(timer, "Bar").Stretch().Fill(engine::Color::FromHex(0x4CD964), 5);
    // The bar is stretched over its frame and drawn by its fill amount, not by its width. It
    // starts empty, and PlayerScript::ShowRemainingTime sets the share of the turn that is left.
    bar.GetImage().fillMethod = engine::FillMethod::Horizontal;
    bar.GetImage().SetFillAmount(0);
    UiBuilder::Child(panel, "Message")
        .Size({260, 110})
        .At({0, 120})
        .Sprite("Panels/chat_bubble")
        .Active(false);
    UiBuilder::Child(panel, "Boosters").Size({60, 60}).At({150, 60});
    UiBuilder lives = UiBuilder::Child(panel, "Life_Container").Size({120, 32}).At({10, -36});
    // The slots stand at x = -36, 0 and 36. Their order among the children counts, because
    // UpdateLife fills slot i when i is below the number of lives.
    for (int i = 0; i < kLifeSlots; ++i)
        UiBuilder::Child(lives, "Life" + std::to_string(i))
            .Size({28, 28})
            .At({-36.0f + 36.0f * i, 0})
            .Sprite("Seat/LifeFull");
    UiBuilder chat = UiBuilder::Child(panel, "Chat").Size({48, 48}).At({-150, 60}).Sprite("Icons/chat");
    chat.GetNode().AddComponent<engine::Button>();
    UiBuilder gift = UiBuilder::Child(panel, "Gift").Size({48, 48}).At({-100, 60}).Sprite("Icons/gift");
    gift.GetNode().AddComponent<engine::Button>();
    return panel;
}

}  // namespace

// A number outside the range takes the nearest set, so 7 becomes 3 and -1 becomes 0. The builder
// captures the clamped value by copy, as it may run after this call has returned.
engine::Template InGameTemplate::Make(int tokenSet) {
    const int set = std::clamp(tokenSet, 0, kTokenSets - 1);
    return {"InGame" + std::to_string(set), [set](engine::Node& root) { Build(root, set); }};
}

void InGameTemplate::Build(engine::Node& root, int tokenSet) {
    engine::Node& background = root.CreateChild("Background");
    // The background hangs on the root and not on the scaled world node, so its pixel size is
    // divided by kSquarePixels alone. Order -20 keeps it behind the board at 0.
    auto& bgSprite = AddSprite(background, "Backgrounds/default",
                               {720 / BoardLayout::kSquarePixels, 1280 / BoardLayout::kSquarePixels}, -20);
    // The board art is laid out one unit per square; the world node fits it to the main camera's view.
    engine::Node& world = root.CreateChild("World");
    // Everything under this node is measured in squares: a token of 0.9 squares appears 0.36 world
    // units wide.
    world.SetLocalScale({kWorldScale, kWorldScale});
    engine::Node& boardNode = world.CreateChild("Board");
    auto& boardSprite = AddSprite(boardNode, {}, {kBoardUnits, kBoardUnits}, 0);
    BoardSquares::Build(boardNode);

    auto& manager = root.AddComponent<InGameManager>();
    manager.board = &boardSprite;
    manager.background = &bgSprite;
    // These lookups depend on BoardSquares::Build having run on the board node above; before it
    // the nodes don't exist.
    manager.mainWayPoints = boardNode.Find("mainWayPoints");
    for (int q = 0; q < 4; ++q)
        manager.childWayPoint[q] = boardNode.Find("childWayPoint/" + std::to_string(q));
    for (int c = 0; c < 4; ++c) {
        const std::string colour = kColours[c];
        manager.tokenSprites[c] = "Tokens/Set" + std::to_string(tokenSet) + "/" + colour;
        manager.leftPlayerSprites[c] = "Seat/LeftMark/" + colour;
        manager.player_score_sprite[c] = "Seat/ScorePlate/" + colour;
        manager.defaultboardSprites[c] = "Boards/default/" + colour;
        manager.playerProfileSprites[c] = "Seat/ProfileFrame/" + colour;
    }
    for (const char* theme : kThemes)
        manager.userNameSprites.emplace_back(std::string("Seat/NamePlate/") + theme);

    // The seats are built in index order under the world node, so seat i of the manager is node
    // "Player" plus i, and it gets panel i and score text i further down.
    for (int seat = 0; seat < 4; ++seat) manager.playersScript[seat] = BuildSeat(world, seat, tokenSet);
    engine::Node& horizontal = world.CreateChild("tokensHorizontalPosTemplate");
    LaneTemplates::Build(horizontal, true);
    // The lane layouts are only read for places, scales and orders, so they stay switched off.
    horizontal.SetActive(false);
    engine::Node& vertical = world.CreateChild("tokensVerticalPosTemplate");
    LaneTemplates::Build(vertical, false);
    vertical.SetActive(false);
    manager.tokensHorizontalPosTemplate = &horizontal;
    manager.tokensVerticalPosTemplate = &vertical;
    // Order 60 puts this picture above the seats' highest, the win effect at 45.
    manager.tokenAnimation = &AddSpriteChild(world, "tokenAnimation", "Ranks/1", {}, {4, 4}, 60, true);

    InGameUiManager& screens = InGameCanvasTemplate::Build(root);
    // The two later token sets end on the ranked list, the first two on the result panels.
    if (tokenSet >= 2)
        screens.screens[static_cast<size_t>(InGameScreens::WinnerScreen)] = WinnerListTemplate::Make();
    // The canvas node comes from InGameCanvasTemplate::Build and is dereferenced without a test,
    // so that call has to stay ahead of this line.
    engine::Node& canvas = *root.Find("Canvas");
    // The seats' layer was added as the canvas's last child. Taking the tips node's place moves it
    // beneath the tips and the layers after them, which then draw over the panels.
    UiBuilder seats = UiBuilder::Child(canvas, "BoardUi").Stretch();
    if (engine::Node* tips = canvas.Find(InGameCanvasTemplate::kTipsNode))
        seats.GetNode().SetSiblingIndex(tips->SiblingIndex());
    UiBuilder timerBox = UiBuilder::Child(seats, "RoomTimer").Size({200, 50}).At({0, 380});
    manager.room_is_timer = &UiBuilder::Child(timerBox, "Time").Stretch().Label("", 30).GetText();
    UiBuilder panelRefs = UiBuilder::Child(seats, "UiPosRef");
    UiBuilder scoreRefs = UiBuilder::Child(seats, "Ui_score_PosRef");
    for (int seat = 0; seat < 4; ++seat) {
        manager.playerBoardUI[seat] = &BuildPanel(seats, seat);
        manager.playerBoardscore_text[seat] = &UiBuilder::Child(seats, "ScoreText" + std::to_string(seat))
                                                   .Size({96, 40})
                                                   .Label("", 24)
                                                   .GetNode();
        // The reference nodes hold nothing but a position and are named by number, separate from
        // the panels, so a place can be given to a panel without being tied to its seat.
        UiBuilder::Child(panelRefs, std::to_string(seat)).At(kPanelPlaces[seat]);
        UiBuilder::Child(scoreRefs, std::to_string(seat)).At(kScorePlaces[seat]);
    }
    manager.UiPosRef = &panelRefs.GetNode();
    manager.Ui_score_PosRef = &scoreRefs.GetNode();

    root.AddComponent<AIManager>();
    root.AddComponent<ClickDetector>();
    root.AddComponent<SocketController>();
}
