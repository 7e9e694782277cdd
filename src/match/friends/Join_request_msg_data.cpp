/*
 * Turns an event's argument list into a join-request record, or into nullopt as soon as one check
 * fails, so a half-filled record never gets out.
 */
#include "match/friends/Join_request_msg_data.h"

#include "match/friends/EventArgument.h"
#include "match/friends/TableId.h"

std::optional<Join_request_msg_data> Join_request_msg_data::Read(const nlohmann::json& args) {
    const auto object = EventArgument::OnlyObject(args);
    if (!object) return std::nullopt;
    const auto id = object->find("tableIdTOJoin");
    const auto name = object->find("senderUserName");
    const auto socket = object->find("senderSocketId");
    if (id == object->end() || name == object->end() || !name->is_string() || socket == object->end() ||
        !socket->is_string())
        return std::nullopt;
    // Above, the id is tested for presence alone, because TableId::Read decides which values are
    // acceptable.
    const auto tableId = TableId::Read(*id);
    if (!tableId) return std::nullopt;
    return Join_request_msg_data{*tableId, name->get<std::string>(), socket->get<std::string>()};
}
