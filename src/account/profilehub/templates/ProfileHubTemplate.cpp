/*
 * Builds the hub's node tree by hand and leaves the hub pointing at the parts it must reach later.
 * `Make` adds the `ProfileManager` first, because the build functions store tabs, pages and
 * pop-ups in it as they go. Taps travel as event names through one shared handler to
 * `handleEvents`; the chosen avatar is the exception and is passed over as a sprite. Parts without
 * a field in the hub, such as the row values and the password inputs, can be reached just by node
 * name, so renaming a node or an event here means changing the code that looks for it.
 */
#include "account/profilehub/templates/ProfileHubTemplate.h"

#include <string>

#include "account/profile/templates/ProfilePageParts.h"
#include "account/profilehub/ProfileManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using engine::Vec2;
using Parts = ProfilePageParts;
using Handler = Parts::Handler;

constexpr Color kSoft = Color::FromHex(0xf1e6fb);

// A caption on the left, the value beside it (child "Value"), and an edit button when an event is given.
void Row(engine::Node& parent, const std::string& name, const std::string& caption, float y,
         const std::string& editEvent, const Handler& tap, const std::string& editCaption = "Edit") {
    // The row stands at x 0 of its parent and only `y` varies. Callers space rows 85 or 90 apart,
    // which leaves at least 13 units between plates 72 high.
    auto row = UiBuilder::Child(parent, name).Size({620, 72}).At({0, y}).Fill(kSoft, 14);
    // The plate is decoration, so it is taken out of touch handling; the edit button on top has
    // its own target.
    row.GetImage().raycastTarget = false;
    Parts::Label(row, "Caption", caption, 22, Parts::kInk.WithAlpha(0.7f), {200, 60}, {-200, 0}, TextAlign::Left);
    // The value starts at x -90 in both cases, since its centre is -90 plus half its width. With a
    // button it is 220 wide and ends at 130, just before the button's left edge at 140; without
    // one it is 400 wide and runs to 310, the row's right edge.
    const float valueWidth = editEvent.empty() ? 400 : 220;
    Parts::Label(row, "Value", "", 24, Parts::kInk, {valueWidth, 60}, {-90 + valueWidth / 2, 0}, TextAlign::Left, true);
    if (!editEvent.empty())
        Parts::Raised(row, "Edit", editCaption, "Buttons/purple", {160, 60}, {220, 0}, editEvent, tap);
}

// Makes one KYC page as a hidden card. The pages share the same size and place, so two active ones
// would cover each other. The node is named by `NameOf`, which is how the loop at the end of
// `BuildKycPages` finds it again.
engine::Node& Page(engine::Node& kyc, KYCScreens page, const std::string& title) {
    auto node = Parts::Card(kyc, std::string(NameOf(page)), {680, 900}, {0, 0});
    node.Active(false);
    Parts::Label(node, "Title", title, 34, Parts::kInk, {620, 56}, {0, 400}, TextAlign::Center, true);
    return node;
}

// Makes the row of tab buttons and hands each to the hub under its tab's number.
void BuildTabButtons(engine::Node& root, ProfileManager& hub, const Handler& tap) {
    auto bar = UiBuilder::Child(root, "TabButtons").Size({700, 90}).At({0, 455});
    // Each pair is the event sent and the caption shown. The order must follow `ProfileScreens`,
    // because the position in this list becomes the index into `hub.button`.
    const std::pair<const char*, const char*> tabs[] = {
        {"profile", "Profile"}, {"transactions", "History"}, {"kyc", "KYC"}, {"support", "Support"}};
    for (int i = 0; i < kProfileScreensCount; ++i) {
        // The centres fall at -262.5, -87.5, 87.5 and 262.5. At 165 wide and 175 apart, the
        // buttons have gaps of 10 and fit the 700 of the bar. The node name comes from the
        // caption, so the transactions button is "HistoryTab".
        auto b = Parts::Raised(bar, std::string(tabs[i].second) + "Tab", tabs[i].second, "Buttons/orange", {165, 80},
                               {-262.5f + static_cast<float>(i) * 175, 0}, tabs[i].first, tap);
        hub.button[i] = &b.GetButton();
    }
}

