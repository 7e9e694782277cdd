/*
 * Writes the match set-up as an ordered JSON object and reads a smaller part of it back. ToJson
 * lists every field, while Read asks only for the seven that outlive a restart, so the others
 * return at their defaults. Adding a key to Read makes older stored texts without that key fail.
 */
#include "core/records/MatchDetails.h"

#include "core/records/RecordFieldReader.h"
#include "engine/json/JsonText.h"

namespace {

// Keeps "not set" apart from "empty": an unset winnersList is written as null, an empty one as [].
template <class T>
nlohmann::ordered_json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

// The pointer leads into the playerDetails vector, so adding players or replacing the list
// invalidates it.
PlayerDetails* MatchDetails::GetPlayerDetails(std::string_view id) {
    if (!playerDetails) return nullptr;
    for (auto& player : *playerDetails)
        if (player.userId == id) return &player;
    return nullptr;
}

nlohmann::ordered_json MatchDetails::ToJson() const {
    nlohmann::ordered_json players = nullptr;
    // Without a list "playerDetails" stays null; a list with no players becomes [].
    if (playerDetails) {
        players = nlohmann::ordered_json::array();
        for (const auto& player : *playerDetails) players.push_back(player.ToJson());
    }
    return {
        {"roomId", roomId},
        {"tableId", tableId},
        {"playerDetails", std::move(players)},
        {"userChoosenColor", static_cast<int>(userChoosenColor)},
        {"numberOfPlayers", numberOfPlayers},
        {"entryAmount", entryAmount},
        {"winnigAmount", winnigAmount},
        {"winnersList", OrNull(winnersList)},
        {"isQuickMode", isQuickMode},
        {"isRoomCreator", isRoomCreator},
        {"gameMode", static_cast<int>(gameMode)},
        {"remainingTime", OrNull(remainingTime)},
        {"currentTournamentRound", currentTournamentRound},
        {"RoomTime", OrNull(RoomTime)},
        {"RoomType", OrNull(RoomType)},
    };
}

std::string MatchDetails::ToTypedText() const { return engine::JsonText::Dump(ToJson()); }

RecordRead<MatchDetails> MatchDetails::Read(std::string_view text) {
    MatchDetails m;
    // No stored text is a normal first run and yields the defaults, not a failure.
    if (text.empty()) return RecordRead<MatchDetails>::Success(std::move(m));
    RecordFieldReader r(text);
    r.Text("roomId", m.roomId);
    r.Text("tableId", m.tableId);
    r.Int("numberOfPlayers", m.numberOfPlayers);
    r.Bool("isQuickMode", m.isQuickMode);
    r.Bool("isRoomCreator", m.isRoomCreator);
    r.Enum("gameMode", m.gameMode, kGameModeCount);
    r.Enum("userChoosenColor", m.userChoosenColor, kBoardColorsCount);
    // One check is enough, because the reader keeps its first error and skips later keys; the
    // half-filled m is dropped.
    if (r.Failed()) return RecordRead<MatchDetails>::Failure(r.Error());
    return RecordRead<MatchDetails>::Success(std::move(m));
}
