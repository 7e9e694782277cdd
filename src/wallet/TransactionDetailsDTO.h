#pragma once

#include <string_view>
#include <vector>

#include "core/net/replies/RootResponse.h"
#include "core/records/RecordRead.h"
#include "wallet/TransactionData.h"

// A transaction-history reply for the hub's strip: the common head and the entries under "result".
struct TransactionDetailsDTO : RootResponse {
    std::vector<TransactionData> result;

    static RecordRead<TransactionDetailsDTO> Read(std::string_view text);
    // "dd-MMM" (invariant month names) of an ISO date-time text; empty when it is no date.
    static std::string ShortDate(std::string_view dateTime);
};
