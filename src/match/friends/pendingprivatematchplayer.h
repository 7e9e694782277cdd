#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "match/friends/pending_private_room_data.h"

// The open-rooms list (in-game screen pending): one row per player waiting at an open private room,
// with the room's stake, prize and size, filters by size and by stake, and a button per row that asks
// that player to let this one in. It fills itself from the match client's last open-rooms reply when it
// starts and lives until it is closed or the table is left.
class pendingprivatematchplayer : public engine::Behaviour {
public:
    static constexpr const char* kPlayLabel = "Play";

    engine::Ref<engine::Node> container;  // the rows
    engine::Template rowTemplate;         // children "no", "bootamt", "winamt", "players", "Button/Text"
    engine::Ref<engine::Node> Message_box;

    void Start() override;

    void SpawnHistoryData_(const std::vector<pending_private_room_data>& rooms);
    void Filter_list(const std::string& type);
    // The row button `button` asks the player at `reciver_socket_id` to let this player into the table.
    void send_request_btn(engine::Node& button, int64_t tableIdTOJoin, const std::string& sender_socket_id,
                          const std::string& senderUserId, const std::string& sender_username,
                          const std::string& reciver_socket_id);
    void OnClickOnButton(const std::string& eventName);

private:
    std::vector<pending_private_room_data> rooms_;  // the full reply the filters start from
};
