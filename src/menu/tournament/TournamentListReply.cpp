/*
 * Reads the tournament host's list replies into plain records. The constructor parses the reply
 * once, notes success and message, then turns each object row of either array into a record
 * through helpers that fetch a value as text before converting it. The arrays are read whatever
 * "success" says, so callers must test Success() before using the rows.
 */
#include "menu/tournament/TournamentListReply.h"

#include <cstdint>
#include <optional>

#include "core/net/replies/ServerReply.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/log/Logger.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key and a null value both become an empty text, which the number readers below then
// treat as unreadable.
std::string Text(const Json& row, std::string_view key) {
    return ServerReply::NotNull(&row, key).value_or("");
}

// Returns fallback explicitly on failure, so the result does not depend on what ParseWhole leaves
// in value.
int32_t Whole(const Json& row, std::string_view key, int32_t fallback = 0) {
    int32_t value = fallback;
    if (!DecimalText::ParseWhole(Text(row, key), value)) return fallback;
    return value;
}

float Amount(const Json& row, std::string_view key) { return DecimalText::FloatOrZero(Text(row, key)); }

// Leaves isRegistered, isLost and userRoundNo at their defaults, since they come from the player's
// registrations and not from this row.
Tournament ReadTournament(const Json& row, engine::Logger& log) {
    Tournament t;
    t.tournamentId = Text(row, "tournamentId");
    t.title = Text(row, "tournamentTitle");
    t.desc = Text(row, "tournamentDescription");
    t.startTimeText = Text(row, "startTime");
    const std::string startDate = Text(row, "startDate");
    // An unreadable start is logged and startTime stays at the clock's epoch, 1 January 1970; the
    // row is still kept.
    if (const auto start = Utility::ParseTime(startDate, t.startTimeText, log)) t.startTime = *start;
    else
        log.Error("tournament " + t.tournamentId + " has no readable start: " + startDate + " " +
                  t.startTimeText);
    // The raw text is kept beside the number: "10.50" is shown as it came, while entryFee holds
    // 10.5.
    t.entryText = Text(row, "entryFee");
    t.entryFee = Amount(row, "entryFee");
    t.prizeText = Text(row, "winningPrice");
    t.winningPrice = Amount(row, "winningPrice");
    t.playersText = Text(row, "playerLimitInRoom");
    t.playerLimitInRoom = Whole(row, "playerLimitInRoom");
    t.totalRegisteredUsers = Whole(row, "registerPlayerCount");
    t.maxRegistrationLimitInTournament = Whole(row, "playerLimitInTournament");
    t.commission = Amount(row, "commision");
    t.tokenMoveTime = Whole(row, "tokenMoveTime");
    t.rollDiceTime = Whole(row, "rollDiceTime");
    t.isQuickMode = Text(row, "gameMode") == "Quick";
    t.isTournamentEnded = Text(row, "roundTimer") == "End";
    t.roundNo = Whole(row, "currentRound");
    return t;
}

}  // namespace

bool TournamentListReply::IsSuccess(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    return reply.Readable() && ServerReply::NotNull(&reply.Root(), "success") == "1";
}

TournamentListReply::TournamentListReply(std::string_view serverResponse, engine::Logger& log) {
    const ServerReply reply(serverResponse);
    // An unreadable reply stops here with Success() false, an empty message and no rows.
    if (!reply.Readable()) return;
    const Json& root = reply.Root();
    success_ = ServerReply::NotNull(&root, "success") == "1";
    message_ = Text(root, "message");
    if (const auto it = root.find("getData"); it != root.end() && it->is_array())
        for (const Json& row : *it)
            if (row.is_object()) tournaments_.push_back(ReadTournament(row, log));
    if (const auto it = root.find("result"); it != root.end() && it->is_array())
        for (const Json& row : *it)
            if (row.is_object())
                registrations_.push_back(
                    {Text(row, "tournamentId"), Whole(row, "round"), Text(row, "roundStatus")});
}
