#pragma once

#include <string>

#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine

// The editable profile screen: name, e-mail and mobile number fields, the win and loss totals, the
// wallets, the referral code, the level with its bar, and the avatar chooser. "updateProfile" sends
// the three fields and, once the server took them, stores the record and uploads the progress record
// with the chosen avatar. Lives as long as its screen.
class PlayerProfilleManager : public engine::Behaviour {
public:
    static constexpr double kLevelBarSeconds = 1.0;

    engine::Ref<engine::Node> avatarsPopUP;
    engine::Ref<engine::InputField> userNameFiled, emailidField, mobileNo;
    engine::Ref<engine::Text> winMatchesText, loseMatches, coinText, winAmountText, referCodeText, levelText;
    engine::Ref<engine::Image> levelBar, userProfileImage;
    // The records GlobalGameManager holds, taken at start.
    PlayerPersonalDetails* playerPersonalDetails = nullptr;
    PlayerProgressData* playerProgressData = nullptr;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void OnClickOnAvatar(const engine::SpriteRef& avatarImage);
    // The profile update's reply; the fields as they were sent. It needs no screen, so it also lands
    // after the screen has gone.
    static void OnServerResponseFound(const std::string& serverResponse, const std::string& errorMessage,
                                      const std::string& name, const std::string& email,
                                      const std::string& mobile);

private:
    void UpdateProfile();
};
