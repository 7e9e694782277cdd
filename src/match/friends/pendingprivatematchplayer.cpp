/*
 * Shows the open private rooms and sends join requests from their rows. Start copies the last
 * reply into rooms_ and builds the rows; Filter_list picks or sorts a copy of rooms_ and has the
 * rows built anew. Each row's button carries its table and receiver into send_request_btn, which
 * hands the request to FriendsLinks. OnClickOnButton only plays the click sound, goes back and
 * logs unknown events.
 */
#include "match/friends/pendingprivatematchplayer.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/friends/FriendsLinks.h"
#include "match/friends/TableId.h"
#include "match/ui/InGameUiManager.h"

namespace {

// A missing child or one without a Text is skipped, so a row template may lack some labels.
void SetChildText(engine::Node& row, const std::string& path, const std::string& text) {
    engine::Node* node = row.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

void pendingprivatematchplayer::Start() {
    rooms_ = FriendsLinks::Current().PendingRooms();
    SpawnHistoryData_(rooms_);
    // The rows are built before the loading screen gives way to the private-room screen.
    if (InGameUiManager* ui = InGameUiManager::instance) {
        ui->DestroyOldScreen(InGameScreens::LoadingScreen);
        ui->ShowScreen(InGameScreens::PlayWithFriends);
    }
}

// Replaces all rows of the list. A room with three waiting players gets three rows, equal but for
// the name and the receiver of the request.
void pendingprivatematchplayer::SpawnHistoryData_(const std::vector<pending_private_room_data>& rooms) {
    engine::Node* list = container.Get();
    if (!list || !rowTemplate.build) return;
    for (const auto& child : list->Children()) App().GetScene().Destroy(*child);
    auto& links = FriendsLinks::Current();
    // Read once here and copied into every button, so a row sends the socket id that was current
    // when it was built.
    const std::string ownSocket = links.MatchClientSocketId();
    const std::string ownId = links.OwnUserId();
    const std::string ownName = links.OwnUserName();
    for (const auto& room : rooms) {
        for (const auto& player : room.players1) {
            engine::Node& row = App().GetScene().Instantiate(rowTemplate, list);
            SetChildText(row, "no", player.userName);
            SetChildText(row, "bootamt", DecimalText::GeneralNumber(room.matchValue));
            SetChildText(row, "winamt", DecimalText::GeneralNumber(room.WinningAmount()));
            SetChildText(row, "players", std::to_string(room.matchPlayers));
            engine::Node* button = row.Find("Button");
            auto* click = button ? button->GetComponent<engine::Button>() : nullptr;
            if (!click) continue;
            // The click may come after this list or the button is gone, so both are held as Ref
            // and tested before use.
            click->Bind("request_" + TableId::Text(room.tableId),
                        [self = engine::Ref<pendingprivatematchplayer>(this),
                         at = engine::Ref<engine::Node>(button), tableId = room.tableId, ownSocket, ownId,
                         ownName, receiver = player.socketId](const std::string&) {
                            if (self && at)
                                self->send_request_btn(*at, tableId, ownSocket, ownId, ownName, receiver);
                        });
        }
    }
}

// Each filter starts from the full reply, so "4p" after "2p" does not search an already shortened
// list. An unknown type leaves the rows as they are.
void pendingprivatematchplayer::Filter_list(const std::string& type) {
    std::vector<pending_private_room_data> shown;
    if (type == "2p" || type == "4p") {
        const int size = type == "2p" ? 2 : 4;
        std::copy_if(rooms_.begin(), rooms_.end(), std::back_inserter(shown),
                     [size](const pending_private_room_data& room) { return room.matchPlayers == size; });
    } else if (type == "lth" || type == "htl") {
        shown = rooms_;
        const bool ascending = type == "lth";
        // A stable sort keeps rooms of equal stake in the order of the reply.
        std::stable_sort(shown.begin(), shown.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.matchValue < b.matchValue : a.matchValue > b.matchValue;
        });
    } else {
        return;
    }
    SpawnHistoryData_(shown);
}

// The button's own label serves as its state: only while it contains "Play" is a request sent. A
// second click finds "Connecting" and shows Message_box instead.
void pendingprivatematchplayer::send_request_btn(engine::Node& button, int64_t tableIdTOJoin,
                                                 const std::string& sender_socket_id,
                                                 const std::string& senderUserId,
                                                 const std::string& sender_username,
                                                 const std::string& reciver_socket_id) {
    engine::Node* labelNode = button.Find("Text");
    auto* label = labelNode ? labelNode->GetComponent<engine::Text>() : nullptr;
    if (!label || label->GetText().find(kPlayLabel) == std::string::npos) {
        if (Message_box) Message_box->SetActive(true);
        return;
    }
    label->SetText("Connecting");
    App().Log().Info("join request for table " + TableId::Text(tableIdTOJoin) + " to " + reciver_socket_id);
    FriendsLinks::Current().SendJoinRequest(sendjoinRequest_data::For(
        tableIdTOJoin, senderUserId, sender_username, sender_socket_id, reciver_socket_id));
}

void pendingprivatematchplayer::OnClickOnButton(const std::string& eventName) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    if (eventName == "back") {
        FriendsLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu);
    } else if (eventName == "lth" || eventName == "htl" || eventName == "2p" || eventName == "4p") {
        // the filter buttons call Filter_list themselves
    } else {
        App().Log().Info("UnHandlled Event found in MainHandller = " + eventName);
    }
}
