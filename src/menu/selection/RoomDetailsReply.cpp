/*
 * Parses the room reply into typed rows, dropping bad rows one at a time so that the rest stay
 * usable. The constructor checks the status, then the result list, then passes each object to
 * ReadRow, which yields a complete row or nothing.
 */
#include "menu/selection/RoomDetailsReply.h"

#include <optional>
#include <string>

#include "core/net/replies/ServerReply.h"
#include "core/util/DecimalText.h"
#include "engine/log/Logger.h"
#include "menu/selection/RoomTable.h"

namespace {

// Converts one row, or returns nothing at the first failed check. The prize and playercount keep
// their defaults here; RoomTable works out the prize later.
std::optional<RoomDetailsReply::Row> ReadRow(const nlohmann::ordered_json& row) {
    auto text = [&row](std::string_view key) { return ServerReply::NotNull(&row, key); };
    // The keys must match the reply letter for letter, including "commision" with one s and the
    // capitals of "RoomType" and "RoomTime".
    const auto roomId = text("roomId"), roomTitle = text("roomTitle"), entryFee = text("entryFee"),
               commision = text("commision"), players = text("players"), roomType = text("RoomType"),
               roomTime = text("RoomTime"), mode = text("mode"), isPrivate = text("isPrivate");
    if (!roomId || !roomTitle || !entryFee || !commision || !players || !roomType || !roomTime || !mode ||
        !isPrivate)
        return std::nullopt;
    RoomDetailsReply::Row read;
    const auto entry = DecimalText::ParseAmount(*entryFee);
    const auto percent = DecimalText::ParseAmount(*commision);
    if (!entry || !percent || !DecimalText::ParseWhole(*players, read.players)) return std::nullopt;
    read.room.roomId = *roomId;
    read.room.roomName = *roomTitle;
    read.room.entryAmount = *entry;
    read.room.commission = *percent;
    read.room.RoomType = *roomType;
    read.room.RoomTime = *roomTime;
    read.room.mode = *mode;
    read.room.isPrivate = *isPrivate;
    return read;
}

}  // namespace

RoomDetailsReply::RoomDetailsReply(std::string_view serverResponse, engine::Logger& log) {
    const ServerReply reply(serverResponse);
    statusTrue_ = reply.StatusTrue();
    if (!statusTrue_) return;
    const auto result = reply.Root().find("result");
    // A missing or non-list result still leaves StatusTrue() true, so callers see an accepted
    // reply with no rows.
    if (result == reply.Root().end() || !result->is_array()) {
        log.Error("room details without a result list");
        return;
    }
    for (const auto& row : *result) {
        // The object check comes first, so a bare number or text in the list is logged and skipped
        // like an incomplete row.
        if (auto read = row.is_object() ? ReadRow(row) : std::nullopt) rows_.push_back(std::move(*read));
        else log.Error("room details row left out: " + ServerReply::TextForm(row));
    }
}
