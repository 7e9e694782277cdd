#pragma once

#include <string>

namespace engine {
class Application;
}

// The invitations the game hands to the phone's share sheet, each with the install link its setting names.
// A share while the sheet is still open is ignored (the sheet says so).
namespace Invitations {

// To a private room: "roomCodeShareLink" and the room code.
void ShareRoomCode(engine::Application& app, const std::string& roomCode);
// To the game, with the player's referral code: "referralShareLink".
void ShareReferalCode(engine::Application& app, const std::string& code);

}  // namespace Invitations
