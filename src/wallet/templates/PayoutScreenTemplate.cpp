/*
 * Describes the wallet hub screen as a template whose function fills an empty root node. The root
 * gets the PayoutManagementScript first; the balance card then hands it the total's label, and the
 * buttons send their event names to its OnClickOnButton. The wallet panel is built last and handed
 * over as a reference, so the script can reach it.
 */
#include "wallet/templates/PayoutScreenTemplate.h"

#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "core/ui/MenuBackdrop.h"
#include "wallet/PayoutManagementScript.h"
#include "wallet/templates/WalletPageParts.h"
#include "wallet/templates/WalletPanelTemplate.h"

namespace {

using engine::Color;
using engine::UiBuilder;
using Parts = WalletPageParts;

// Only the total's label is kept, since the script has to rewrite it; the caption, icon and note
// never change. "₹ 0" is what shows until the script writes a balance.
void BuildBalanceCard(engine::Node& root, PayoutManagementScript& hub) {
    auto card = Parts::Card(root, "BalanceCard", {640, 260}, {0, 330});
    UiBuilder::Child(card, "Icon").Size({96, 96}).At({-220, 20}).Sprite("Icons/wallet");
    Parts::Label(card, "Caption", "Total Balance", 30, Parts::kInk.WithAlpha(0.7f), {380, 44}, {60, 60},
                 engine::TextAlign::Left);
    hub.TotalBalance = &Parts::Label(card, "TotalBalance", "₹ 0", 64, Parts::kInk, {380, 90}, {60, -6},
                                     engine::TextAlign::Left, true);
    Parts::Label(card, "Note", "Main wallet: deposits, coupons and referral credit", 22, Parts::kInk.WithAlpha(0.6f),
                 {580, 36}, {0, -90});
}

}  // namespace

engine::Template PayoutScreenTemplate::Make() {
    // The function captures nothing, so screens made from this template share no state; each gets
    // its own script, handler and wallet panel.
    return {"PayoutManagement", [](engine::Node& root) {
                root.SetName("PayoutManagement");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::PayoutManagement;
                auto& hub = root.AddComponent<PayoutManagementScript>();
                MenuBackdrop::Build(root);
                // Each button keeps a copy of this handler. The reference is checked on every tap,
                // so a copy that outlives the script does nothing.
                auto tap = [self = engine::Ref<PayoutManagementScript>(&hub)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                };
                Parts::TopBar(root, "My Wallet", tap);
                BuildBalanceCard(root, hub);
                // Two by two buttons of 310 x 110: centres at -165 and 165 leave a gap of 330 -
                // 310 = 20 across, and centres at 70 and -70 leave 140 - 110 = 30 down.
                auto ways = UiBuilder::Child(root, "Ways").Size({660, 300}).At({0, 20});
                Parts::Raised(ways, "AddMoney", "Add Money", "Buttons/green", {310, 110}, {-165, 70}, "addMoney", tap);
                Parts::Raised(ways, "Withdraw", "Withdraw", "Buttons/orange", {310, 110}, {165, 70}, "withdrawMoney",
                              tap);
                Parts::Raised(ways, "Transactions", "Transactions", "Buttons/purple", {310, 110}, {-165, -70},
                              "transactions", tap);
                Parts::Raised(ways, "KYC", "KYC", "Buttons/blue", {310, 110}, {165, -70}, "kyc", tap);
                Parts::Raised(root, "Redeem", "Redeem winnings", "Buttons/red", {640, 110}, {0, -190},
                              "redeem", tap);
                // The panel comes back inactive, so the hub shows first and this reference is the
                // way to open it.
                hub.walletScreen = engine::Ref<engine::Node>(&WalletPanelTemplate::Build(root));
            }};
}
