#include "account/profile/save_profile_name.h"

#include "account/profile/AccountFormReply.h"
#include "account/profile/AccountMenu.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void save_profile_name::Start() {
    if (name_txt) name_txt->SetText(GlobalGameManager::instance->GetPlayerPersonalDetails().userName);
}

void save_profile_name::Save_name_btn() {
    const std::string name = name_txt ? name_txt->GetText() : std::string();
    if (name.empty()) {
        AccountMenu::ShowMessage("Please Enter A Valid Name");
        return;
    }
    if (!WebServices::instance || !renaming_.TryStart()) return;
    const std::string userId = GlobalGameManager::instance->GetPlayerPersonalDetails().userId;
    WebServices::instance->PostForm("/updateName", {{"user_id", userId}, {"name", name}},
                                    [self = engine::Ref<save_profile_name>(this), name](
                                        const std::string& reply, const std::string& error) {
                                        const bool taken = OnReply(reply, error, name);
                                        if (save_profile_name* widget = self.Get()) {
                                            widget->renaming_.Finish();
                                            if (taken && widget->p_name_txt)
                                                widget->p_name_txt->SetText(name);
                                        }
                                    });
}

bool save_profile_name::OnReply(const std::string& serverResponse, const std::string& errorMessage,
                                const std::string& name) {
    const AccountFormReply reply = AccountFormReply::Read(serverResponse, errorMessage);
    GlobalGameManager* game = GlobalGameManager::instance;
    if (reply.accepted && game) {
        PlayerPersonalDetails player = game->GetPlayerPersonalDetails();
        player.userName = name;
        game->SetPlayerPersonalDetails(std::move(player));
        AccountMenu::ShowMessage(kUpdated);
        return true;
    }
    const bool hasText = !errorMessage.empty() || (reply.answered && !reply.message.empty());
    AccountMenu::ShowMessage(hasText ? reply.message : "Something went wrong");
    return false;
}
