/*
 * Converts one wallet-history entry from JSON and back under the same keys. ReadFrom fills the
 * optional members and lets each subuser read itself, and ToJson writes the members out in the
 * order they are read. A new member therefore needs a line in both methods, or it would be dropped
 * on the way in or out.
 */
#include "core/net/replies/transaction.h"

// Meant for a fresh entry: the subusers are appended to the vector, which is not cleared first, so
// a second read into the same entry would add them again.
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
    // The new element is created in place and then filled from its own reader, so the vector keeps
    // the order of the list.
    r.Items("subusers", [&](engine::TypedJsonReader& item) { subusers.emplace_back().ReadFrom(item); });
    r.Double("coins", coins);
}

namespace {

// Tells absent from empty: a missing value becomes null, while a present 0 or "" is written as it
// is.
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

}  // namespace

nlohmann::ordered_json transaction::ToJson() const {
    // Made an array explicitly, so an entry without subusers writes [] and not null.
    nlohmann::ordered_json others = nlohmann::ordered_json::array();
    // A braced list made up of pairs that each start with a string becomes a JSON object, so every
    // subuser is one object in the array. Its members are plain strings, so they are written as
    // text and not as null.
    for (const subuser& s : subusers)
        others.push_back({{"tableId", s.tableId},
                          {"userId", s.userId},
                          {"isWin", s.isWin},
                          {"profile_img", s.profile_img},
                          {"user_name", s.user_name}});
    // ordered_json keeps the keys in the order listed here instead of sorting them. The subuser
    // array is moved in, as it is not used again.
    return {{"winWallet", OrNull(winWallet)},     {"fromUserId", OrNull(fromUserId)},
            {"toUserId", OrNull(toUserId)},       {"userId", OrNull(userId)},
            {"referalAmount", OrNull(referalAmount)}, {"tableId", OrNull(tableId)},
            {"betvalue", OrNull(betvalue)},       {"user_detail_id", OrNull(user_detail_id)},
            {"amount", OrNull(amount)},           {"netamt", OrNull(netamt)},
            {"referalAmountBy", OrNull(referalAmountBy)}, {"type", OrNull(type)},
            {"isWin", OrNull(isWin)},             {"paymentType", OrNull(paymentType)},
            {"status", OrNull(status)},           {"created", OrNull(created)},
            {"subusers", std::move(others)},      {"coins", OrNull(coins)}};
}