// Builds the tab that is visible from the start: unlike the other three, it is not set inactive.
void BuildProfileTab(engine::Node& tabs, ProfileManager& hub, const Handler& tap) {
    auto tab = UiBuilder::Child(tabs, "Profile").Stretch();
    // Index 0 is `ProfileScreens::Profile`. The other tabs write 1, 2 and 3 in the same literal
    // way, so reordering the enum means changing these numbers too.
    hub.screens[0] = &tab.GetNode();
    auto card = Parts::Card(tab, "Card", {680, 900}, {0, 0});
    auto picture = UiBuilder::Child(card, "Picture").Size({150, 150}).At({-220, 330}).Sprite("user_icon/user");
    // Kept as a reference so the hub can swap the picture without searching for the node.
    hub.profilePicture = &picture.GetImage();
    Parts::Raised(card, "ChangePhoto", "Change photo", "Buttons/purple", {300, 80}, {110, 330}, "change_photo", tap);
    Row(card, "Name", "Name", 190, "change_user_name", tap);
    Row(card, "Email", "E-mail", 105, "change_email", tap);
    Row(card, "Mobile", "Mobile", 20, "change_mobile", tap);
    // The empty event leaves out the edit button, so the wallet is display only and its value gets
    // the wide 400 layout.
    Row(card, "Wallet", "Main wallet", -65, "", tap);
    Parts::Raised(card, "Update", "Save changes", "Buttons/green", {300, 90}, {-160, -180}, "update_profile", tap);
    Parts::Raised(card, "Stats", "Statistics", "Buttons/blue", {300, 90}, {160, -180}, "view_stats", tap);
    Parts::Raised(card, "Password", "Password", "Buttons/purple", {300, 90}, {-160, -290}, "change_password", tap);
    Parts::Raised(card, "Logout", "Logout", "Buttons/red", {300, 90}, {160, -290}, "logout", tap);
}

// Takes no tap handler because the tab holds nothing but text.
void BuildTransactionsTab(engine::Node& tabs, ProfileManager& hub) {
    auto tab = UiBuilder::Child(tabs, "Transactions").Stretch().Active(false);
    hub.screens[1] = &tab.GetNode();
    auto card = Parts::Card(tab, "Card", {680, 300}, {0, 250});
    Parts::Label(card, "Title", "Transactions", 34, Parts::kInk, {620, 56}, {0, 90}, TextAlign::Center, true);
    Parts::Label(card, "Note", "Your deposits, winnings and withdrawals are listed in the wallet's history.", 26,
                 Parts::kInk.WithAlpha(0.75f), {600, 150}, {0, -20});
}

