#pragma once

#include <optional>
#include <string>

#include "core/net/RequestType.h"
#include "menu/selection/RoomDetailsReply.h"

namespace engine {
class Logger;
}

// The pop-ups of the match set-up screens: a failed bet table, whose OK leads back to the home screen,
// and the offer to add balance when a table costs more than the player holds. Stateless.
class SetUpPopUps {
public:
    // A one-button pop-up whose OK opens the MainMenu screen.
    static void ShowErrorLeadingHome(const std::string& message);
    // "Add Balance" opens the payout hub; "Cancel" only closes.
    static void ShowLowBalance();
    // The bet table's reply once the LoadingScreen is gone: the reply when its "status" is true; none
    // after a transport error, an empty or a refused reply (each shown when isShowErrorMessage is set)
    // and for a reply of another request type (logged).
    static std::optional<RoomDetailsReply> AcceptedRoomReply(RequestType requestType,
                                                             const std::string& serverResponse,
                                                             bool isShowErrorMessage,
                                                             const std::string& errorMessage,
                                                             engine::Logger& log);
};
