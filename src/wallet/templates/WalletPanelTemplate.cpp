/*
 * Builds the wallet panel: a backdrop, a top bar, four pages and the withdraw form, all tied to
 * one WalletManager on the panel. Each page builder registers its page in the manager's screens
 * table and stores the labels, fields and toggles the manager works with. Most main buttons send
 * an event name through a shared handler to OnClickOnButton, while the coupon, toggle, form and
 * terms controls call their targets directly. The component must therefore exist before any page
 * is built. Panel and pages start inactive, so a page shows only when both it and the panel are
 * switched on.
 */
#include "wallet/templates/WalletPanelTemplate.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "core/ui/MenuBackdrop.h"
#include "wallet/WalletButtons.h"
#include "wallet/WalletManager.h"
#include "wallet/addmoney_packahes.h"
#include "wallet/cclose_terms_wb.h"
#include "wallet/templates/WalletPageParts.h"
#include "wallet/templates/WithdrawFormTemplate.h"
#include "wallet/webview_open_terms.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;
using Handler = WalletPageParts::Handler;

// The id decides both the node's name and its slot in wallet.screens, so using an id twice would
// replace the earlier page in the table. The inset of 128 leaves room for the top bar.
engine::Node& NewPage(engine::Node& panel, WalletManager& wallet, WalletScreens id) {
    auto page = UiBuilder::Child(panel, NameOf(id)).Stretch(0, 0, 0, 128).Active(false);
    wallet.screens[static_cast<size_t>(id)] = engine::Ref<engine::Node>(&page.GetNode());
    return page;
}

// One coin package: the coins on top, the price button below.
engine::Template CoinTile() {
    // Both labels called "Text" are empty until a package is filled in. They are told apart only
    // by their parents, "coin_pnl" for the coins and "coin_pnl (1)" for the price, so those names
    // have to stay.
    return {"CoinTile", [](engine::Node& root) {
                root.SetName("CoinTile");
                UiBuilder(root).Size({300, 170}).Fill(Color::White().WithAlpha(0.95f), 24);
                auto coins = UiBuilder::Child(root, "coin_pnl").Size({280, 80}).At({0, 36});
                UiBuilder::Child(coins, "Icon").Size({60, 60}).At({-100, 0}).Sprite("Icons/coin");
                Parts::Label(coins, "Text", "", 40, Parts::kInk, {150, 60}, {10, 0}, TextAlign::Center, true);
                Parts::Label(coins, "Unit", "coins", 22, Parts::kInk.WithAlpha(0.6f), {70, 40}, {110, -4});
                auto buy = UiBuilder::Child(root, "coin_pnl (1)").Size({240, 70}).At({0, -42}).Sprite("Buttons/green");
                // No event name or handler is given here, because the template does not know which
                // package a tile will show; the click is bound after spawning.
                buy.GetNode().AddComponent<engine::Button>();
                Parts::Label(buy, "Sign", "₹", 30, Color::White(), {40, 50}, {-70, 4}, TextAlign::Center, true);
                Parts::Label(buy, "Text", "", 32, Color::White(), {140, 50}, {16, 4}, TextAlign::Center, true);
            }};
}

// The two balance labels start empty and are stored in the manager, which has to write them. The
// buttons use the same event names as the hub's, "addMoney" and "withdrawMoney", but here they
// reach WalletManager.
void BuildMenuPage(engine::Node& panel, WalletManager& wallet, const Handler& tap) {
    engine::Node& page = NewPage(panel, wallet, WalletScreens::Menu);
    auto card = Parts::Card(page, "Balances", {640, 200}, {0, 360});
    Parts::Label(card, "BonusCaption", "Bonus", 28, Parts::kInk.WithAlpha(0.7f), {280, 40}, {-150, 40});
    wallet.bonus = &Parts::Label(card, "bonus", "", 44, Parts::kInk, {280, 60}, {-150, -20}, TextAlign::Center, true);
    Parts::Label(card, "CoinsCaption", "Virtual coins", 28, Parts::kInk.WithAlpha(0.7f), {280, 40}, {150, 40});
    wallet.virtualCoins =
        &Parts::Label(card, "virtualCoins", "", 44, Parts::kInk, {280, 60}, {150, -20}, TextAlign::Center, true);
    Parts::Raised(page, "AddMoney", "Add Money", "Buttons/green", {420, 100}, {0, 160}, "addMoney", tap);
    Parts::Raised(page, "WithdrawMoney", "Withdraw", "Buttons/orange", {420, 100}, {0, 30}, "withdrawMoney", tap);
}

