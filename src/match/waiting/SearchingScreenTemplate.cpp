/*
 * Builds the node tree of the waiting-room screen and hands its changeable parts to the
 * SearchingScreenManager it adds to the root. Build works from back to front: frame, background,
 * the two seat layouts, then top bar, countdown, room code and footer. The last four blocks write
 * the manager's references while they create their nodes, so the manager has to exist before them.
 * Taps travel back through Call, which binds a button to one manager operation. The amounts, the
 * room code and the status line start empty, and both seat layouts start hidden.
 */
#include "match/waiting/SearchingScreenTemplate.h"

#include <array>
#include <string>

#include "core/ui/Spinner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ScreenFrame.h"
#include "match/waiting/SearchingScreenManager.h"

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// The 0.9 alpha lets a little of the background sprite through where this is the full-screen tint;
// BuildSlot also uses it as the fill of the picture mask.
constexpr Color kNight = Color::FromHex(0x24103d, 0.9f);
constexpr Color kGlass = Color::FromHex(0x3b2760);  // raised panels on the night tint
constexpr Color kGold = Color::FromHex(0xffc93c);
constexpr Color kMint = Color::FromHex(0x3ddc84);
constexpr Color kHaze = Color::FromHex(0xe6dcf5);
constexpr Color kVeil = Color::FromHex(0x1d0f33);  // over a seat nobody has taken yet
// Indexed by slot number, and each entry ends a sprite path, so slot 1 loads
// Seat/ProfileFrame/YELLOW; order and spelling both matter.
constexpr std::array<const char*, 4> kRingColours{"BLUE", "YELLOW", "GREEN", "RED"};

using Handler = std::function<void(const std::string&)>;

// A button handler that calls one operation of the manager while it lives.
Handler Call(SearchingScreenManager& manager, void (SearchingScreenManager::*operation)()) {
    // A tap may come after the manager is gone, so the handler keeps a Ref and tests it each time;
    // a raw reference could dangle. The string the button passes is ignored.
    return [target = engine::Ref<SearchingScreenManager>(&manager), operation](const std::string&) {
        if (target) (target.Get()->*operation)();
    };
}

// Slot n: a framed picture with a busy veil over it and the name under it. Opponent slots open as
// "Searching..." until the server seats someone there.
void BuildSlot(engine::Node& layout, int n, Vec2 at, float diameter) {
    // The slot is 24 larger than the picture, which leaves 12 on each side for the ring: a
    // diameter of 230 gives a slot of 254, and the local player's glow spreads to 294.
    engine::Node& slot =
        UiBuilder::Child(layout, std::to_string(n)).Size({diameter + 24, diameter + 24}).At(at);
    if (n == 0) UiBuilder::Child(slot, "Glow").Size({diameter + 64, diameter + 64}).Sprite("Seat/TurnGlow");
    // A radius of half the size turns the square into a circle, and the Mask component clips the
    // Photo child to it.
    UiBuilder mask = UiBuilder::Child(slot, "Mask").Size({diameter, diameter}).Fill(kNight, diameter / 2);
    mask.GetNode().AddComponent<engine::Mask>();
    UiBuilder::Child(mask, "Photo").Size({diameter, diameter}).Sprite("user_icon/user");
    // The modulo keeps a slot number beyond the four colours inside the array; slot 4 would be
    // BLUE again. A two-player table uses BLUE and YELLOW.
    UiBuilder::Child(slot, "Ring")
        .Size({diameter + 24, diameter + 24})
        .Sprite(std::string("Seat/ProfileFrame/") +
                kRingColours[static_cast<size_t>(n) % kRingColours.size()]);
    UiBuilder veil = UiBuilder::Child(slot, "Loading").Size({diameter, diameter}).Fill(kVeil, diameter / 2);
    Spinner::Build(veil, "Spinner", diameter * 0.5f);
    // The offset follows the picture size: with diameter 230 the plate's centre lies 161 below the
    // slot's, so its top edge at 135 clears the ring, which ends at 127. With 150 the same gap of
    // 8 remains. Name uses the same offset, so the two must move together.
    UiBuilder::Child(slot, "Plate")
        .Size({diameter + 90, 52})
        .At({0, -(diameter / 2 + 46)})
        .Fill(n == 0 ? kGold : kGlass, 26);
    UiBuilder::Child(slot, "Name")
        .Size({diameter + 80, 48})
        .At({0, -(diameter / 2 + 46)})
        .Label(n == 0 ? "" : "Searching...", 28, n == 0 ? ScreenFrame::kInk : Color::White(),
               engine::TextAlign::Center, true);
}

