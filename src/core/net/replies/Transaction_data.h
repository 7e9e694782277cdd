#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/replies/transaction.h"
#include "core/records/RecordRead.h"

// The "/transition" reply: the wallet history as a list of lists of entries.
struct Transaction_data {
    int32_t success = 0;  // 1 = success
    std::string message;
    bool status = false;
    std::vector<std::vector<transaction>> data;

    static RecordRead<Transaction_data> Read(std::string_view text);
    // The non-empty lists joined in order, each reversed first when asked, then ordered by "created",
    // newest first; entries with equal dates keep their joined order.
    static std::vector<transaction> MergeNewestFirst(std::vector<std::vector<transaction>> lists,
                                                     bool reverseEach);
};