void BuildCoupon(engine::Node& page, WalletManager& wallet) {
    auto box = Parts::Card(page, "Coupon", {640, 110}, {0, 10});
    Parts::Input(box, "code", "Coupon code", engine::ContentType::Alphanumeric, 20, {380, 80}, {-110, 0});
    // This button skips the shared handler because checkCoupan needs the box node, not an event
    // name. In the capture list, the `box` on the right is still the builder, while inside the
    // lambda `box` is the checked reference to its node.
    Parts::Raised(box, "Apply", "Apply", "Buttons/purple", {200, 80}, {200, 0}, "checkCoupan",
                  [self = engine::Ref<WalletManager>(&wallet), box = engine::Ref<engine::Node>(&box.GetNode())](
                      const std::string&) {
                      // The order matters: both references are tested before self->App() is used,
                      // and TakeTap runs last, so a tap is not taken when the panel or the box is
                      // gone.
                      if (self && box && WalletButtons::TakeTap("checkCoupan", self->App().Log()))
                          self->checkCoupan(*box);
                  });
}

// Stores the balance label and the amount field in the manager; the deposit button sends only
// "submitAddMoney", so the amount has to be read from that field when the event arrives.
void BuildAddMoneyPage(engine::Node& panel, WalletManager& wallet, const Handler& tap) {
    engine::Node& page = NewPage(panel, wallet, WalletScreens::AddMoney);
    auto card = Parts::Card(page, "Balance", {640, 110}, {0, 420});
    UiBuilder::Child(card, "Icon").Size({64, 64}).At({-260, 0}).Sprite("Icons/wallet");
    Parts::Label(card, "Caption", "Main wallet", 30, Parts::kInk.WithAlpha(0.7f), {260, 50}, {-80, 0}, TextAlign::Left);
    Parts::Label(card, "Sign", "₹", 40, Parts::kInk, {40, 60}, {90, 0}, TextAlign::Center, true);
    wallet.mainWallet = &Parts::Label(card, "mainWallet", "", 40, Parts::kInk, {200, 60}, {200, 0}, TextAlign::Left, true);
    Parts::Label(page, "Desc", "", 26, Parts::kSoftWhite, {600, 40}, {0, 330});
    wallet.addMoneyInputField =
        &Parts::Input(page, "AddAmount", "Enter amount", engine::ContentType::DecimalNumber, 12, {560, 88}, {0, 260});
    Parts::Raised(page, "Submit", "Deposit", "Buttons/green", {320, 96}, {0, 150}, "submitAddMoney", tap);
    BuildCoupon(page, wallet);
    Parts::Label(page, "PackagesTitle", "Coin packages", 32, Color::White(), {600, 48}, {0, -90}, TextAlign::Center,
                 true);
    auto list = UiBuilder::Child(page, "Packages").Size({620, 360}).At({0, -310});
    auto& grid = list.GetNode().AddComponent<engine::GridLayoutGroup>();
    // Two columns fill the list's width exactly, 2 x 300 + 20 = 620, and two rows its height, 2 x
    // 170 + 20 = 360, so four tiles fit. A change to the tile size in CoinTile has to be made here
    // as well.
    grid.cellSize = {300, 170};
    grid.cellSpacing = {20, 20};
    grid.columns = 2;
    auto& packages = list.GetNode().AddComponent<addmoney_packahes>();
    // The component sits on the grid's own node and gets that node as its context, so tiles
    // spawned under the context are laid out by the grid.
    packages.context = engine::Ref<engine::Node>(&list.GetNode());
    packages.pref_object = CoinTile();
}