// Builds the KYC pages inside the tab's node and then registers them with the hub by page number.
// The "Back" buttons here send "kyc_details", whichever page they stand on.
void BuildKycPages(engine::Node& kyc, ProfileManager& hub, const Handler& tap) {
    auto& details = Page(kyc, KYCScreens::Details, "Verification");
    Row(details, "Mobile", "Mobile", 300, "edit_mobile", tap, "Change");
    // The status label goes inside the "Mobile" row, so its path from the page is "Mobile/Status".
    // The lookup is dereferenced unchecked, which holds because the line above has just created
    // that row; keep the two in this order.
    UiBuilder::Child(*details.Find("Mobile"), "Status").Size({120, 40}).At({100, -22})
        .Label("", 18, Parts::kInk.WithAlpha(0.7f), TextAlign::Left);
    Row(details, "Adhar", "Aadhaar", 210, "kyc_adhar", tap, "Open");
    Row(details, "Pan", "PAN", 120, "kyc_pan", tap, "Open");
    Row(details, "Bank", "Bank account", 30, "kyc_bank", tap, "Open");

    auto& change = Page(kyc, KYCScreens::MobileChangeOrVerify, "Mobile number");
    Parts::Raised(change, "Change", "Change number", "Buttons/purple", {420, 90}, {0, 200}, "kyc_add_mobile", tap);
    Parts::Raised(change, "Verify", "Verify number", "Buttons/green", {420, 90}, {0, 80}, "show_verify_mobile", tap);
    Parts::Raised(change, "Back", "Back", "Buttons/grey", {420, 90}, {0, -40}, "kyc_details", tap);

    auto& enter = Page(kyc, KYCScreens::EnterMobile, "New mobile number");
    // The input is also called "Mobile", like the row on the details page. The two don't clash,
    // because each is a child of its own page.
    Parts::Input(enter, "Mobile", "Mobile number", engine::ContentType::IntegerNumber, 10, {600, 84}, {0, 250});
    Parts::Raised(enter, "Submit", "Send OTP", "Buttons/green", {420, 90}, {0, 130}, "kyc_submit_mobile", tap);
    Parts::Raised(enter, "Back", "Back", "Buttons/grey", {420, 90}, {0, 20}, "kyc_details", tap);

    auto& otp = Page(kyc, KYCScreens::MobileOtpVerification, "Verify mobile number");
    Parts::Input(otp, "OTP", "OTP", engine::ContentType::IntegerNumber, 6, {600, 84}, {0, 250});
    Parts::Raised(otp, "Submit", "Verify", "Buttons/green", {420, 90}, {0, 130}, "submit_otp", tap);
    Parts::Raised(otp, "Resend", "Resend OTP", "Buttons/purple", {420, 90}, {0, 20}, "resend_otp", tap);
    Parts::Raised(otp, "Back", "Back", "Buttons/grey", {420, 90}, {0, -90}, "kyc_details", tap);

    // Shared layout for the two pages that need photos. `sides` lists, for each photo, the node
    // that shows it and the event that picks it; the number of entries decides the placing.
    const auto documentPage = [&](KYCScreens id, const std::string& title, const std::string& numberEvent,
                                  std::initializer_list<std::pair<const char*, const char*>> sides,
                                  const std::string& submitEvent) {
        auto& page = Page(kyc, id, title);
        Row(page, "Number", "Number", 300, numberEvent, tap);
        // A single photo is centred at 0. Two start at -160 and the step of 320 puts the second at
        // 160; at 280 wide that leaves 40 between them. A third would land at 480, outside the 680
        // wide card.
        float x = sides.size() == 1 ? 0 : -160;
        for (const auto& [node, event] : sides) {
            UiBuilder::Child(page, node).Size({280, 180}).At({x, 110}).Fill(kSoft, 14);
            // The button's node is the photo's name with "Pick" added, for example "FrontPick",
            // which keeps it distinct from the photo's own node.
            Parts::Raised(page, std::string(node) + "Pick", "Choose photo", "Buttons/purple", {280, 70},
                          {x, -30}, event, tap);
            x += 320;
        }
        // Created blank, so the page shows no red text until something is written into it. The
        // bank page has a node of the same name in the same place.
        Parts::Label(page, "Reason", "", 22, Color::FromHex(0xc62828), {620, 60}, {0, -120});
        Parts::Raised(page, "Submit", "Submit", "Buttons/green", {300, 90}, {-160, -230}, submitEvent, tap);
        Parts::Raised(page, "Back", "Back", "Buttons/grey", {300, 90}, {160, -230}, "kyc_details", tap);
    };
    documentPage(KYCScreens::Adhar, "Aadhaar", "edit_adhar_no",
                 {{"Front", "choose_adhar_front"}, {"Back", "choose_adhar_back"}}, "submit_adhar_details");
    documentPage(KYCScreens::Pan, "PAN", "edit_pan_no", {{"Front", "choose_pan"}}, "submit_pan_details");

    // Written out separately because it has five text rows and no photos. The last row ends at
    // -76, just above the "Reason" label, whose top is at -90, so another row would not fit
    // without moving the lower half.
    auto& bank = Page(kyc, KYCScreens::BankDetails, "Bank details");
    Row(bank, "AccountHolderName", "Holder", 300, "edit_account_holder_name", tap);
    Row(bank, "AccountNo", "Account no.", 215, "edit_account_no", tap);
    Row(bank, "IFSC", "IFSC", 130, "edit_ifsc", tap);
    Row(bank, "BankName", "Bank", 45, "edit_bank_name", tap);
    Row(bank, "BankAddress", "Branch city", -40, "edit_bank_address", tap);
    Parts::Label(bank, "Reason", "", 22, Color::FromHex(0xc62828), {620, 60}, {0, -120});
    Parts::Raised(bank, "Submit", "Submit", "Buttons/green", {300, 90}, {-160, -230}, "submit_bank_details", tap);
    Parts::Raised(bank, "Back", "Back", "Buttons/grey", {300, 90}, {160, -230}, "kyc_details", tap);

    // Must come after the last page is built, as it looks the pages up by name. It walks the
    // values from 0 to `kKYCScreensCount` - 1, so a new `KYCScreens` value also needs a `Page`
    // call above, or there is no node to find for it.
    for (int i = 0; i < kKYCScreensCount; ++i)
        hub.kycScreens[i] = kyc.Find(std::string(NameOf(static_cast<KYCScreens>(i))));
}

