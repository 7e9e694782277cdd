/*
 * Builds the game-mode area from plain UI nodes: a wide card with two online tables, two square
 * cards, a tournament bar and a row of four pills. Build makes the online card first and the rest
 * after it, and each control that can be tapped is tied to an event name and the MenuHandller
 * through HomeButton::Bind. Nothing is kept here: the nodes live in the tree under the given
 * screen, and what an event does is decided by the handler. Positions are fixed canvas units, and
 * the rows share the outer edges x -330 and 330.
 */
#include "menu/home/ModeCardsTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/home/HomeButton.h"
#include "menu/home/MenuHandller.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kSoftWhite = Color::FromHex(0xffffff, 0.85f);

// Makes a card that is one button as a whole: the event is bound to the card node, not to a part
// of it. The builder is returned so that the caller can hang pictures and text on the card.
UiBuilder ModeCard(engine::Node& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                   Color color, const std::string& event, MenuHandller& home) {
    auto card = UiBuilder::Child(parent, name).Size(size).At(at).Fill(color, 30);
    HomeButton::Bind(card, event, home);
    // A lighter band across the top gives the card some depth.
    auto shine = UiBuilder::Child(card, "Shine")
                     .Anchors({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Size({-12, size.y * 0.45f})
                     .At({0, -6})
                     .Fill(Color::White().WithAlpha(0.12f), 26);
    // The band lies over the upper part of the card, so it is kept out of hit testing and a tap
    // there still counts for the card.
    shine.GetImage().raycastTarget = false;
    return card;
}

// Title and line span the card's width less 24 units, so a 320 wide card leaves 296 for text. The
// line sits 40 below the title: a titleY of -30 puts it at -70.
void CardText(engine::Node& card, const std::string& title, const std::string& line, float titleY,
              float titleSize) {
    UiBuilder::Child(card, "Title")
        .Anchors({0, 0.5f}, {1, 0.5f})
        .Size({-24, 56})
        .At({0, titleY})
        .Label(title, titleSize, Color::White(), TextAlign::Center, true);
    UiBuilder::Child(card, "Line")
        .Anchors({0, 0.5f}, {1, 0.5f})
        .Size({-24, 34})
        .At({0, titleY - 40})
        .Label(line, 24, kSoftWhite, TextAlign::Center);
}

void BuildOnlineCard(engine::Node& root, MenuHandller& home) {
    auto card =
        UiBuilder::Child(root, "Online").Size({660, 224}).At({0, 208}).Fill(Color::FromHex(0x2f6fe0), 30);
    // This card is only a background: the two buttons on it carry the events, so the card itself
    // takes no taps.
    card.GetImage().raycastTarget = false;
    UiBuilder::Child(card, "Shine")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size({-12, 100})
        .At({0, -6})
        .Fill(Color::White().WithAlpha(0.12f), 26)
        .GetImage()
        .raycastTarget = false;
    UiBuilder::Child(card, "Title")
        .Size({420, 56})
        .At({-90, 60})
        .Label("Play Online", 44, Color::White(), TextAlign::Left, true);
    UiBuilder::Child(card, "Line")
        .Size({420, 34})
        .At({-90, 18})
        .Label("Real players, real cash prizes", 24, kSoftWhite, TextAlign::Left);
    UiBuilder::Child(card, "Coin").Size({112, 112}).At({250, 44}).Sprite("Icons/coin");
    const struct {
        const char* name;
        const char* caption;
        const char* event;
        const char* sprite;
        float x;
    } tables[] = {{"TwoPlayers", "2 PLAYERS", "online2", "Buttons/green", -160},
                  {"FourPlayers", "4 PLAYERS", "online4", "Buttons/orange", 160}};
    // At 300 wide and x -160 and 160, the buttons cover -310 to -10 and 10 to 310, which leaves 20
    // between them and 20 to each edge of the card.
    for (const auto& t : tables) {
        auto button = UiBuilder::Child(card, t.name).Size({300, 92}).At({t.x, -58}).Sprite(t.sprite);
        HomeButton::Bind(button, t.event, home);
        UiBuilder::Child(button, "Text")
            .Stretch(0, 8, 0, 0)
            .Label(t.caption, 32, Color::White(), TextAlign::Center, true);
    }
}

void BuildModeCards(engine::Node& root, MenuHandller& home) {
    auto practice =
        ModeCard(root, "Practice", {320, 236}, {-170, -34}, Color::FromHex(0x1f9d55), "offline", home);
    UiBuilder::Child(practice, "Picture").Size({96, 96}).At({0, 50}).Sprite("Dices/WhiteDice/face6");
    CardText(practice, "Practice", "Play the computer", -30, 38);

    auto local =
        ModeCard(root, "PassAndPlay", {320, 236}, {170, -34}, Color::FromHex(0xe8792b), "localplayer", home);
    const char* pair[] = {"Tokens/Set0/RED", "Tokens/Set0/YELLOW", "Tokens/Set0/GREEN"};
    // The tokens stand at x -56, 0 and 56; being 64 wide, neighbours overlap by 8.
    for (int i = 0; i < 3; ++i)
        UiBuilder::Child(local, "Token" + std::to_string(i))
            .Size({64, 64})
            .At({-56.0f + 56.0f * static_cast<float>(i), 50})
            .Sprite(pair[i]);
    CardText(local, "Pass & Play", "2 to 4 on one phone", -30, 38);

    auto tournament =
        ModeCard(root, "Tournaments", {660, 130}, {0, -236}, Color::FromHex(0xc0392b), "tournament", home);
    UiBuilder::Child(tournament, "Trophy").Size({96, 96}).At({-260, 0}).Sprite("Icons/trophy");
    UiBuilder::Child(tournament, "Title")
        .Size({440, 56})
        .At({10, 18})
        .Label("Tournaments", 40, Color::White(), TextAlign::Left, true);
    UiBuilder::Child(tournament, "Line")
        .Size({440, 34})
        .At({10, -26})
        .Label("Play rounds, climb to the big prize", 24, kSoftWhite, TextAlign::Left);

    const struct {
        const char* name;
        const char* caption;
        const char* event;
        unsigned colour;
        float x;
    } pills[] = {{"Friends", "Friends", "play_with_friends2", 0x8e44ad, -252},
                 {"Request", "Open rooms", "Request", 0x2e86c1, -84},
                 {"Quick", "Quick", "quick_play", 0x00a3a3, 84},
                 {"Timer", "Timer", "timer_game2", 0xd35400, 252}};
    // Pills are 156 wide and 168 apart, which leaves gaps of 12 and puts the outer edges at -330
    // and 330, in line with the cards above.
    for (const auto& p : pills) {
        auto pill = ModeCard(root, p.name, {156, 92}, {p.x, -370}, Color::FromHex(p.colour), p.event, home);
        UiBuilder::Child(pill, "Text")
            .Stretch(6, 0, 6, 0)
            .Label(p.caption, 28, Color::White(), TextAlign::Center, true);
    }
}

}  // namespace

void ModeCardsTemplate::Build(engine::Node& screen, MenuHandller& home) {
    BuildOnlineCard(screen, home);
    BuildModeCards(screen, home);
}
