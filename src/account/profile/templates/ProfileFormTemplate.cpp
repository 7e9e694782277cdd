#include "account/profile/templates/ProfileFormTemplate.h"

#include "account/profile/PlayerProfilleManager.h"
#include "account/profile/templates/ProfilePageParts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = ProfilePageParts;

void BuildFields(engine::Node& root, PlayerProfilleManager& form, const Parts::Handler& tap) {
    auto card = Parts::Card(root, "Fields", {680, 460}, {0, 270});
    auto picture =
        UiBuilder::Child(card, "userProfileImage").Size({130, 130}).At({-240, 150}).Sprite("user_icon/user");
    form.userProfileImage = &picture.GetImage();
    Parts::Raised(card, "ChangePhoto", "Change photo", "Buttons/purple", {300, 80}, {90, 150}, "changePhoto",
                  tap);
    form.userNameFiled =
        &Parts::Input(card, "UserName", "Name", engine::ContentType::Standard, 64, {600, 84}, {0, 20});
    form.emailidField =
        &Parts::Input(card, "EmailId", "E-mail", engine::ContentType::EmailAddress, 128, {600, 84}, {0, -80});
    form.mobileNo = &Parts::Input(card, "MobileNo", "Mobile number", engine::ContentType::IntegerNumber, 10,
                                  {600, 84}, {0, -180});
}

engine::Text& Stat(engine::Node& card, const std::string& name, const std::string& caption, int index) {
    const float x = index % 2 == 0 ? -165 : 165;
    const float y = 130 - static_cast<float>(index / 2) * 76;
    auto cell = UiBuilder::Child(card, name).Size({310, 64}).At({x, y}).Fill(Color::FromHex(0xf1e6fb), 14);
    Parts::Label(cell, "Caption", caption, 24, Parts::kInk.WithAlpha(0.7f), {170, 50}, {-60, 0},
                 TextAlign::Left);
    return Parts::Label(cell, "Value", "", 28, Parts::kInk, {130, 50}, {85, 0}, TextAlign::Right, true);
}

void BuildStats(engine::Node& root, PlayerProfilleManager& form) {
    auto card = Parts::Card(root, "Stats", {680, 380}, {0, -175});
    form.winMatchesText = &Stat(card, "Wins", "Wins", 0);
    form.loseMatches = &Stat(card, "Losses", "Losses", 1);
    form.coinText = &Stat(card, "Coins", "Main wallet", 2);
    form.winAmountText = &Stat(card, "Winnings", "Winnings", 3);
    form.referCodeText = &Stat(card, "ReferCode", "Refer code", 4);
    form.levelText = &Stat(card, "Level", "Level", 5);
    Parts::Label(card, "LevelCaption", "Progress to the next level", 24, Parts::kInk.WithAlpha(0.7f),
                 {620, 40}, {0, -90}, TextAlign::Left);
    auto track =
        UiBuilder::Child(card, "LevelTrack").Size({620, 28}).At({0, -130}).Fill(Color::FromHex(0xd9cdee), 14);
    auto bar = UiBuilder::Child(track, "levelBar").Stretch().Fill(Color::FromHex(0xffb300), 14);
    auto& image = bar.GetImage();
    image.fillMethod = engine::FillMethod::Horizontal;
    image.SetFillAmount(0);
    form.levelBar = &image;
}

}  // namespace

engine::Template ProfileFormTemplate::Make() {
    return {
        "Profile", [](engine::Node& root) {
            Parts::Screen(root, MainMenuScreens::Profile);
            auto& form = root.AddComponent<PlayerProfilleManager>();
            const Parts::Handler tap =
                [self = engine::Ref<PlayerProfilleManager>(&form)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                };
            Parts::TopBar(root, "Edit Profile", tap);
            BuildFields(root, form, tap);
            BuildStats(root, form);
            Parts::Raised(root, "Update", "Update", "Buttons/green", {300, 96}, {-165, -440}, "updateProfile",
                          tap);
            Parts::Raised(root, "Invite", "Invite", "Buttons/orange", {300, 96}, {165, -440}, "invite", tap);
            form.avatarsPopUP = &Parts::AvatarChooser(
                root,
                [self = engine::Ref<PlayerProfilleManager>(&form)](const engine::SpriteRef& avatar) {
                    if (self) self->OnClickOnAvatar(avatar);
                },
                tap);
        }};
}
