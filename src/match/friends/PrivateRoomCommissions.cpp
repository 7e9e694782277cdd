/*
 * Turns the room-details reply into a percent per private room, plus the last percent read as a
 * fallback. Unless "status" is true and "result" is an array, both stay empty and Fraction gives
 * none.
 */
#include "match/friends/PrivateRoomCommissions.h"

#include "engine/json/JsonText.h"
#include "engine/json/TypedJsonReader.h"

PrivateRoomCommissions::PrivateRoomCommissions(std::string_view serverResponse) {
    const auto root = engine::JsonText::Parse(serverResponse);
    if (!root || !root->is_object()) return;
    const auto status = root->find("status");
    statusTrue_ = status != root->end() && status->is_boolean() && status->get<bool>();
    const auto result = root->find("result");
    if (!statusTrue_ || result == root->end() || !result->is_array()) return;
    for (const auto& row : *result) {
        if (!row.is_object()) continue;
        engine::TypedJsonReader reader(row);
        std::string roomId, isPrivate;
        std::optional<double> percent;
        reader.Text("roomId", roomId);
        reader.Text("isPrivate", isPrivate);
        reader.Double("commision", percent);
        // One unreadable key, or no percent, drops the whole row.
        if (reader.Failed() || !percent || isPrivate.find("Yes") == std::string::npos) continue;
        // A later row for the same room replaces the earlier one.
        percentByRoom_[roomId] = *percent;
        lastPercent_ = *percent;
    }
}

std::optional<double> PrivateRoomCommissions::Fraction(const std::string& roomId) const {
    const auto it = percentByRoom_.find(roomId);
    // A stored 2.5 comes back as 0.025.
    if (it != percentByRoom_.end()) return it->second / 100;
    if (lastPercent_) return *lastPercent_ / 100;
    return std::nullopt;
}
