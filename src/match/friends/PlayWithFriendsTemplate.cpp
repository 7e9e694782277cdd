/*
 * Builds the node tree of the private-room screen with its three pages. Build adds the manager
 * first, because the page builders store their page nodes and the code field in it. The pages
 * start hidden and are switched by the manager's ShowScreen, which also fills the value boxes by
 * node path, so the node names here are part of that contract. Ordinary buttons send an event name
 * to the manager's one button handler, while the number pad calls its own two methods.
 */
#include "match/friends/PlayWithFriendsTemplate.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/ui/ScreenFrame.h"

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

namespace {

constexpr Color kCard = Color::FromHex(0xffffff, 0.97f);
constexpr Color kMuted = Color::FromHex(0x7a6a8a);
constexpr Color kGold = Color::FromHex(0xf5b301);
constexpr Color kKey = Color::FromHex(0xf1e9fb);

using Handler = std::function<void(const std::string&)>;

Handler ToManager(PlayWithFriendsModeManager& manager) {
    // The handler is copied into the buttons, so it holds a Ref by value and does nothing once the
    // manager is gone.
    return [target = engine::Ref<PlayWithFriendsModeManager>(&manager)](const std::string& event) {
        if (target) target->OnClickOnButton(event);
    };
}

// A raised button with its caption in child "Text".
UiBuilder Raised(engine::Node& parent, const std::string& name, const std::string& caption,
                 const char* sprite, engine::Vec2 size, engine::Vec2 at, const std::string& event,
                 const Handler& onClick) {
    UiBuilder button =
        UiBuilder::Child(parent, name).Size(size).At(at).Sprite(sprite).OnClick(event, onClick);
    UiBuilder::Child(button, "Text")
        .Stretch(0, 8, 0, 0)
        .Label(caption, 36, Color::White(), TextAlign::Center, true);
    return button;
}

// A caption over a value box; the value is the box's child "Text".
void ValueBox(engine::Node& page, const std::string& name, const std::string& caption, float y,
              float fontSize, const char* icon = nullptr) {
    UiBuilder::Child(page, name + "Caption")
        .Size({560, 44})
        .At({0, y + 70})
        .Label(caption, 28, kMuted, TextAlign::Center);
    UiBuilder box = UiBuilder::Child(page, name).Size({520, 96}).At({0, y}).Sprite("Panels/input_field");
    if (icon) UiBuilder::Child(box, "Icon").Anchor({0, 0.5f}).Size({60, 60}).At({24, 0}).Sprite(icon);
    UiBuilder::Child(box, "Text")
        .Stretch(icon ? 90 : 16, 0, 16, 0)
        .Label("", fontSize, ScreenFrame::kInk, TextAlign::Center, true);
}

engine::Node& Page(engine::Node& root, const std::string& name, const std::string& title, float height) {
    UiBuilder page =
        UiBuilder::Child(root, name).Size({640, height}).At({0, -40}).Fill(kCard, 32).Active(false);
    // The card is a backdrop and should not take touches itself; the buttons on it have their own
    // images.
    page.GetImage().raycastTarget = false;
    UiBuilder::Child(page, "Title")
        .Anchor({0.5f, 1})
        .Size({600, 70})
        .At({0, -30})
        .Label(title, 40, ScreenFrame::kPurple, TextAlign::Center, true);
    // The builder converts to the node it wraps, so the reference stays valid after this local
    // builder is gone.
    return page;
}

void BuildRoomCodePage(engine::Node& root, PlayWithFriendsModeManager& manager, const Handler& onClick) {
    // The page and its first value box are both called "RoomCode". The manager looks up
    // "RoomCode/Text" from the page downwards, so the path means the box.
    engine::Node& page = Page(root, "RoomCode", "Your private room", 760);
    ValueBox(page, "RoomCode", "Share this code with your friends", 150, 48);
    ValueBox(page, "Entry", "Entry amount", -60, 40, "Icons/rupee");
    Raised(page, "Share", "Share code", "Buttons/blue", {270, 96}, {-145, -250}, "share_room_code", onClick);
    Raised(page, "Play", "Play", "Buttons/green", {270, 96}, {145, -250}, "play_room_code", onClick);
    // The slot is chosen by the enum value, which is also how ShowScreen finds the page; a page
    // not stored here could never be switched on.
    manager.screens[static_cast<size_t>(PlayWithFriendsScreens::RoomCode)] = &page;
}

void BuildPad(engine::Node& page, PlayWithFriendsModeManager& manager) {
    engine::Node& pad = UiBuilder::Child(page, "Pad").Size({540, 440}).At({0, -110});
    const engine::Ref<PlayWithFriendsModeManager> target(&manager);
    // Columns 0 to 2 land at x -180, 0 and 180, and rows 0 to 3 at y 165, 55, -55 and -165. Keys
    // of 160 by 96 therefore have gaps of 20 and 14.
    auto key = [&pad](const std::string& name, const std::string& caption, int column, int row,
                      Handler onClick) {
        UiBuilder button = UiBuilder::Child(pad, name)
                               .Size({160, 96})
                               .At({(column - 1) * 180.0f, 165.0f - row * 110.0f})
                               .Fill(kKey, 20)
                               .OnClick(name, std::move(onClick));
        UiBuilder::Child(button, "Text")
            .Stretch()
            .Label(caption, 44, ScreenFrame::kPurple, TextAlign::Center, true);
    };
    // Pad keys do not pass through OnClickOnButton, so they play the click themselves. They also
    // skip its button lock, which lets digits be typed in quick succession.
    auto click = [] {
        if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 fill three rows from the top left: 5 gives column 4 % 3 = 1 and row 4 / 3
        // = 1. Zero is placed by hand in the middle of the fourth row, as the formula does not fit
        // it.
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        const int row = digit == 0 ? 3 : (digit - 1) / 3;
        key("digit_" + std::to_string(digit), std::to_string(digit), column, row,
            [target, click, digit](const std::string&) {
                click();
                // The digit is captured by value and passed on as text; the event name, such as
                // "digit_5", is not used.
                if (target) target->onnumber_click(std::to_string(digit));
            });
    }
    // Takes the place to the right of zero; the place to the left stays empty.
    key("digit_back", "\xe2\x8c\xab", 2, 3, [target, click](const std::string&) {
        click();
        if (target) target->OnClickOnBack_number();
    });
}

void BuildJoinRoomPage(engine::Node& root, PlayWithFriendsModeManager& manager, const Handler& onClick) {
    engine::Node& page = Page(root, "JoinRoom", "Join a friend's room", 900);
    UiBuilder::Child(page, "Caption")
        .Size({560, 44})
        .At({0, 320})
        .Label("Enter the room code", 28, kMuted, TextAlign::Center);
    UiBuilder box =
        UiBuilder::Child(page, "RoomCode").Size({520, 96}).At({0, 250}).Sprite("Panels/input_field");
    // Here "RoomCode" is an input field and not a value box, so the manager reaches it through OTP
    // and not by a node path.
    auto& field = box.GetNode().AddComponent<engine::InputField>();
    field.placeholder = "Room code";
    field.contentType = engine::ContentType::IntegerNumber;
    field.readOnly = true;  // the pad types the code
    field.fontSize = 44;
    // Submitting, typing, deleting and clearing the code all go through this reference, and do
    // without the field if it is not set.
    manager.OTP = &field;
    BuildPad(page, manager);
    Raised(page, "Submit", "Join room", "Buttons/green", {360, 96}, {0, -385}, "submit_room_code", onClick);
    manager.screens[static_cast<size_t>(PlayWithFriendsScreens::JoinRoom)] = &page;
}

void BuildRoomDetailsPage(engine::Node& root, PlayWithFriendsModeManager& manager, const Handler& onClick) {
    engine::Node& page = Page(root, "RoomDetails", "Room details", 820);
    // The names "Entry", "Winning" and "Coin" must match the paths that ShowScreen uses for this
    // page.
    ValueBox(page, "Entry", "Entry amount", 170, 40, "Icons/rupee");
    ValueBox(page, "Winning", "Winning amount", -20, 40, "Icons/trophy");
    ValueBox(page, "Coin", "Your balance", -210, 40, "Icons/wallet");
    Raised(page, "Play", "Play", "Buttons/green", {360, 96}, {0, -340}, "play_details", onClick);
    manager.screens[static_cast<size_t>(PlayWithFriendsScreens::RoomDetails)] = &page;
}

void Build(engine::Node& root) {
    auto& manager = root.AddComponent<PlayWithFriendsModeManager>();
    ScreenFrame::MakeScreen(root, InGameScreens::PlayWithFriends);
    // One handler serves the back button and the buttons of the three pages; the event text tells
    // them apart.
    const Handler onClick = ToManager(manager);
    UiBuilder::Child(root, "Background").Stretch().Fill(ScreenFrame::kPurple);
    UiBuilder bar = UiBuilder::Child(root, "TopBar").Anchor({0.5f, 1}).Size({720, 120});
    UiBuilder back = UiBuilder::Child(bar, "Back")
                         .Size({80, 80})
                         .At({-300, 0})
                         .Sprite("Buttons/square_purple")
                         .OnClick("back", onClick);
    UiBuilder::Child(back, "Icon").Size({56, 56}).Sprite("Icons/back");
    UiBuilder::Child(bar, "Title")
        .Size({460, 80})
        .Label("Play with Friends", 44, kGold, TextAlign::Center, true);
    BuildRoomCodePage(root, manager, onClick);
    BuildJoinRoomPage(root, manager, onClick);
    BuildRoomDetailsPage(root, manager, onClick);
}

}  // namespace

engine::Template PlayWithFriendsTemplate::Make() { return {"PlayWithFriends", Build}; }
