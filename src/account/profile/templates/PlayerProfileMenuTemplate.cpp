#include "account/profile/templates/PlayerProfileMenuTemplate.h"

#include <array>

#include "account/profile/PlayerProfileMenuHandller.h"
#include "account/profile/templates/ProfilePageParts.h"
#include "engine/scene/Node.h"

namespace {

using Parts = ProfilePageParts;

struct Route {
    const char* name;
    const char* caption;
    const char* sprite;
    const char* eventName;
};

constexpr std::array<Route, 7> kRoutes{
    {{"Profile", "My Profile", "Buttons/purple", "profile"},
     {"KYC", "KYC", "Buttons/blue", "kyc"},
     {"Transactions", "Transactions", "Buttons/blue", "transactions"},
     {"Support", "Support", "Buttons/blue", "support"},
     {"ReferRecord", "Refer Record", "Buttons/green", "referRecord"},
     {"ChangePassword", "Change Password", "Buttons/orange", "changePassword"},
     {"Logout", "Logout", "Buttons/red", "logout"}}};

void BuildPasswordPopUp(engine::Node& root, PlayerProfileMenuHandller& menu, const Parts::Handler& tap) {
    auto card = Parts::PopUp(root, "ChangePasswordPopUp", "Change Password", {640, 660});
    menu.changePasswordPopUp = card.GetNode().Parent();
    auto field = [&](const char* name, const char* placeholder, float y) {
        return &Parts::Input(card, name, placeholder, engine::ContentType::Password, 32, {560, 88}, {0, y});
    };
    menu.oldPassowordField = field("OldPassword", "Old password", 170);
    menu.newPassordField = field("NewPassword", "New password", 60);
    menu.confirmPasswordField = field("ConfirmPassword", "Confirm new password", -50);
    Parts::Raised(card, "Submit", "Submit", "Buttons/green", {260, 96}, {-140, -210}, "submitChangePassword",
                  tap);
    Parts::Raised(card, "Cancel", "Cancel", "Buttons/grey", {260, 96}, {140, -210}, "changePasswordBack",
                  tap);
}

}  // namespace

engine::Template PlayerProfileMenuTemplate::Make() {
    return {"PlayerProfileMenu", [](engine::Node& root) {
                Parts::Screen(root, MainMenuScreens::PlayerProfileMenu);
                auto& menu = root.AddComponent<PlayerProfileMenuHandller>();
                const Parts::Handler tap =
                    [self = engine::Ref<PlayerProfileMenuHandller>(&menu)](const std::string& name) {
                        if (self) self->OnClickOnButton(name);
                    };
                Parts::TopBar(root, "My Account", tap);
                auto list = engine::UiBuilder::Child(root, "Routes").Size({640, 900}).At({0, -40});
                for (size_t i = 0; i < kRoutes.size(); ++i) {
                    const Route& route = kRoutes[i];
                    Parts::Raised(list, route.name, route.caption, route.sprite, {520, 104},
                                  {0, 372 - 124 * static_cast<float>(i)}, route.eventName, tap);
                }
                BuildPasswordPopUp(root, menu, tap);
            }};
}
