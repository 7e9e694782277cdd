#include "account/profile/templates/ProfileListTemplate.h"

#include "account/profile/Morvane/ProfileManager.h"
#include "account/profile/save_profile_name.h"
#include "account/profile/templates/ProfilePageParts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = ProfilePageParts;

constexpr float kRowHeight = 54;

engine::Template Row() {
    return {
        "Row", [](engine::Node& row) {
            UiBuilder(row).Size({0, kRowHeight}).Fill(Color::FromHex(0xf1e6fb), 12).GetImage().raycastTarget =
                false;
            UiBuilder::Child(row, "ID").Stretch(20, 0, 300, 0).Label("", 26, Parts::kInk, TextAlign::Left);
            UiBuilder::Child(row, "value")
                .Stretch(340, 0, 20, 0)
                .Label("", 26, Parts::kInk, TextAlign::Right, true);
        }};
}

void BuildHeader(engine::Node& root, Morvane::ProfileManager& profile, const Parts::Handler& tap) {
    auto card = Parts::Card(root, "Header", {680, 250}, {0, 370});
    auto picture =
        UiBuilder::Child(card, "ProfileImage").Size({150, 150}).At({-240, 30}).Sprite("user_icon/user");
    profile.ProfileImage = &picture.GetImage();
    Parts::Raised(card, "ChangePhoto", "Change", "Buttons/purple", {170, 64}, {-240, -78}, "changePhoto",
                  tap);
    profile.Username =
        &Parts::Label(card, "Username", "", 40, Parts::kInk, {430, 56}, {90, 70}, TextAlign::Left, true);
    profile.mobile_no = &Parts::Label(card, "mobile_no", "", 28, Parts::kInk.WithAlpha(0.7f), {430, 44},
                                      {90, 20}, TextAlign::Left);
    profile.balance = &Parts::Label(card, "balance", "", 34, Color::FromHex(0x2e7d32), {430, 48}, {90, -28},
                                    TextAlign::Left, true);
    profile.accountno = &Parts::Label(card, "accountno", "", 24, Parts::kInk.WithAlpha(0.6f), {430, 40},
                                      {90, -74}, TextAlign::Left);
}

void BuildRename(engine::Node& root, Morvane::ProfileManager& profile) {
    auto card = Parts::Card(root, "Rename", {680, 130}, {0, 170});
    auto& rename = card.GetNode().AddComponent<save_profile_name>();
    // No length limit here: the server names its own bound when it refuses a name.
    rename.name_txt =
        &Parts::Input(card, "name_txt", "Your name", engine::ContentType::Standard, 0, {440, 84}, {-100, 0});
    rename.p_name_txt = profile.Username;
    Parts::Raised(card, "Save", "Save", "Buttons/green", {180, 84}, {235, 0}, "save_name",
                  [self = engine::Ref<save_profile_name>(&rename)](const std::string&) {
                      if (self) self->Save_name_btn();
                  });
}

void BuildRows(engine::Node& root, Morvane::ProfileManager& profile) {
    auto card = Parts::Card(root, "Details", {680, 620}, {0, -225});
    auto viewport = UiBuilder::Child(card, "Viewport").Stretch(16, 16, 16, 16);
    viewport.GetNode().AddComponent<engine::Mask>();
    auto content =
        UiBuilder::Child(viewport, "Container").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 4;
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    profile.Container = &content.GetNode();
    profile.rowTemplate = Row();
}

}  // namespace

engine::Template ProfileListTemplate::Make() {
    return {"Profile", [](engine::Node& root) {
                Parts::Screen(root, MainMenuScreens::Profile);
                auto& profile = root.AddComponent<Morvane::ProfileManager>();
                const Parts::Handler tap =
                    [self = engine::Ref<Morvane::ProfileManager>(&profile)](const std::string& name) {
                        if (self) self->OnClickOnButton(name);
                    };
                auto bar = Parts::TopBar(root, "Profile", tap);
                UiBuilder::Child(bar, "Close")
                    .Size({84, 84})
                    .At({308, 4})
                    .Sprite("Buttons/close")
                    .OnClick("close",
                             [self = engine::Ref<Morvane::ProfileManager>(&profile)](const std::string&) {
                                 if (self) self->OnClickOnClose();
                             });
                BuildHeader(root, profile, tap);
                BuildRename(root, profile);
                BuildRows(root, profile);
                Parts::Raised(root, "Invite", "Invite friends", "Buttons/orange", {400, 84}, {0, -590},
                              "invite", tap);
                auto& chooser = Parts::AvatarChooser(
                    root,
                    [self = engine::Ref<Morvane::ProfileManager>(&profile)](const engine::SpriteRef& avatar) {
                        if (self) self->OnClickOnAvatar(avatar);
                    },
                    tap);
                profile.avatarsPopUP = &chooser;
                profile.Username2 = &Parts::Label(*chooser.Find("Bg"), "Username2", "", 28,
                                                  Parts::kInk.WithAlpha(0.7f), {560, 44}, {0, 174});
            }};
}
