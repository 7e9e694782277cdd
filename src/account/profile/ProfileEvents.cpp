/*
 * Holds the button events and avatar display that both profile screens share. Each screen passes
 * in its own nodes, and `Dispatch` tells it whether the name was known.
 */
#include "account/profile/ProfileEvents.h"

#include "account/profile/AvatarChoice.h"
#include "core/share/Invitations.h"
#include "core/state/GlobalGameManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "menu/MainMenuController.h"

// True means the name was recognised, even if the menu, pop-up or game state was absent and
// nothing happened.
bool ProfileEvents::Dispatch(engine::Application& app, const std::string& eventName,
                             engine::Node* avatarsPopUP) {
    if (eventName == "back") {
        if (MainMenuController::instance)
            MainMenuController::instance->ShowScreen(MainMenuScreens::PlayerProfileMenu);
    } else if (eventName == "changePhoto" || eventName == "closeAvatar") {
        // One comparison serves both names: "changePhoto" opens the pop-up, "closeAvatar" closes
        // it.
        if (avatarsPopUP) avatarsPopUP->SetActive(eventName == "changePhoto");
    } else if (eventName == "invite") {
        if (GlobalGameManager::instance)
            Invitations::ShareReferalCode(
                app, GlobalGameManager::instance->GetPlayerPersonalDetails().referralCode);
    } else {
        return false;
    }
    return true;
}

void ProfileEvents::ShowAvatar(const engine::SpriteRef& avatar, engine::Node* avatarsPopUP,
                               engine::Image* picture) {
    if (avatarsPopUP) avatarsPopUP->SetActive(false);
    if (picture) picture->SetSprite(avatar);
    AvatarChoice::Choose(avatar);
}
