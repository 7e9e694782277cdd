#pragma once

namespace engine {
class Node;
}

// The wallet panel inside the hub: the child "Wallet" (inactive) with its WalletManager, the four
// pages "Menu", "AddMoney", "WithdrawMoney" and "WebView", the coupon box and the coin-package list
// with its tile template. Stateless; what it builds belongs to the hub's screen.
class WalletPanelTemplate {
public:
    static engine::Node& Build(engine::Node& hub);
};
