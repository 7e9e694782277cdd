/*
 * Assembles the in-game canvas and fills in the fields of the InGameUiManager placed on it. Build
 * adds the children in drawing order: board cover, HUD, tips, then the screen layers, so later
 * ones lie over earlier ones. HUD buttons share one handler that sends their event names to the
 * manager's OnClickOnButton. Screens are not created here; their templates are stored by id, and
 * the manager instantiates them when they are shown.
 */
#include "match/ui/InGameCanvasTemplate.h"

#include <string>

#include "core/ui/MessageScreenTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/friends/PendingPlayersTemplate.h"
#include "match/friends/PlayWithFriendsTemplate.h"
#include "match/results/WinningScreenTemplate.h"
#include "match/ui/ChatScreenTemplate.h"
#include "match/ui/FlyingGift.h"
#include "match/ui/GiftScreenTemplate.h"
#include "match/ui/InGameUiManager.h"
#include "match/ui/JoinRequestTemplate.h"
#include "match/ui/ScreenFrame.h"
#include "match/ui/SetingsInGameTemplate.h"
#include "match/ui/TextScreenTemplate.h"
#include "match/waiting/SearchingScreenTemplate.h"

using engine::Color;
using engine::UiBuilder;

namespace {

constexpr Color kPill = Color::FromHex(0xffffff, 0.16f);
constexpr int kCanvasOrder = 100;  // above every board sprite: tokens on squares sort up to about 60

using Handler = std::function<void(const std::string&)>;

// A square icon button: a raised tile with the icon on it.
UiBuilder IconButton(engine::Node& parent, const std::string& name, engine::Vec2 at, const char* tile,
                     const char* icon, const std::string& event, const Handler& onClick) {
    // The event name has to be one that InGameUiManager::OnClickOnButton compares against; a name
    // it does not know only plays the click and takes the lock.
    UiBuilder button =
        UiBuilder::Child(parent, name).Size({80, 80}).At(at).Sprite(tile).OnClick(event, onClick);
    UiBuilder::Child(button, "Icon").Size({56, 56}).Sprite(icon);
    return button;
}

// A rounded pill with an icon on the left and a text; the whole pill is the button.
engine::Text& Pill(engine::Node& parent, const std::string& name, engine::Vec2 at, float width,
                   const char* icon, const std::string& text, const std::string& event,
                   const Handler& onClick) {
    UiBuilder pill =
        UiBuilder::Child(parent, name).Size({width, 64}).At(at).Fill(kPill, 32).OnClick(event, onClick);
    UiBuilder::Child(pill, "Icon").Anchor({0, 0.5f}).Size({56, 56}).At({8, 0}).Sprite(icon);
    // The left inset of 68 keeps the text clear of the icon. The returned text is what the manager
    // updates later.
    return UiBuilder::Child(pill, "Text")
        .Stretch(68, 0, 12, 0)
        .Label(text, 30, Color::White(), engine::TextAlign::Left, true)
        .GetText();
}

// A small card under the top bar; its first child is its text.
engine::Node& TimedCard(engine::Node& parent, const std::string& name, engine::Vec2 at) {
    // Starts inactive; the manager passes the card to TimedPopUp when the info or prize button is
    // tapped.
    UiBuilder card =
        UiBuilder::Child(parent, name).Size({340, 110}).At(at).Sprite("Panels/card").Active(false);
    UiBuilder::Child(card, "Text")
        .Stretch(16, 8, 16, 8)
        .Label("", 30, ScreenFrame::kInk, engine::TextAlign::Center, true);
    return card;
}

void BuildTopBar(engine::Node& hud, InGameUiManager& ui, const Handler& onClick) {
    engine::Node& bar =
        UiBuilder::Child(hud, "TopBar").Anchor({0.5f, 1}).Size({720, 104}).Sprite("Panels/top_bar");
    IconButton(bar, "Back", {-300, 0}, "Buttons/square_purple", "Icons/back", "back", onClick);
    // The "0" stands only until the manager's Start writes the match's winning amount.
    ui.winner_text = &Pill(bar, "Prize", {-115, 0}, 210, "Icons/trophy", "0", "trophy", onClick);
    UiBuilder info =
        UiBuilder::Child(bar, "Info").Size({64, 64}).At({30, 0}).Fill(kPill, 32).OnClick("info", onClick);
    UiBuilder::Child(info, "Text").Stretch().Label("i", 36, Color::White(), engine::TextAlign::Center, true);
    // The dots stand until the balance listener, connected in the manager's Start, gets its first
    // amount.
    ui.Balance = &Pill(bar, "Wallet", {170, 0}, 190, "Icons/wallet", "...", "addcash", onClick);
    IconButton(bar, "Settings", {300, 0}, "Buttons/square_purple", "Icons/settings", "settings", onClick);
}

void BuildBottomBar(engine::Node& hud, InGameUiManager& ui, const Handler& onClick) {
    engine::Node& bar =
        UiBuilder::Child(hud, "BottomBar").Anchor({0.5f, 0}).Size({720, 104}).Sprite("Panels/bottom_bar");
    IconButton(bar, "Chat", {-270, 0}, "Buttons/square_blue", "Icons/chat", "chat", onClick);
    IconButton(bar, "Emoji", {-160, 0}, "Buttons/square_orange", "Icons/gift", "emoji", onClick);
    UiBuilder leave = UiBuilder::Child(bar, "LeaveRoom")
                          .Size({250, 88})
                          .At({215, 0})
                          .Sprite("Buttons/red")
                          .OnClick("leaveRoom", onClick);
    UiBuilder::Child(leave, "Text")
        .Stretch()
        .Label("Leave table", 30, Color::White(), engine::TextAlign::Center, true);
    // The manager keeps the whole button node, because it shows and hides the button; its Start
    // hides it.
    ui.leaveRoomButton = &leave.GetNode();
}

void BuildHud(engine::Node& canvas, InGameUiManager& ui) {
    // One handler is copied into each HUD button. It holds a Ref to the manager, so taps after the
    // manager is gone are dropped.
    const Handler onClick = [target = engine::Ref<InGameUiManager>(&ui)](const std::string& event) {
        if (target) target->OnClickOnButton(event);
    };
    engine::Node& hud = UiBuilder::Child(canvas, "Hud").Stretch();
    BuildTopBar(hud, ui, onClick);
    BuildBottomBar(hud, ui, onClick);
    // Over the local player's dice, bottom left of the board; the board may move it.
    ui.diceGlowEffect = &UiBuilder::Child(hud, "DiceGlow")
                             .Size({160, 160})
                             .At({-250, -420})
                             .Sprite("Seat/TurnGlow")
                             .Active(false)
                             .GetNode();
}

void SetScreens(InGameUiManager& ui) {
    // The enum value is the slot index, the same one CreateScreen uses to look the template up. An
    // id left without a template logs an error when it is shown.
    auto set = [&ui](InGameScreens id, engine::Template t) {
        ui.screens[static_cast<size_t>(id)] = std::move(t);
    };
    set(InGameScreens::SocketMessage, TextScreenTemplate::Make(InGameScreens::SocketMessage, ""));
    set(InGameScreens::SearchingScreen, SearchingScreenTemplate::Make());
    set(InGameScreens::LoadingScreen, TextScreenTemplate::Make(InGameScreens::LoadingScreen, "Loading..."));
    set(InGameScreens::WinnerScreen, WinningScreenTemplate::Make());
    set(InGameScreens::JoinRequest_msg, JoinRequestTemplate::Make());
    set(InGameScreens::Message, MessageScreenTemplate::Make(ScreenCategory::InGame));
    set(InGameScreens::Gift, GiftScreenTemplate::Make());
    set(InGameScreens::Chat, ChatScreenTemplate::Make());
    set(InGameScreens::pending, PendingPlayersTemplate::Make());
    set(InGameScreens::PlayWithFriends, PlayWithFriendsTemplate::Make());
    set(InGameScreens::Settings, SetingsInGameTemplate::Make());
}

engine::Template GiftIcon() {
    return {"GiftIcon", [](engine::Node& root) {
                // The icon is made without a picture, since that depends on the gift being sent.
                // It carries no ScreenScript, so clearing a layer leaves a gift in flight alone.
                UiBuilder(root).Size({96, 96}).Sprite({});
                root.AddComponent<FlyingGift>();
            }};
}

}  // namespace