void BuildVersus(engine::Node& layout, Vec2 at, float diameter) {
    UiBuilder badge =
        UiBuilder::Child(layout, "Versus").Size({diameter, diameter}).At(at).Fill(kGold, diameter / 2);
    UiBuilder::Child(badge, "Text")
        .Stretch()
        .Label("VS", diameter * 0.4f, ScreenFrame::kPurple, engine::TextAlign::Center, true);
}

engine::Node& BuildLayout(engine::Node& root, const std::string& name) {
    // Both layouts are built whatever the table size and start inactive, so no seats show until
    // one of them is activated.
    engine::Node& layout = UiBuilder::Child(root, name).Stretch().Active(false);
    UiBuilder header =
        UiBuilder::Child(layout, "header").Size({580, 84}).At({0, 450}).Fill(ScreenFrame::kPurple, 42);
    UiBuilder::Child(header, "Heading").Stretch().Label("", 36, kGold, engine::TextAlign::Center, true);
    return layout;
}

engine::Node& BuildTwoPlayers(engine::Node& root) {
    engine::Node& layout = BuildLayout(root, "TwoPlayers");
    BuildSlot(layout, 0, {-170, 190}, 230);
    BuildSlot(layout, 1, {170, 190}, 230);
    BuildVersus(layout, {0, 190}, 100);
    return layout;
}

engine::Node& BuildFourPlayers(engine::Node& root) {
    engine::Node& layout = BuildLayout(root, "FourPlayers");
    // Slots run left to right, top row first. With diameter 150 the upper name plates end at 153
    // and the lower rings start at 137, so bringing the rows more than 16 closer makes them
    // overlap.
    const std::array<Vec2, SearchingScreenTemplate::kFourPlayerSlots> places{Vec2{-170, 300}, Vec2{170, 300},
                                                                             Vec2{-170, 50}, Vec2{170, 50}};
    for (int n = 0; n < SearchingScreenTemplate::kFourPlayerSlots; ++n)
        BuildSlot(layout, n, places[static_cast<size_t>(n)], 150);
    BuildVersus(layout, {0, 175}, 84);
    return layout;
}

void BuildTopBar(engine::Node& root, SearchingScreenManager& manager) {
    engine::Node& bar =
        UiBuilder::Child(root, "TopBar").Anchor({0.5f, 1}).Size({720, 112}).Sprite("Panels/top_bar");
    UiBuilder back = UiBuilder::Child(bar, "Back")
                         .Size({80, 80})
                         .At({-300, 0})
                         .Sprite("Buttons/square_purple")
                         .OnClick("back", Call(manager, &SearchingScreenManager::OnClickOnBackButton));
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back");
    UiBuilder online = UiBuilder::Child(bar, "Online").Size({420, 60}).At({125, 0}).Fill(kGlass, 30);
    UiBuilder::Child(online, "Dot").Anchor({0, 0.5f}).Size({20, 20}).At({22, 0}).Fill(kMint, 10);
    manager.onlinePlayersText = &UiBuilder::Child(online, "Text")
                                     .Stretch(52, 0, 16, 0)
                                     .Label("", 25, Color::White(), engine::TextAlign::Left, true)
                                     .GetText();
}

void BuildCountdown(engine::Node& root, SearchingScreenManager& manager) {
    // The card covers the heights from -280 to -130, the same band as the caption and code plate
    // of BuildRoomCode. Both groups are built active, so only one of them may be shown at a time.
    UiBuilder card = UiBuilder::Child(root, "Time").Size({420, 150}).At({0, -205}).Fill(kGlass, 32);
    UiBuilder::Child(card, "Label").Size({400, 40}).At({0, 40}).Label("Match starts in", 26, kHaze);
    manager.remainingTime =
        &UiBuilder::Child(card, "Value").Size({400, 80}).At({0, -18}).Label("00:00", 64, kGold).GetText();
    manager.remainingTime->bold = true;
    // The whole card is kept, not just its number, so hiding it takes the label along.
    manager.time = &card.GetNode();
}

