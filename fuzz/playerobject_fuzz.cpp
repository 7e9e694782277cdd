// Feeds arbitrary text to the readers of the match server's events, as the "playerObject" list and as
// each of the small events: they must answer, never throw, crash or read out of bounds, and a list
// they accept must hold every key its use reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/sync/InMatchLoginReply.h"
#include "match/sync/MatchEventReader.h"
#include "match/sync/PlayerListReader.h"

namespace {

// Once Fault lets a list through for a use and board, the keys that use reads must be there; a
// missing one aborts, which the fuzzer reports as a crash.
void CheckComplete(const PlayerList& list, PlayerListUse use, const PlayerList::Board& board) {
    // A refused list promises nothing about its keys, so the checks below hold for accepted lists
    // only.
    if (list.Fault(use, board)) return;
    if (const ServerPlayer* winner = list.FirstWinner(); winner && !winner->userId.value) std::abort();
    if (use == PlayerListUse::WinnerOnly) return;
    for (size_t i = 0; i < list.players.size(); ++i) {
        const ServerPlayer& p = list.players[i];
        if (use == PlayerListUse::Waiting) {
            // An empty seat may lack its keys while waiting; a taken one needs id, name and
            // picture.
            if (!p.isEmpty && (!p.userId.value || !p.userName.value || !p.image.value)) std::abort();
            continue;
        }
        if (!p.userId.value || !p.status.value) std::abort();
        if (use == PlayerListUse::Start && (!p.userName.value || !p.image.value || !p.totalLifes.value))
            std::abort();
        // With a snapshotSize of 2, the active players at 0 and 1 need a fourToken and the one at
        // 2 does not.
        if (i < board.snapshotSize && p.IsActive() && !p.fourToken.value) std::abort();
        // The result is dropped: the call is made only to show that it answers.
        p.Lives();
    }
    // Only the first player has to carry the table id.
    if (use == PlayerListUse::Start && !list.players.front().tableId.value) std::abort();
    list.TurnUserId();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input has no terminating zero and may contain zeros, so the length is passed along.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto list = PlayerListReader::Read(text)) {
        // The two boards take opposite answers for every id and different sizes.
        const PlayerList::Board everyone{[](const std::string&) { return true; }, 4};
        const PlayerList::Board nobody{[](const std::string&) { return false; }, 2};
        for (auto use : {PlayerListUse::WinnerOnly, PlayerListUse::Waiting, PlayerListUse::Start,
                         PlayerListUse::Running})
            for (const auto* board : {&everyone, &nobody}) CheckComplete(*list, use, *board);
        list->Starts();
    }
    // Faces count from 0, so 5 passes and 6 aborts.
    if (const auto roll = MatchEventReader::DiceResult(text); roll && static_cast<int>(roll->face) > 5)
        std::abort();
    if (const auto move = MatchEventReader::TokenMoveResult(text); move && static_cast<int>(move->face) > 5)
        std::abort();
    MatchEventReader::ChatMessage(text);
    MatchEventReader::Countdown(text);
    MatchEventReader::SaysYes(text);
    const InMatchLoginReply reply(text);
    if (reply.Accepted()) {
        PlayerPersonalDetails player;
        reply.CopyInto(player);
    }
    return 0;
}
