/*
 * Builds a join request, turning the sender's id from text into a number.
 */
#include "match/friends/sendjoinRequest_data.h"

#include <charconv>

sendjoinRequest_data sendjoinRequest_data::For(int64_t tableId, std::string_view senderUserId,
                                               std::string senderUserName, std::string senderSocketId,
                                               std::string receiverSocketId) {
    int64_t userId = 0;
    const auto [end, error] =
        std::from_chars(senderUserId.data(), senderUserId.data() + senderUserId.size(), userId);
    // The whole text must be a number: from "12a" from_chars reads 12 but stops early, so the id
    // becomes 0.
    if (error != std::errc() || end != senderUserId.data() + senderUserId.size()) userId = 0;
    return {tableId, userId, std::move(senderUserName), std::move(senderSocketId),
            std::move(receiverSocketId)};
}
