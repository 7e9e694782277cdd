#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/PlayerPersonalDetails.h"
#include "match/sync/ServerValue.h"

// The "/login" reply of the balance refresh at the start of a match. It differs from the menu's: the
// top-level "success" (text or number) must read 1, the spendable balance is "availableBalance", and
// only the wallets, KYC state and contact fields are copied. Lives as long as the reply handler.
class InMatchLoginReply {
public:
    explicit InMatchLoginReply(std::string_view text);

    bool Accepted() const;
    // Copies the fields of "result" into the record, the balance into `coins`.
    void CopyInto(PlayerPersonalDetails& player) const;

private:
    std::optional<std::string> ResultText(const char* key) const;

    std::optional<ServerValue::Json> reply_;
};
