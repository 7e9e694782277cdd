/*
 * Builds the node tree of the redeem screen: a root carrying the RedeemManager, and four pages
 * that start inactive and are registered in the manager under their enum value. The page builders
 * also hand the manager raw pointers to the input fields and the balance text, so it need not
 * search the tree for them. Buttons pass an event name through one shared handler to
 * OnClickOnButton; the bank page's edit button has a second listener that opens the KYC screen.
 * The manager must be added before the pages are built, because the builders write into it.
 */
#include "wallet/redeem/RedeemScreenTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/MainMenuController.h"
#include "wallet/redeem/RedeemManager.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::ContentType;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;
using Handler = WalletPageParts::Handler;

constexpr int kAmountLimit = 32;  // characters; longer amounts are refused, not cut

// The enum value is the slot in `screens`, so each page must be built with its own id; a second
// page under the same id would replace the first one's reference. The node takes its name from
// NameOf.
engine::Node& NewPage(engine::Node& root, RedeemManager& redeem, RedeemScreens id) {
    auto page = UiBuilder::Child(root, NameOf(id)).Stretch(0, 0, 0, 128).Active(false);
    redeem.screens[static_cast<size_t>(id)] = engine::Ref<engine::Node>(&page.GetNode());
    return page.GetNode();
}

void BuildChoicePage(engine::Node& root, RedeemManager& redeem, const Handler& tap) {
    engine::Node& page = NewPage(root, redeem, RedeemScreens::WithdrawalScreen);
    auto card = Parts::Card(page, "BalanceCard", {640, 220}, {0, 380});
    UiBuilder::Child(card, "Icon").Size({96, 96}).At({-220, 10}).Sprite("Icons/rupee");
    Parts::Label(card, "Caption", "Redeemable balance", 30, Parts::kInk.WithAlpha(0.7f), {380, 44}, {60, 50},
                 TextAlign::Left);
    // The rupee sign is a label of its own, so the Balance text beside it, empty until the manager
    // fills it, needs only the number.
    Parts::Label(card, "Sign", "₹", 56, Parts::kInk, {50, 80}, {-105, -16}, TextAlign::Center, true);
    redeem.Balance =
        &Parts::Label(card, "Balance", "", 56, Parts::kInk, {330, 80}, {105, -16}, TextAlign::Left, true);
    Parts::Label(page, "Desc", "Choose where your winnings go.", 28, Parts::kSoftWhite, {620, 44}, {0, 230});
    Parts::Raised(page, "Paytm", "Paytm", "Buttons/blue", {460, 110}, {0, 120}, "Paytm", tap);
    Parts::Raised(page, "BankTransfer", "Bank transfer", "Buttons/green", {460, 110}, {0, -20},
                  "bankTransfer", tap);
    Parts::Raised(page, "History", "Withdrawal history", "Buttons/purple", {460, 110}, {0, -160},
                  "withdralHistory", tap);
    Parts::Label(page, "Note", "Bank transfers need approved KYC.", 24, Parts::kSoftWhite, {620, 40},
                 {0, -270});
}

void BuildPaytmPage(engine::Node& root, RedeemManager& redeem, const Handler& tap) {
    engine::Node& page = NewPage(root, redeem, RedeemScreens::PaytmScreen);
    UiBuilder::Child(page, "Title")
        .Size({640, 60})
        .At({0, 420})
        .Label("Paytm wallet", 40, Parts::kGold, TextAlign::Center, true);
    // The ₹50 is plain text here, while the limit itself is held in redeemPaytmMinimumAmount;
    // change both together. The same goes for the ₹100 on the bank page and redeemMinimumAmount.
    Parts::Label(page, "Desc", "Minimum ₹50. Give the mobile number linked with your Paytm wallet.", 26,
                 Parts::kSoftWhite, {620, 80}, {0, 340});
    redeem.withdrawPaytmField = &Parts::Input(page, "PaytmAmount", "Enter amount", ContentType::DecimalNumber,
                                              kAmountLimit, {560, 88}, {0, 230});
    // Ten characters hold a mobile number without a country code.
    redeem.panMobileNumber = &Parts::Input(page, "PaytmMobile", "Paytm mobile number",
                                           ContentType::IntegerNumber, 10, {560, 88}, {0, 120});
    Parts::Raised(page, "Submit", "Withdraw", "Buttons/orange", {320, 96}, {0, 0}, "PaytmWithdraw", tap);
}

