/*
 * Reads the winners reply into one list of names per round, then answers questions about a single
 * round's page. Rounds are kept in the order they first appear in the reply, so lookups go by
 * round number and not by index.
 */
#include "menu/tournament/TournamentWinners.h"

#include "core/net/replies/ServerReply.h"
#include "core/util/DecimalText.h"
#include "menu/tournament/TournamentListReply.h"

std::optional<TournamentWinners> TournamentWinners::Read(std::string_view serverResponse) {
    if (!TournamentListReply::IsSuccess(serverResponse)) return std::nullopt;
    const ServerReply reply(serverResponse);
    TournamentWinners read;
    const auto rows = reply.Root().find("response");
    if (rows == reply.Root().end() || !rows->is_array()) return std::nullopt;
    for (const auto& row : *rows) {
        int32_t round = 0;
        // A row without a whole-number round is skipped and the rest still count; a missing name
        // is kept as an empty string.
        if (!row.is_object() ||
            !DecimalText::ParseWhole(ServerReply::NotNull(&row, "round").value_or(""), round))
            continue;
        const std::string name = ServerReply::NotNull(&row, "name").value_or("");
        // Looked up anew for each row, because emplace_back may move the elements and leave an
        // older pointer dangling.
        RoundWinners* list = nullptr;
        for (auto& existing : read.roundWinners)
            if (existing.roundNo == round) list = &existing;
        if (!list) list = &read.roundWinners.emplace_back(RoundWinners{round, {}});
        list->winners.push_back(name);
        // Strictly greater, so the first name listed for the highest round becomes the winner and
        // later names of that round do not replace it.
        if (round > read.lastRoundNo) {
            read.lastRoundNo = round;
            read.tournamentWinnerName = name;
        }
    }
    if (read.roundWinners.empty()) return std::nullopt;
    return read;
}

// The pointer leads into this object's own vector and lasts only as long as that is unchanged;
// null means the round has no page.
const RoundWinners* TournamentWinners::Round(int32_t r) const {
    for (const auto& round : roundWinners)
        if (round.roundNo == r && !round.winners.empty()) return &round;
    return nullptr;
}

std::string TournamentWinners::PageTitle(int32_t r) const {
    // Tested before round 1, so a tournament of one round is titled as won. With a last round of
    // 3, round 2 reads "Round 1 Winners", as those who reached it won the one before.
    if (r == lastRoundNo) return "Tournament Winner";
    if (r == 1) return "Participants";
    return "Round " + std::to_string(r - 1) + " Winners";
}
