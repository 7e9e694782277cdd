/*
 * Describes the buddy screen as a build function run on the root node of each new instance. The
 * manager is added first because the tabbed list and the back button are built with a reference to
 * it; its tab buttons and buddies are filled in last, for its Start to read.
 */
#include "menu/buddy/BuddyScreenTemplate.h"

#include "engine/scene/Node.h"
#include "menu/buddy/BuddyManager.h"
#include "menu/templates/MenuButton.h"
#include "menu/templates/TabbedListTemplate.h"

engine::Template BuddyScreenTemplate::Make() {
    return {"BuddyScreen", [](engine::Node& root) {
                auto& buddies = root.AddComponent<BuddyManager>();
                const auto parts = TabbedListTemplate::Build(root, MainMenuScreens::BuddyScreen, "Buddies",
                                                             {{"Social", "Buddy"}, {"Friends", "Buddies"}},
                                                             buddies, buddies._buttonManager);
                engine::UiBuilder back(*parts.back);
                MenuButton::Call(back, "back", buddies,
                                 [](BuddyManager& b, const std::string&) { b.OnClickBackButton(); });
                // Start gives FbButton index 0 and BuddyButton index 1, so the positions here must
                // match.
                buddies.FbButton = parts.tabs[0];
                buddies.BuddyButton = parts.tabs[1];
                const char* add = "Buttons/square_grey";
                // The trailing {} leaves OnAction empty; calling it untested would throw.
                buddies.BuddyList = {
                    {"Aarav", "user_icon/boy", add, {}},       {"Priya", "user_icon/girl", add, {}},
                    {"Harpreet", "user_icon/sardar", add, {}}, {"Meena", "user_icon/lady", add, {}},
                    {"Ramesh", "user_icon/dada", add, {}},     {"Rohit", "user_icon/cricketer", add, {}},
                    {"Kabir", "user_icon/student", add, {}}};
            }};
}
