/*
 * Builds the two invitation texts and passes each to the phone's share sheet with a common
 * subject. The install links are looked up in the configuration at each call.
 */
#include "core/share/Invitations.h"

#include "engine/app/Application.h"

namespace Invitations {

namespace {
constexpr const char* kSubject = "Invite Friends";
}

// The code ends the message, with no punctuation after it that could be copied along.
void ShareRoomCode(engine::Application& app, const std::string& roomCode) {
    const std::string text =
        "Get the Quorvisel application to play with your friends and family! Please install from " +
        app.Config().GetString("roomCodeShareLink") + " My Room Code is " + roomCode;
    app.Phone().Share(text, kSubject, "Share room code");
}

// The code stands on its own line after the link.
void ShareReferalCode(engine::Application& app, const std::string& code) {
    app.Log().Info("Enter in Share");
    const std::string text =
        "Get the Ludo Vendrix application to play with your friends and family! Please install from " +
        app.Config().GetString("referralShareLink") + "\nUse my referal code: " + code + ".";
    app.Phone().Share(text, kSubject, "Refer and Earn");
}

}  // namespace Invitations
