/*
 * Shows the player's record in editable fields and sends the edits to the server. `Start` fills
 * the screen from the shared records. `UpdateProfile` checks the three fields and posts them
 * together with copies for the reply, and `OnServerResponseFound` writes those copies into the
 * stored record once the server accepts. An avatar choice changes only the memory at first and
 * travels with the progress record after an accepted update.
 */
#include "account/profile/PlayerProfilleManager.h"

#include "account/profile/AccountFormReply.h"
#include "account/profile/AccountMenu.h"
#include "account/profile/ProfileEvents.h"
#include "account/profile/ProfileForms.h"
#include "core/net/WebServices.h"
#include "core/net/requests/UpdateProfileData.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/Utility.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->GetText() : std::string();
}

// Both overloads skip a reference the template left unset, so `Start` can list its fields without
// a test for each.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const engine::Ref<engine::InputField>& field, const std::string& value) {
    if (field) field->SetText(value);
}

}  // namespace

// `GlobalGameManager::instance` must be alive here; `UpdateProfile` later relies on the record
// pointer set below.
void PlayerProfilleManager::Start() {
    GlobalGameManager& game = *GlobalGameManager::instance;
    playerPersonalDetails = &game.GetPlayerPersonalDetails();
    playerProgressData = &game.GetPlayerProgressData();
    const PlayerPersonalDetails& player = *playerPersonalDetails;
    Show(userNameFiled, player.userName);
    Show(emailidField, player.emailId);
    Show(mobileNo, player.mobileNo);
    Show(winMatchesText, std::to_string(Utility::GetTotalWinMatches(playerProgressData->winMatches)));
    Show(loseMatches, std::to_string(Utility::GetTotalLoseMatches(playerProgressData->winMatches)));
    Show(coinText, player.mainWallet);
    Show(winAmountText, player.winWallet);
    Show(referCodeText, player.referralCode);
    // The first value is the level and the second how far the bar is filled. The cast cuts off
    // decimals, so a level of 3.0 shows as "3" rather than "3.000000".
    const auto [level, fraction] = Utility::GetUserLevel(*playerProgressData, App().Log());
    Show(levelText, std::to_string(static_cast<int>(level)));
    if (levelBar) App().Tweens().Fill(*levelBar, fraction, kLevelBarSeconds);
    if (userProfileImage) userProfileImage->SetSprite(GlobalGameManager::userProfileSprite);
}

void PlayerProfilleManager::OnClickOnButton(const std::string& eventName) {
    if (!AccountMenu::TakeTap(App().Log())) return;
    // Tested ahead of the shared handler, which doesn't know this name and would report it as
    // unhandled.
    if (eventName == "updateProfile") UpdateProfile();
    else if (!ProfileEvents::Dispatch(App(), eventName, avatarsPopUP.Get()))
        App().Log().Error("Unhandled event in PlayerProfilleManager = " + eventName);
}

// Unlike the read-only profile screen, nothing is uploaded at this point.
void PlayerProfilleManager::OnClickOnAvatar(const engine::SpriteRef& avatarImage) {
    ProfileEvents::ShowAvatar(avatarImage, avatarsPopUP.Get(), userProfileImage.Get());
}

void PlayerProfilleManager::UpdateProfile() {
    // The fields are read once, so the values checked, sent and later stored are the same.
    std::string name = TextOf(userNameFiled), email = TextOf(emailidField), mobile = TextOf(mobileNo);
    if (auto refusal = ProfileForms::ProfileRefusal(name, email, mobile)) {
        App().Phone().ShowToast(*refusal);
        return;
    }
    if (!WebServices::instance) return;
    const UpdateProfileData body{.userId = playerPersonalDetails->userId,
                                 .name = name,
                                 .email = email,
                                 .mobile = mobile,
                                 .country_name = std::string("India")};
    AccountMenu::ShowLoading(true);
    WebServices::instance->SendRequest(
        RequestType::UpdateProfile, RequestBody(body), true, true,
        [name, email, mobile](RequestType, const std::string& reply, bool, const std::string& error) {
            OnServerResponseFound(reply, error, name, email, mobile);
        });
}

void PlayerProfilleManager::OnServerResponseFound(const std::string& serverResponse,
                                                  const std::string& errorMessage, const std::string& name,
                                                  const std::string& email, const std::string& mobile) {
    AccountMenu::ShowLoading(false);
    const AccountFormReply reply = AccountFormReply::Read(serverResponse, errorMessage);
    // The server's text is shown whether it accepted or refused; only an accepted update goes on
    // to the record.
    AccountMenu::ShowMessage(reply.message);
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!reply.accepted || !game) return;
    // Starts from the record as it stands now, not as it was when the request left, so other
    // fields changed in between are kept.
    PlayerPersonalDetails player = game->GetPlayerPersonalDetails();
    player.emailId = email;
    player.userName = name;
    player.mobileNo = mobile;
    game->SetPlayerPersonalDetails(std::move(player));
    // Hands the progress record back unchanged by this method; the call is there to send it on
    // with the avatar picked earlier.
    game->SetPlayerProgressData(game->GetPlayerProgressData(), true);
}
