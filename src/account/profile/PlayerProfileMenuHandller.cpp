/*
 * Turns the account menu's button names into screen changes, a logout question or steps of the
 * password pop-up. A tap first has to pass the menu's button lock; then the route table is tried,
 * and names it doesn't hold fall to the chain below it. The password request itself is made by
 * `PasswordChange`, whose callback closes the pop-up on success.
 */
#include "account/profile/PlayerProfileMenuHandller.h"

#include <utility>

#include "account/profile/AccountMenu.h"
#include "account/profile/PasswordChange.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"

namespace {

std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->GetText() : std::string();
}

void Show(MainMenuScreens screen) {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(screen);
}

}  // namespace

void PlayerProfileMenuHandller::Awake() { instance = this; }

void PlayerProfileMenuHandller::Start() {
    if (changePasswordPopUp) changePasswordPopUp->SetActive(false);
}

void PlayerProfileMenuHandller::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that has already registered
    // itself isn't unhooked by the old one's end.
    if (instance == this) instance = nullptr;
}

void PlayerProfileMenuHandller::OnClickOnButton(const std::string& eventName) {
    if (!AccountMenu::TakeTap(App().Log())) return;
    static const std::pair<const char*, MainMenuScreens> kRoutes[] = {
        {"profile", MainMenuScreens::Profile},
        {"kyc", MainMenuScreens::KYC},
        {"transactions", MainMenuScreens::TransactionHistory},
        {"support", MainMenuScreens::Support},
        {"referRecord", MainMenuScreens::RefferRecord}};
    for (const auto& [name, screen] : kRoutes) {
        // `eventName` is a `std::string`, so this compares the text and not the pointers.
        if (eventName != name) continue;
        Show(screen);
        return;
    }
    if (eventName == "logout") AskLogout();
    else if (eventName == "changePassword") ChangePassword();
    else if (eventName == "submitChangePassword") SubmitChangePassword();
    else if (eventName == "back" || eventName == "changePasswordBack") OnClickOnBackKey();
    else App().Log().Error("Unhandled event in PlayerProfileMenuHandller = " + eventName);
}

// The pop-up counts as a level of its own: with it open, the first back closes it and the second
// goes to the main menu.
void PlayerProfileMenuHandller::OnClickOnBackKey() {
    if (changePasswordPopUp && changePasswordPopUp->ActiveSelf()) ClosePasswordPopUp();
    else Show(MainMenuScreens::MainMenu);
}

void PlayerProfileMenuHandller::AskLogout() {
    if (!MainMenuController::instance) return;
    // The same wipe as the home logout: a logout that kept the stored login would log back in at the
    // next start.
    MainMenuController::instance->ShowMessage(
        kLogoutQuestion,
        [] {
            // The wipe comes before the main menu is shown, so the menu opens on the logged-out
            // state.
            if (GlobalGameManager::instance) GlobalGameManager::instance->LogOutAndWipe();
            Show(MainMenuScreens::MainMenu);
        },
        nullptr, "Yes", "No");
}

// Only a player with a phone login gets the pop-up; other login types get the message instead.
void PlayerProfileMenuHandller::ChangePassword() {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (game && game->GetPlayerPersonalDetails().loginType != LoginType::phone) {
        AccountMenu::ShowMessage(kSocialLogin);
        return;
    }
    if (changePasswordPopUp) changePasswordPopUp->SetActive(true);
}

void PlayerProfileMenuHandller::SubmitChangePassword() {
    PasswordChange::Submit(App(), TextOf(oldPassowordField), TextOf(newPassordField),
                           TextOf(confirmPasswordField),
                           [self = engine::Ref<PlayerProfileMenuHandller>(this)](bool accepted) {
                               if (accepted && self) self->ClosePasswordPopUp();
                           });
}

// Each way of closing runs through here, so the typed passwords are blanked before the pop-up can
// be opened again.
void PlayerProfileMenuHandller::ClosePasswordPopUp() {
    for (const auto& field : {oldPassowordField, newPassordField, confirmPasswordField})
        if (field) field->SetText("");
    if (changePasswordPopUp) changePasswordPopUp->SetActive(false);
}
