/*
 * Runs a password change from the three entries to the stored record. `Submit` checks them, raises
 * the loading screen and sends the request; the reply goes to `OnReply`, which lowers the loading
 * screen, shows the answer and updates the record, and only then is the caller's `done` told the
 * result.
 */
#include "account/profile/PasswordChange.h"

#include "account/profile/AccountFormReply.h"
#include "account/profile/AccountMenu.h"
#include "account/profile/ProfileForms.h"
#include "core/net/WebServices.h"
#include "core/net/requests/ChangePasswordData.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"

bool PasswordChange::Submit(engine::Application& app, const std::string& oldPassword,
                            const std::string& newPassword, const std::string& confirmPassword, Done done) {
    // The check comes before anything else, so a refused entry raises no loading screen and `done`
    // isn't called.
    if (auto refusal = ProfileForms::ChangePasswordRefusal(oldPassword, newPassword, confirmPassword)) {
        app.Phone().ShowToast(*refusal);
        return false;
    }
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!game || !WebServices::instance) return false;
    const ChangePasswordData body{.userId = game->GetPlayerPersonalDetails().userId,
                                  .oldPassword = oldPassword,
                                  .newPassword = newPassword,
                                  .confirmPassword = confirmPassword};
    AccountMenu::ShowLoading(true);
    WebServices::instance->SendRequest(
        RequestType::ChangePassword, RequestBody(body), true, true,
        [newPassword, done = std::move(done)](RequestType, const std::string& reply, bool,
                                              const std::string& error) {
            const bool accepted = OnReply(reply, error, newPassword);
            if (done) done(accepted);
        });
    return true;
}

bool PasswordChange::OnReply(const std::string& serverResponse, const std::string& errorMessage,
                             const std::string& newPassword) {
    // Lowered before the reply is read, so that errors and refusals also free the screen.
    AccountMenu::ShowLoading(false);
    const AccountFormReply reply = AccountFormReply::Read(serverResponse, errorMessage);
    AccountMenu::ShowMessage(reply.message);
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!reply.accepted || !game) return false;
    // A fresh copy of the record is edited, so only the password differs when it is stored.
    PlayerPersonalDetails player = game->GetPlayerPersonalDetails();
    player.password = newPassword;
    game->SetPlayerPersonalDetails(std::move(player));
    return true;
}
