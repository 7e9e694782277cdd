/*
 * Parses a transaction-history reply into typed entries and shortens their date-times for the
 * strip. Read supplies the field mapping as a lambda, which ReadTypedReply applies to the record
 * it returns.
 */
#include "wallet/TransactionDetailsDTO.h"

#include "core/net/replies/TypedReply.h"

RecordRead<TransactionDetailsDTO> TransactionDetailsDTO::Read(std::string_view text) {
    return ReadTypedReply<TransactionDetailsDTO>(text, [](engine::TypedJsonReader& r, TransactionDetailsDTO& reply) {
        r.Bool("status", reply.status);
        r.Text("success", reply.success);
        r.Text("message", reply.message);
        r.Items("result", [&](engine::TypedJsonReader& item) { reply.result.emplace_back().ReadFrom(item); });
    });
}

std::string TransactionDetailsDTO::ShortDate(std::string_view dateTime) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto digit = [&](size_t i) { return i < dateTime.size() && dateTime[i] >= '0' && dateTime[i] <= '9'; };
    // `digit` checks its own bounds, but positions 4 and 7 are indexed directly, so the length
    // test has to come before them.
    if (!(digit(0) && digit(1) && digit(2) && digit(3) && dateTime.size() >= 10 && dateTime[4] == '-' &&
          digit(5) && digit(6) && dateTime[7] == '-' && digit(8) && digit(9)))
        return "";
    // "2024-03-05T10:20:00" gives month 3, so kMonths[2] and the result "05-Mar"; month 00 or 13
    // is turned away before it can index the table.
    const int month = (dateTime[5] - '0') * 10 + (dateTime[6] - '0');
    if (month < 1 || month > 12) return "";
    return std::string(dateTime.substr(8, 2)) + "-" + kMonths[month - 1];
}
