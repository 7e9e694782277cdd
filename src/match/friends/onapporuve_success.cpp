/*
 * Takes the table id out of the approval event, giving none unless the arguments hold one object
 * whose "tableId" TableId can read.
 */
#include "match/friends/onapporuve_success.h"

#include "match/friends/EventArgument.h"
#include "match/friends/TableId.h"

std::optional<onapporuve_success> onapporuve_success::Read(const nlohmann::json& args) {
    const auto object = EventArgument::OnlyObject(args);
    if (!object) return std::nullopt;
    const auto id = object->find("tableId");
    const auto tableId = id == object->end() ? std::nullopt : TableId::Read(*id);
    if (!tableId) return std::nullopt;
    return onapporuve_success{*tableId};
}
