/*
 * Builds the referred-users panel under a given screen: a list card and a transfer card, both
 * served by one Refered_Users_ component on the panel's root. Build adds that component first,
 * because the two card builders store their nodes, labels and input box in it and the tap handler
 * refers to it. Taps on the bar and on the transfer card run through that one handler, which picks
 * the method by event name. The row buttons are the exception: their template carries an event
 * name but no handler.
 */
#include "wallet/referral/ReferredUsersTemplate.h"

#include "core/ui/ScrollList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/referral/Refered_Users_.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;
using Handler = WalletPageParts::Handler;

constexpr Color kMuted = Color::FromHex(0x6b5a8e);

// One referred player: picture, name, sign-up date and the button that opens the transfer panel.
engine::Template UserRow() {
    // The texts stay empty because the template knows no player; whoever spawns a row fills it,
    // finding "Header_", "Date" and "view" by name, so renaming a child here breaks that lookup.
    // The background and picture are no raycast targets, which leaves the button to take the row's
    // taps.
    return {"UserRow", [](engine::Node& row) {
                UiBuilder(row).Size({0, 120}).Sprite("Panels/row").GetImage().raycastTarget = false;
                UiBuilder::Child(row, "Image")
                    .Size({88, 88})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .At({60, 0})
                    .Sprite("user_icon/user")
                    .GetImage()
                    .raycastTarget = false;
                UiBuilder::Child(row, "Header_")
                    .Size({300, 40})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .Pivot({0, 0.5f})
                    .At({120, 18})
                    .Label("", 30, Parts::kInk, TextAlign::Left, true);
                UiBuilder::Child(row, "Date")
                    .Size({300, 32})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .Pivot({0, 0.5f})
                    .At({120, -22})
                    .Label("", 22, kMuted, TextAlign::Left);
                auto view = UiBuilder::Child(row, "view")
                                .Size({176, 76})
                                .Anchors({1, 0.5f}, {1, 0.5f})
                                .Pivot({1, 0.5f})
                                .At({-16, 0})
                                .Sprite("Buttons/green");
                // Only the event name is set. The user id and name that onView needs exist once a
                // row is spawned, so the click has to be bound then.
                view.GetNode().AddComponent<engine::Button>().eventName = "view";
                UiBuilder::Child(view, "Text")
                    .Stretch(0, 8, 0, 0)
                    .Label("Transfer", 26, Color::White(), TextAlign::Center, true);
            }};
}

void BuildList(engine::Node& panel, Refered_Users_& users) {
    auto card = Parts::Card(panel, "List", {660, 1040}, {0, -50});
    Parts::Label(card, "Caption", "Players who joined with your code", 26, kMuted, {600, 44}, {0, 480});
    // The inset of 80 keeps the rows clear of the caption: the card's top edge is at 520, so the
    // rows end at 440, while the caption reaches down to 480 - 22 = 458.
    auto list = UiBuilder::Child(card, "Rows").Stretch(0, 0, 0, 80);
    users.historyContainer = &ScrollList::Build(list);
    users.userRow = UserRow();
    users.t_historyScreen = &card.GetNode();
}

void BuildTransfer(engine::Node& panel, Refered_Users_& users, const Handler& tap) {
    auto card = Parts::Card(panel, "Transfer", {640, 640}, {0, 80});
    Parts::Label(card, "Title", "Send money", 38, Parts::kInk, {580, 56}, {0, 260}, TextAlign::Center, true);
    users.user_id_txt = &Parts::Label(card, "UserId", "", 30, Parts::kInk, {560, 44}, {0, 170}, TextAlign::Left);
    users.name_txt = &Parts::Label(card, "Name", "", 30, Parts::kInk, {560, 44}, {0, 116}, TextAlign::Left);
    // Nine digits allow at most 999999999 rupees, which is 99999999900 paise and more than 32 bits
    // hold.
    users.amount_send_users =
        &Parts::Input(card, "Amount", "Enter amount", engine::ContentType::IntegerNumber, 9, {560, 88}, {0, 20});
    Parts::Label(card, "Note", "Whole rupees from your main wallet", 22, kMuted, {560, 36}, {0, -52});
    Parts::Raised(card, "Send", "Send", "Buttons/green", {250, 96}, {-140, -190}, "transfer", tap);
    Parts::Raised(card, "Close", "Close", "Buttons/grey", {250, 96}, {140, -190}, "closeView", tap);
    users.viewTransactionScreen = &card.GetNode();
}

}  // namespace

engine::Node& ReferredUsersTemplate::Build(engine::Node& screen) {
    auto panel = UiBuilder::Child(screen, "ReferredUsers").Stretch().Active(false);
    auto& users = panel.GetNode().AddComponent<Refered_Users_>();
    users.historyScreen = &panel.GetNode();
    // The handler holds a checked reference, so a tap that outlives the component does nothing.
    // Names without a branch of their own, such as "back" and "closeView", fall through to
    // OnClickOnButton(name); a misspelt "transfer" would land there too, without any error.
    Handler tap = [self = engine::Ref<Refered_Users_>(&users)](const std::string& name) {
        if (!self) return;
        if (name == "transfer") self->submit_button();
        else if (name == "home") self->OnClickOnButton();
        else self->OnClickOnButton(name);
    };
    Parts::TopBar(panel, "Referred Users", tap);
    // Find looks the bar up by name and its result is dereferenced, so TopBar has to run first.
    // The button mirrors the back key, at 308 against -308.
    auto home = UiBuilder::Child(*panel.GetNode().Find("TopBar"), "Home")
                    .Size({84, 84})
                    .At({308, 4})
                    .Sprite("Buttons/square_purple")
                    .OnClick("home", tap);
    UiBuilder::Child(home, "Icon").Size({56, 56}).Sprite("Icons/home").GetImage().raycastTarget = false;
    BuildList(panel, users);
    BuildTransfer(panel, users, tap);
    return panel;
}
