/*
 * Reads the wallet history as nested lists and flattens such lists into one ordered by date. Read
 * keeps the grouping the server sent, and MergeNewestFirst then takes those lists and gives up the
 * grouping. One malformed entry fails the whole read, so a caller does not get a partial history.
 */
#include "core/net/replies/Transaction_data.h"

#include <algorithm>

#include "core/net/replies/TypedReply.h"

RecordRead<Transaction_data> Transaction_data::Read(std::string_view text) {
    return ReadTypedReply<Transaction_data>(text, [](engine::TypedJsonReader& r, Transaction_data& reply) {
        r.Int("success", reply.success);
        r.Text("message", reply.message);
        r.Bool("status", reply.status);
        const auto* lists = r.Array("data");
        if (!lists) return;
        for (const auto& list : *lists) {
            // Added before the null check so that a null list still holds its place as an empty
            // one: [[a,null],null,[b]] becomes [[a],[],[b]].
            auto& entries = reply.data.emplace_back();
            if (list.is_null()) continue;
            if (!list.is_array()) return r.Fail("\"data\" holds something other than lists");
            for (const auto& item : list) {
                if (item.is_null()) continue;
                engine::TypedJsonReader itemReader(item);
                entries.emplace_back().ReadFrom(itemReader);
                // Each entry has its own reader, but ReadTypedReply checks only the outer one, so
                // the error must be handed over or it would be lost.
                if (itemReader.Failed()) return r.Fail(itemReader.Error());
            }
        }
    });
}

// The lists come by value because their entries are moved out. Reversing affects only entries with
// equal dates: [x,y] and [z], all of one date and reversed, give y, x, z.
std::vector<transaction> Transaction_data::MergeNewestFirst(std::vector<std::vector<transaction>> lists,
                                                            bool reverseEach) {
    std::vector<transaction> all;
    for (auto& list : lists) {
        if (reverseEach) std::reverse(list.begin(), list.end());
        std::move(list.begin(), list.end(), std::back_inserter(all));
    }
    // The dates are fixed-width local ISO texts, so text order is date order; a missing date is oldest.
    std::stable_sort(all.begin(), all.end(), [](const transaction& a, const transaction& b) {
        // Strictly greater, as the sort needs an ordering in which equal entries precede neither
        // one another; >= would break that.
        return a.created.value_or("") > b.created.value_or("");
    });
    return all;
}