// Holds the controls for both payout ways at once: the bank and Paytm toggles, and the mobile
// number that only Paytm needs. The manager gets pointers to the toggles and fields, and the
// toggles report each change back to it.
void BuildWithdrawPage(engine::Node& panel, WalletManager& wallet, const Handler& tap) {
    engine::Node& page = NewPage(panel, wallet, WalletScreens::WithdrawMoney);
    Parts::Label(page, "CurrentBalance", "", 36, Parts::kGold, {640, 56}, {0, 420}, TextAlign::Center, true);
    Parts::Label(page, "Desc", "", 26, Parts::kSoftWhite, {620, 80}, {0, 350});
    wallet.withdrawMoneyInputField = &Parts::Input(page, "WithdrawAmount", "Enter amount",
                                                   engine::ContentType::DecimalNumber, 12, {560, 88}, {0, 260});
    // Copied into the three lambdas below, so each checks for itself that the manager still
    // exists.
    auto self = engine::Ref<WalletManager>(&wallet);
    // Bank is created with true and Paytm with false. The listeners are added afterwards, so
    // nothing that happens while a switch is being built reaches the manager.
    wallet.banktoggle = &Parts::Switch(page, "Bank", "Bank", {-150, 160}, true);
    wallet.banktoggle->AddListener([self](bool on) {
        if (self) self->banktoffle(on);
    });
    wallet.paytmtoggle = &Parts::Switch(page, "Paytm", "Paytm", {150, 160}, false);
    wallet.paytmtoggle->AddListener([self](bool on) {
        if (self) self->paytmtoggle1(on);
    });
    wallet.mobilenumberInputField = &Parts::Input(page, "Mobile", "Paytm mobile number",
                                                  engine::ContentType::IntegerNumber, 10, {560, 88}, {0, 60});
    Parts::Raised(page, "Submit", "Withdraw", "Buttons/orange", {320, 96}, {0, -60}, "submitWithdrawMoney", tap);
    Parts::Label(page, "Note", "Bank payouts go to the bank account of your KYC.", 24, Parts::kSoftWhite,
                 {620, 70}, {0, -170});
    // Opens the form directly; the event name "upi_form" is ignored by this lambda and never
    // reaches OnClickOnButton.
    Parts::Raised(page, "OpenUpiForm", "UPI or other account", "Buttons/purple", {420, 90}, {0, -280},
                  "upi_form", [self](const std::string&) {
                      // The form is looked up at tap time, which is needed because Build sets
                      // withdrowRequestForm only after this page is finished. With the manager or
                      // the form gone, the pointer is null and the tap does nothing.
                      if (engine::Node* form = self ? self->withdrowRequestForm.Get() : nullptr)
                          form->SetActive(true);
                  });
}

// Takes no shared handler: its two controls each carry a small component of their own and call it
// through a checked reference.
void BuildWebViewPage(engine::Node& panel, WalletManager& wallet) {
    engine::Node& page = NewPage(panel, wallet, WalletScreens::WebView);
    auto card = Parts::Card(page, "Info", {640, 260}, {0, 300});
    Parts::Label(card, "Text", "Pay for a coin package on the payment page. Your wallet shows the coins after the next refresh.",
                 28, Parts::kInk, {580, 200}, {0, 0});
    auto terms = UiBuilder::Child(page, "Terms").Size({320, 60}).At({0, 120});
    auto& open = terms.GetNode().AddComponent<webview_open_terms>();
    // A second builder on the same node puts the label and the click there, so the words
    // themselves are the tap target, beside the component that tc() is called on.
    UiBuilder(terms).Label("Payment terms", 30, Color::FromHex(0xffe9a8)).OnClick(
        "tc", [ref = engine::Ref<webview_open_terms>(&open)](const std::string&) {
            if (ref) ref->tc();
        });
    auto bar = UiBuilder::Child(page, "CloseTerms").Size({320, 96}).At({0, 20});
    // The component lives on the wrapper "CloseTerms", not on the button inside it, so the two
    // nodes have to stay together.
    auto& close = bar.GetNode().AddComponent<cclose_terms_wb>();
    Parts::Raised(bar, "Close", "Close terms", "Buttons/grey", {320, 96}, {0, 0}, "closewebview",
                  [ref = engine::Ref<cclose_terms_wb>(&close)](const std::string&) {
                      if (ref) ref->closewebview();
                  });
}

}  // namespace

// Returns the panel inactive and leaves it to the caller to keep the reference and switch it on.
engine::Node& WalletPanelTemplate::Build(engine::Node& hub) {
    auto panel = UiBuilder::Child(hub, "Wallet").Stretch().Active(false);
    auto& wallet = panel.GetNode().AddComponent<WalletManager>();
    MenuBackdrop::Build(panel);
    // Copied into every button that uses it; each copy holds a checked reference, so none of them
    // keeps the manager alive or calls one that is gone.
    Handler tap = [self = engine::Ref<WalletManager>(&wallet)](const std::string& name) {
        if (self) self->OnClickOnButton(name);
    };
    Parts::TopBar(panel, "Wallet", tap);
    BuildMenuPage(panel, wallet, tap);
    BuildAddMoneyPage(panel, wallet, tap);
    BuildWithdrawPage(panel, wallet, tap);
    BuildWebViewPage(panel, wallet);
    // Set last, under the panel rather than under a page, so the form does not vanish when the
    // withdraw page is switched off.
    wallet.withdrowRequestForm = engine::Ref<engine::Node>(&WithdrawFormTemplate::Build(panel));
    return panel;
}