// Adds a caption and a read-only field at the same height of the card and returns the field, so
// that the manager can fill it with the KYC value while the player cannot type into it.
engine::InputField& DetailRow(engine::Node& card, const std::string& name, const std::string& caption,
                              float y) {
    Parts::Label(card, name + "Caption", caption, 24, Parts::kInk.WithAlpha(0.7f), {200, 60}, {-200, y},
                 TextAlign::Left);
    auto& field = Parts::Input(card, name, "", ContentType::Standard, 0, {380, 64}, {100, y});
    field.fontSize = 26;
    field.readOnly = true;  // the KYC screen changes them
    return field;
}

void BuildBankPage(engine::Node& root, RedeemManager& redeem, const Handler& tap) {
    engine::Node& page = NewPage(root, redeem, RedeemScreens::BanktransferScreen);
    UiBuilder::Child(page, "Title")
        .Size({640, 60})
        .At({0, 430})
        .Label("Bank transfer", 40, Parts::kGold, TextAlign::Center, true);
    Parts::Label(page, "Desc", "Minimum ₹100, paid to your KYC bank account.", 26, Parts::kSoftWhite,
                 {640, 44}, {0, 370});
    redeem.withdrawAmountField = &Parts::Input(page, "BankAmount", "Enter amount", ContentType::DecimalNumber,
                                               kAmountLimit, {560, 88}, {0, 290});
    auto card = Parts::Card(page, "Account", {640, 340}, {0, 60});
    // The rows sit 80 apart and are 64 tall, which leaves 16 between them. The outer ones reach
    // 120 + 32 = 152 from the card's centre, inside its half height of 170, so a fifth row needs a
    // taller card.
    redeem.accoundHolderName = &DetailRow(card, "AccountHolderName", "Holder name", 120);
    redeem.accountNumber = &DetailRow(card, "AccountNumber", "Account no.", 40);
    redeem.bankName = &DetailRow(card, "BankName", "Bank", -40);
    redeem.IfscCode = &DetailRow(card, "IfscCode", "IFSC", -120);
    Parts::Raised(page, "Submit", "Withdraw", "Buttons/orange", {320, 96}, {0, -180}, "BankWithdraw", tap);
    // Marks the way back to this screen, then opens the KYC screen on its bank page.
    auto edit = Parts::Raised(page, "EditBank", "Change bank details", "Buttons/purple", {420, 90}, {0, -300},
                              "kyc_bank", tap);
    // This listener comes on top of the one that sends "kyc_bank" to the manager, and it relies on
    // that one having run first: the KYC screen opens only if isComeFromRedeem is set by then. The
    // menu is looked up at the tap, not captured, so a menu that is gone by then is simply passed
    // over.
    edit.GetNode().GetComponent<engine::Button>()->AddListener([] {
        MainMenuController* menu = MainMenuController::instance;
        if (menu && menu->isComeFromRedeem) menu->ShowScreen(MainMenuScreens::KYC);
    });
}

// Holds fixed text only, so it takes no tap handler and gives the manager nothing but the page
// itself.
void BuildHistoryPage(engine::Node& root, RedeemManager& redeem) {
    engine::Node& page = NewPage(root, redeem, RedeemScreens::WithdrawalHistoryScreen);
    auto card = Parts::Card(page, "Info", {640, 240}, {0, 330});
    Parts::Label(card, "Text",
                 "Your withdrawal requests and their status are listed under Transactions in your wallet.",
                 28, Parts::kInk, {580, 180}, {0, 0});
}

}  // namespace

engine::Template RedeemScreenTemplate::Make() {
    return {"Wallet", [](engine::Node& root) {
                root.SetName("Wallet");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::Wallet;
                auto& redeem = root.AddComponent<RedeemManager>();
                MenuBackdrop::Build(root);
                // The handler is copied into the buttons and tests its Ref on every tap, so a tap
                // that arrives after the manager is gone does nothing.
                Handler tap = [self = engine::Ref<RedeemManager>(&redeem)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                };
                Parts::TopBar(root, "Redeem", tap);
                BuildChoicePage(root, redeem, tap);
                BuildPaytmPage(root, redeem, tap);
                BuildBankPage(root, redeem, tap);
                BuildHistoryPage(root, redeem);
            }};
}
