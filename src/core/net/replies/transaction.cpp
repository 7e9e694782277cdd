#include "core/net/replies/transaction.h"

void transaction::ReadFrom(engine::TypedJsonReader& r) {
    r.Int("winWallet", winWallet);
    r.Int("fromUserId", fromUserId);
    r.Int("toUserId", toUserId);
    r.Int("userId", userId);
    r.Double("referalAmount", referalAmount);
    r.Int("tableId", tableId);
    r.Double("betvalue", betvalue);
    r.Int("user_detail_id", user_detail_id);
    r.Double("amount", amount);
    r.Double("netamt", netamt);
    r.Text("referalAmountBy", referalAmountBy);
    r.Text("type", type);
    r.Text("isWin", isWin);
    r.Text("paymentType", paymentType);
    r.Text("status", status);
    r.Text("created", created);
    r.Items("subusers", [&](engine::TypedJsonReader& item) { subusers.emplace_back().ReadFrom(item); });
    r.Double("coins", coins);
}