InGameUiManager& InGameCanvasTemplate::Build(engine::Node& root) {
    engine::Node& canvas = root.CreateChild("Canvas");
    engine::Canvas::AddTo(canvas, kCanvasOrder);
    // The manager's Start writes to the labels and toggles the cover, the glow and the leave
    // button, skipping those that are not set. They therefore have to be linked before Start runs.
    auto& ui = canvas.AddComponent<InGameUiManager>();
    ui.canvas = &canvas;
    ui.emptyLifeSprite = "Seat/LifeEmpty";
    ui.filledLifeSprite = "Seat/LifeFull";
    ui.giftObject = GiftIcon();
    SetScreens(ui);

    // Created before the HUD, so the top and bottom bars are drawn over the cover and stay visible
    // while the table is set up. It starts hidden; the manager's Start shows it in every mode but
    // play with friends.
    UiBuilder cover =
        UiBuilder::Child(canvas, "GameHidePanel").Stretch().Fill(ScreenFrame::kPurple).Active(false);
    UiBuilder::Child(cover, "Text").Size({640, 120}).Label("Setting up the table...", 38, Color::White());
    ui.gameHidePanel = &cover.GetNode();

    BuildHud(canvas, ui);
    // The top bar's tips come after the board's seat panels (placed before this node), so they show on top.
    engine::Node& tips = UiBuilder::Child(canvas, kTipsNode).Stretch();
    ui.infoPopup = &TimedCard(tips, "InfoPopUp", {30, 460});
    ui.trophyPopUp = &TimedCard(tips, "TrophyPopUp", {-115, 460});
    // Slot 0 holds "Layer1" and slot 3 holds "Layer4". The order matters: a Layer3 message has to
    // lie over a Layer1 screen such as the chat, and the Layer4 loading screen over both.
    for (int i = 0; i < kScreenLayersCount; ++i)
        ui.screenLayers[static_cast<size_t>(i)] =
            &UiBuilder::Child(canvas, "Layer" + std::to_string(i + 1)).Stretch().GetNode();
    return ui;
}