void BuildRoomCode(engine::Node& root, SearchingScreenManager& manager) {
    manager.text_room = &UiBuilder::Child(root, "RoomText")
                             .Size({460, 40})
                             .At({0, -150})
                             .Label("ROOM CODE", 28, kGold, engine::TextAlign::Center, true)
                             .GetNode();
    UiBuilder plate =
        UiBuilder::Child(root, "RoomCode").Size({480, 100}).At({0, -225}).Fill(Color::White(), 24);
    // The right inset of 120 keeps a long code clear of the 84 wide share button at that end.
    manager.roomcode = &UiBuilder::Child(plate, "Code")
                            .Stretch(28, 0, 120, 0)
                            .Label("", 42, ScreenFrame::kPurple, engine::TextAlign::Left, true)
                            .GetText();
    UiBuilder share = UiBuilder::Child(plate, "Share")
                          .Anchor({1, 0.5f})
                          .Size({84, 84})
                          .At({-10, 0})
                          .Sprite("Buttons/square_green")
                          .OnClick("share", Call(manager, &SearchingScreenManager::shareroomcode));
    UiBuilder::Child(share, "Icon").Size({56, 56}).Sprite("Icons/share");
    // Switching the plate off takes the code and the share button with it. The caption is a
    // sibling, not a child, and so has its own reference in text_room.
    manager.image_ = &plate.GetNode();
}

void BuildFooter(engine::Node& root, SearchingScreenManager& manager) {
    manager.messageField = &UiBuilder::Child(root, "Status")
                                .Size({640, 60})
                                .At({0, -330})
                                .Label("", 30, Color::White(), engine::TextAlign::Center, false)
                                .GetText();
    UiBuilder amounts = UiBuilder::Child(root, "Amounts").Size({680, 88}).At({0, -430}).Fill(kGlass, 44);
    UiBuilder::Child(amounts, "Icon").Anchor({0, 0.5f}).Size({56, 56}).At({14, 0}).Sprite("Icons/rupee");
    manager.Entry_and_win_amount_txt = &UiBuilder::Child(amounts, "Text")
                                            .Stretch(80, 0, 20, 0)
                                            .Label("", 25, Color::White(), engine::TextAlign::Left)
                                            .GetText();
    UiBuilder join = UiBuilder::Child(root, "JoinRequest")
                         .Size({400, 100})
                         .At({0, -540})
                         .Sprite("Buttons/orange")
                         .OnClick("join_request", Call(manager, &SearchingScreenManager::join_request_show));
    UiBuilder::Child(join, "Text")
        .Stretch()
        .Label("Join Request", 34, Color::White(), engine::TextAlign::Center, true);
    manager.buttonjoinrequest = &join.GetNode();
}

void Build(engine::Node& root) {
    ScreenFrame::MakeScreen(root, InGameScreens::SearchingScreen);
    // Added before the parts are built, because the builders below fill its references; until
    // Build returns, some of them are still null.
    auto& manager = root.AddComponent<SearchingScreenManager>();
    UiBuilder::Child(root, "Bg").Stretch().Sprite("Backgrounds/default");
    UiBuilder::Child(root, "Tint").Stretch().Fill(kNight);
    manager.searchingPlayerTransform[SearchingScreenManager::kTwoPlayerLayout] = &BuildTwoPlayers(root);
    manager.searchingPlayerTransform[SearchingScreenManager::kFourPlayerLayout] = &BuildFourPlayers(root);
    BuildTopBar(root, manager);
    BuildCountdown(root, manager);
    BuildRoomCode(root, manager);
    BuildFooter(root, manager);
}

}  // namespace

// Nothing is created here: Build runs when the template is instantiated, so each screen gets its
// own nodes and manager.
engine::Template SearchingScreenTemplate::Make() { return {"SearchingScreen", Build}; }
