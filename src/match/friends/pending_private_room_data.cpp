/*
 * Turns the arguments of the open-rooms event into records, one per room. ReadAll walks the list
 * and leaves each argument to Read, which needs a table id first and then lets one TypedJsonReader
 * collect the other keys. A room that fails is logged and left out, while the rest of the list
 * still counts.
 */
#include "match/friends/pending_private_room_data.h"

#include "engine/json/JsonText.h"
#include "engine/json/TypedJsonReader.h"
#include "engine/log/Logger.h"
#include "match/friends/TableId.h"

namespace {

std::optional<int64_t> IdOf(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? std::nullopt : TableId::Read(*it);
}

}  // namespace

std::optional<pending_private_room_data> pending_private_room_data::Read(const nlohmann::ordered_json& room,
                                                                         engine::Logger& log) {
    // The object check comes first, because IdOf searches by key.
    const auto tableId = room.is_object() ? IdOf(room, "tableId") : std::nullopt;
    if (!tableId) {
        log.Error("open room without a table id left out: " + engine::JsonText::Dump(room));
        return std::nullopt;
    }
    pending_private_room_data read;
    read.tableId = *tableId;
    engine::TypedJsonReader reader(room);
    reader.Int("matchPlayers", read.matchPlayers);
    reader.Double("adminCommision", read.adminCommision);
    reader.Double("matchValue", read.matchValue);
    reader.Items("players1", [&read](engine::TypedJsonReader& item) {
        pending_player_data player;
        item.Text("userName", player.userName);
        item.Text("socketId", player.socketId);
        read.players1.push_back(std::move(player));
    });
    // Asked once after all keys, so a single failed key drops the whole room.
    if (reader.Failed()) {
        log.Error("open room left out (" + reader.Error() + "): " + engine::JsonText::Dump(room));
        return std::nullopt;
    }
    return read;
}

std::vector<pending_private_room_data> pending_private_room_data::ReadAll(const nlohmann::json& args,
                                                                          engine::Logger& log) {
    std::vector<pending_private_room_data> rooms;
    if (!args.is_array()) return rooms;
    for (const auto& arg : args) {
        // Goes through text to reach the ordered type Read takes. With exceptions off, a failed
        // parse gives a discarded value, which Read rejects as no object.
        const auto room = nlohmann::ordered_json::parse(arg.dump(), nullptr, false);
        if (auto read = Read(room, log)) rooms.push_back(std::move(*read));
    }
    return rooms;
}