// Builds the feedback form.
void BuildSupportTab(engine::Node& tabs, ProfileManager& hub, const Handler& tap) {
    auto tab = UiBuilder::Child(tabs, "Support").Stretch().Active(false);
    hub.screens[3] = &tab.GetNode();
    auto card = Parts::Card(tab, "Card", {680, 520}, {0, 190});
    Parts::Label(card, "Title", "Write to us", 34, Parts::kInk, {620, 56}, {0, 200}, TextAlign::Center, true);
    Parts::Raised(card, "Submit", "Send", "Buttons/green", {300, 90}, {0, -180}, "submit_feedback", tap);
    // Directly under the tab, over the card: the tab empties "Text" each time it opens.
    Parts::Input(tab, "Text", "Your queries or ideas", engine::ContentType::Standard, 500, {600, 220}, {0, 210});
}

// Builds the one-field editor. The same input and the same "submit_field" event serve whichever
// field is being edited, so the hub has to remember which one that is; heading, description and
// input start empty for it to fill.
void BuildFieldPopUp(engine::Node& root, ProfileManager& hub, const Handler& tap) {
    auto card = Parts::PopUp(root, "FieldPopUp", "", {640, 460});
    // `Parts::PopUp` returns the inner card. The hub keeps the card's parent, so that switching it
    // on or off takes the whole pop-up along, not just the card.
    engine::Node& popUp = *card.GetNode().Parent();
    hub.fieldPopUp = &popUp;
    // The card is given an empty title and the heading is made here instead, as a child of the
    // pop-up node itself. Its path from `fieldPopUp` is therefore "Heading/Text", without the
    // card's name.
    auto heading = UiBuilder::Child(popUp, "Heading").Size({580, 60}).At({0, 174});
    UiBuilder::Child(heading, "Text").Stretch().Label("", 38, Parts::kInk, TextAlign::Center, true);
    hub.fieldPopUpDesc = &Parts::Label(card, "Desc", "", 26, Parts::kInk.WithAlpha(0.75f), {580, 70}, {0, 90});
    hub.fieldPopUpInputField =
        &Parts::Input(card, "Input", "", engine::ContentType::Standard, 64, {560, 84}, {0, -10});
    Parts::Raised(card, "Submit", "Save", "Buttons/green", {250, 86}, {-140, -150}, "submit_field", tap);
    Parts::Raised(card, "Back", "Cancel", "Buttons/grey", {250, 86}, {140, -150}, "back_field", tap);
}

// Lays out a section per game mode with three rows each, all with blank texts and empty bars. The
// names "Mode0", "Mode1" and so on, with "Classic", "Quick" and "Average" below them, are the
// addresses for filling in the figures.
void BuildStatsPopUp(engine::Node& root, ProfileManager& hub, const Handler& tap) {
    auto card = Parts::PopUp(root, "PlayerStats", "Statistics", {680, 1080});
    hub.playerStats = card.GetNode().Parent();
    // Indexed by mode number, so the order matters. If `kGameModeCount` grows, a caption must be
    // added too, since the unfilled entries of the array would be null.
    static constexpr const char* kModes[kGameModeCount] = {"Computer", "Online", "With friends", "Pass and play",
                                                           "Tournament"};
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        // Sections are 170 high and 172 apart: five of them sit at 365, 193, 21, -151 and -323.
        // The last ends at -408, above the top of the close button at -440.
        auto section = UiBuilder::Child(card, "Mode" + std::to_string(mode)).Size({640, 170})
                           .At({0, 365 - static_cast<float>(mode) * 172});
        Parts::Label(section, "Title", kModes[mode], 24, Parts::kInk, {600, 34}, {0, 66}, TextAlign::Left, true);
        const char* rows[] = {"Classic", "Quick", "Average"};
        for (int r = 0; r < 3; ++r) {
            // The rows sit at 26, -18 and -62 within the section, 40 high with gaps of 4. The text
            // ends at x 85 and the bar starts at 95.
            auto row = UiBuilder::Child(section, rows[r]).Size({620, 40}).At({0, 26 - static_cast<float>(r) * 44});
            Parts::Label(row, "Text", "", 20, Parts::kInk.WithAlpha(0.8f), {390, 36}, {-110, 0}, TextAlign::Left);
            auto track = UiBuilder::Child(row, "Bar").Size({210, 20}).At({200, 0}).Fill(Color::FromHex(0xd9cdee), 10);
            auto fill = UiBuilder::Child(track, "Fill").Stretch().Fill(Color::FromHex(0xffb300), 10);
            // The fill is stretched over the whole track and its visible part is set by the fill
            // amount, not by resizing: 0.5 shows 105 of the 210 units. It starts at 0.
            fill.GetImage().fillMethod = engine::FillMethod::Horizontal;
            fill.GetImage().SetFillAmount(0);
        }
    }
    Parts::Raised(card, "Close", "Close", "Buttons/grey", {260, 80}, {0, -480}, "close_player_stats", tap);
}

