/*
 * Fills the profile screen from the shared player and progress records, and handles its taps and
 * avatar choice. `Start` sets the header fields, turns the records into label and value pairs with
 * `Rows`, and `ShowRows` spawns one list element per pair. Taps go through the menu's button lock
 * and then to the event handler shared with the other profile screen. A chosen avatar is shown
 * first and uploaded second.
 */
#include "account/profile/Morvane/ProfileManager.h"

#include <charconv>

#include "account/profile/AccountMenu.h"
#include "account/profile/AvatarUpload.h"
#include "account/profile/ProfileEvents.h"
#include "core/net/replies/TypedReply.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"

namespace Morvane {

RecordRead<ProfileManager::profilerespone> ProfileManager::profilerespone::Read(std::string_view text) {
    return ReadTypedReply<profilerespone>(text, [](engine::TypedJsonReader& r, profilerespone& reply) {
        r.Text("data", reply.data);
        r.Text("msg", reply.msg);
    });
}

// The shortest form of a float fits well within 32 characters, so the error code isn't needed; the
// text ends where `to_chars` stopped, as it writes no terminating null.
std::string ProfileManager::FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Reads only the records and the shared referral totals. Total games is a sum: 3 losses and 5 wins
// show "8". The referral earning stays an empty text until a value is known, which keeps "unknown"
// apart from "0".
std::vector<IdValue> ProfileManager::Rows(const PlayerPersonalDetails& player,
                                          const PlayerProgressData& progress, engine::Logger& log) {
    const auto& referralEarning = GlobalGameManager::total_ref_earning;
    return {
        {"Player ID", player.userId},
        {"Level ", FloatText(Utility::GetUserLevel(progress, log)[0])},
        {"Total Games ", std::to_string(player.totalLoss + player.totalWin)},
        {"Total Wins ", std::to_string(player.totalWin)},
        {"Total Lose ", std::to_string(player.totalLoss)},
        {"Current Balance ", player.mainWallet},
        // Nothing in the game fetches a total earning, so the row stays empty.
        {"Total earning ", ""},
        {"Total Referral earning ", referralEarning ? FloatText(*referralEarning) : ""},
        {"My Referral Code", player.referralCode},
        {"Total Referral Count ", std::to_string(GlobalGameManager::total_referal_count)},
    };
}

// `GlobalGameManager::instance` must be alive before the screen starts. Template references may be
// unset, and those fields are skipped.
void ProfileManager::Start() {
    GlobalGameManager& game = *GlobalGameManager::instance;
    playerPersonalDetails = &game.GetPlayerPersonalDetails();
    playerProgressData = &game.GetPlayerProgressData();
    const PlayerPersonalDetails& player = *playerPersonalDetails;
    for (const auto& name : {Username, Username2})
        if (name) name->SetText(player.userName);
    if (mobile_no) mobile_no->SetText(player.mobileNo);
    if (balance) balance->SetText(player.mainWallet + "Rs");
    if (accountno) accountno->SetText("");
    if (ProfileImage) ProfileImage->SetSprite(GlobalGameManager::userProfileSprite);
    const auto rows = Rows(player, *playerProgressData, App().Log());
    // The rows go after any entries the list already holds.
    profileElementData.insert(profileElementData.end(), rows.begin(), rows.end());
    ShowRows();
}

// Empties the container first, so calling it again rebuilds the list instead of doubling it. The
// first failed spawn ends the list.
void ProfileManager::ShowRows() {
    ClearContainer();
    for (size_t i = 0; i < profileElementData.size(); ++i) {
        const IdValue& row = profileElementData[i];
        engine::Node* element = SpawnElement();
        if (!element) return;
        element->SetName("Row" + std::to_string(i + 1));  // a path of its own for each row
        // Children are found by name; an element lacking one of them, or its text component, still
        // shows the other.
        for (const auto& [child, text] : {std::pair{"ID", &row.id}, std::pair{"value", &row.value}})
            if (engine::Node* node = element->Find(child))
                if (auto* label = node->GetComponent<engine::Text>()) label->SetText(*text);
    }
}

void ProfileManager::OnClickOnButton(const std::string& eventName) {
    if (!AccountMenu::TakeTap(App().Log())) return;
    if (!ProfileEvents::Dispatch(App(), eventName, avatarsPopUP.Get()))
        App().Log().Error("Unhandled event in ProfileManager = " + eventName);
}

// The upload's result isn't looked at, so the new picture stays on screen even when nothing could
// be sent.
void ProfileManager::OnClickOnAvatar(const engine::SpriteRef& avatarImage) {
    ProfileEvents::ShowAvatar(avatarImage, avatarsPopUP.Get(), ProfileImage.Get());
    AvatarUpload::Send(App(), avatarImage);
}

void ProfileManager::OnClickOnClose() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
}

void ProfileManager::choose_pic() {
    if (avatarsPopUP) avatarsPopUP->SetActive(false);
}

void ProfileManager::OnImageDownloadComplete(const engine::SpriteRef& downloadedSprite,
                                             const std::string& imageName) {
    // An empty sprite leaves the shared picture as it was.
    if (imageName == "profile" && !downloadedSprite.Empty())
        GlobalGameManager::userProfileSprite = downloadedSprite;
}

}  // namespace Morvane