// The hub receives only the pop-up node. The three inputs must be found below it by name, so these
// names have to stay in step with the code that reads them.
void BuildPasswordPopUp(engine::Node& root, ProfileManager& hub, const Handler& tap) {
    auto card = Parts::PopUp(root, "ChangePassword", "Change password", {640, 560});
    hub.changePassword = card.GetNode().Parent();
    const auto password = engine::ContentType::Password;
    Parts::Input(card, "OldPassword", "Old password", password, 32, {560, 80}, {0, 130});
    Parts::Input(card, "NewPassword", "New password", password, 32, {560, 80}, {0, 35});
    Parts::Input(card, "ConfirmPassword", "Confirm password", password, 32, {560, 80}, {0, -60});
    Parts::Raised(card, "Submit", "Change", "Buttons/green", {250, 86}, {-140, -190}, "submit_password", tap);
    Parts::Raised(card, "Cancel", "Cancel", "Buttons/grey", {250, 86}, {140, -190}, "cancel_change_password", tap);
}

}  // namespace

engine::Template ProfileHubTemplate::Make() {
    return {"Profile", [](engine::Node& root) {
                Parts::Screen(root, MainMenuScreens::Profile);
                auto& hub = root.AddComponent<ProfileManager>();
                // Copies of this handler are held by the buttons, so it captures a `Ref` instead
                // of the plain reference. Once the hub is gone the check fails and a late tap does
                // nothing.
                const Handler tap = [self = engine::Ref<ProfileManager>(&hub)](const std::string& name) {
                    if (self) self->handleEvents(name);
                };
                Parts::TopBar(root, "My Profile", tap);
                BuildTabButtons(root, hub, tap);
                // The tab area is 900 high around -40, so its top edge is at 410, exactly where
                // the bar of tab buttons ends (455 less half of 90).
                auto tabs = UiBuilder::Child(root, "Tabs").Size({720, 900}).At({0, -40});
                BuildProfileTab(tabs, hub, tap);
                BuildTransactionsTab(tabs, hub);
                // This node is the tab itself and stays separate from the pages in it: showing KYC
                // takes both this node and one of its pages being active.
                auto kyc = UiBuilder::Child(tabs, "Kyc").Stretch().Active(false);
                hub.screens[2] = &kyc.GetNode();
                BuildKycPages(kyc, hub, tap);
                BuildSupportTab(tabs, hub, tap);
                BuildFieldPopUp(root, hub, tap);
                BuildStatsPopUp(root, hub, tap);
                // The chooser reports a sprite, which has no event name, so its first callback
                // calls the hub directly. The second ignores the name it is given and sends
                // "close_photo" through the common handler.
                hub.playerProfileSelectPopUp = &Parts::AvatarChooser(
                    root,
                    [self = engine::Ref<ProfileManager>(&hub)](const engine::SpriteRef& avatar) {
                        if (self) self->OnChangeProfileImage(avatar);
                    },
                    [tap](const std::string&) { tap("close_photo"); });
                BuildPasswordPopUp(root, hub, tap);
            }};
}
