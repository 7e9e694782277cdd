/*
 * Runs the settings screen inside a live app, taps its buttons and checks the results in the
 * game's record, the stored preferences, the nodes on screen and the captured log. Each test
 * starts a session first, since the fixture's helpers reach through the app and menu that the
 * start sets up. Tests that tap through the screen's event handler pause 0.6 seconds between taps,
 * because the handler drops events that arrive within its half-second lock. Later tests take the
 * same screen into a match and bind a hand-built panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "account/settings/MorvaneSettings.h"
#include "account/settings/Settings.h"
#include "account/settings/SettingsManager.h"
#include "account/settings/SettingsScreenTemplate.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenScript.h"
#include "engine/app/BuildVersion.h"
#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/board/InGameManager.h"
#include "match/ui/InGameUiManager.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

// The Settings screen on a guest's menu, opened through the screen manager; its buttons clicked as a
// finger would.
class SettingsScreensTest : public hometest::HomeTest {
protected:
    // Clears the log first, so whatever Clicks() counts afterwards includes the sounds of opening.
    // The extra frame after the screen shows lets the component's Start run; without it the checks
    // would meet a screen that is not yet filled in.
    SettingsManager& Open() {
        capture->Clear();
        Menu().ShowScreen(MainMenuScreens::Settings);
        EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::Settings); }));
        app->RunFrame();  // Start
        return *Screen().GetComponent<SettingsManager>();
    }
    // Looks the screen up again on each call, so no node is remembered from one step to the next.
    // The screen must have been opened before, as the result is used unchecked.
    engine::Node& Screen() { return Menu().GetScreen(MainMenuScreens::Settings)->GetNode(); }
    // A missing button fails the test, but the ASSERT only returns from this helper, so the
    // calling test still runs its next lines. A tap dropped by the lock is not reported here; the
    // caller has to check its effect.
    void Tap(const std::string& event) {
        engine::Button* button = Find(Screen(), event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
    }
    // Takes a node path instead of an event name, for checks on a button's state. The path must
    // exist and carry a Button, or the dereference fails.
    engine::Button& ButtonAt(const std::string& path) {
        return *Screen().Find(path)->GetComponent<engine::Button>();
    }
    // Counts the matching log lines since the capture was last cleared, so tests clear it to set
    // their own starting point.
    int Clicks() const {
        return static_cast<int>(std::count_if(capture->Lines().begin(), capture->Lines().end(), [](auto& l) {
            return l.find("play sound name = Click") != std::string::npos;
        }));
    }
    // Reads through the running app, unlike OnDisk. With nothing stored the fallback text parses
    // to an empty object, so callers can use value() with a default.
    nlohmann::json StoredSettings() { return nlohmann::json::parse(app->Prefs().GetString("SettingsData", "{}")); }
    // What a second reader of the preference file finds: what reached the disk.
    int OnDisk(const std::string& key) {
        // A logger of its own keeps this reader's messages out of the test's capture, where they
        // could disturb the line checks.
        engine::Logger log;
        engine::Logger::Capture quiet(log);
        engine::CredentialStore credentials(dir.Path(), "file", log);
        engine::Preferences prefs(dir.Path(), log, credentials);
        // An absent key gives -1, which sets it apart from a stored 0; the tests on theme and
        // token zero depend on that.
        return prefs.HasKey(key) ? prefs.GetInt(key, -1) : -1;
    }
    std::string Picture(const std::string& path) {
        return Screen().Find(path)->GetComponent<engine::Image>()->Sprite().path;
    }
};

TEST_F(SettingsScreensTest, OpeningWithNoKeysStoresBoardAndTokenZeroOnDiskWithTwoClicks) {
    StartAsGuest();
    // Without these two checks, a zero written during start-up could pass for one stored by
    // opening the screen.
    ASSERT_FALSE(app->Prefs().HasKey("themeNumber"));
    ASSERT_FALSE(app->Prefs().HasKey("tokennumber"));
    SettingsManager& settings = Open();

    // Nothing has been tapped since Open() cleared the log, so both clicks come from the opening
    // itself.
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(OnDisk("themeNumber"), 0);
    EXPECT_EQ(OnDisk("tokennumber"), 0);
    EXPECT_EQ(settings.currentScene, GameScenes::MainMenu);
    EXPECT_EQ(settings.versionText->GetText(), std::string("app - ") + engine::BuildVersion::Text());
    // The chosen entry is the one that cannot be clicked: with board 0 and token 0 stored, Board0
    // and Token0 are disabled while the others checked stay usable.
    EXPECT_FALSE(ButtonAt("SettingScreen/Board/Board0").Interactable());
    EXPECT_TRUE(ButtonAt("SettingScreen/Board/Board1").Interactable());
    EXPECT_FALSE(ButtonAt("ThemeScreen/Tokens/Token0").Interactable());
    EXPECT_TRUE(ButtonAt("ThemeScreen/Tokens/Token3").Interactable());
}

TEST_F(SettingsScreensTest, StoredThemeAndTokenSetWithoutButtonsMarkNoneKeepTheirValuesAndUseTheFirstTemplate) {
    StartAsGuest();
    // Both values must be in place before Open(), because the test is about what the opening makes
    // of them.
    app->Prefs().SetInt("themeNumber", 3);  // a theme only the tiles offer
    app->Prefs().SetInt("tokennumber", 7);  // no such token set
    Open();

    // If 3 or 7 were replaced by a valid choice, one of these six buttons would be disabled.
    for (const char* path : {"SettingScreen/Board/Board0", "SettingScreen/Board/Board1", "ThemeScreen/Tokens/Token0",
                             "ThemeScreen/Tokens/Token1", "ThemeScreen/Tokens/Token2", "ThemeScreen/Tokens/Token3"})
        EXPECT_TRUE(ButtonAt(path).Interactable()) << path;
    EXPECT_EQ(OnDisk("themeNumber"), 3);
    EXPECT_EQ(OnDisk("tokennumber"), 7);
    // Set 7 has no template, so the in-game slot holds the first one even though the stored 7
    // stays as it was.
    EXPECT_EQ(Game().sceneTemplates[static_cast<int>(GameScenes::InGame)].name, "InGame0");
}

TEST_F(SettingsScreensTest, MenuLockDropsTapsForHalfASecondAndTheClickFollowsEveryEventTaken) {
    StartAsGuest();
    SettingsManager& settings = Open();
    // Lets any lock from opening run out, then the log is cleared so the two opening clicks do not
    // count below.
    Wait(0.6);
    capture->Clear();

    // Called directly with an event the handler does not know. It still counts as taken: it is
    // logged, makes the click and starts the lock.
    settings.OnClickOnButton("dance");
    EXPECT_TRUE(capture->Contains("Unhandled event in SettingsManager = dance"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Menu().ISButtonLock());
    Tap("music");  // still locked
    // The button was found and clicked, so only the unchanged record and the click count still at
    // 1 show that the event was dropped.
    EXPECT_TRUE(Game().GetSettingsData().isMusicOn);
    EXPECT_EQ(Clicks(), 1);

    Wait(0.6);
    Tap("music");
    EXPECT_FALSE(Game().GetSettingsData().isMusicOn);
    EXPECT_EQ(StoredSettings()["isMusicOn"], false);
    EXPECT_EQ(Picture("SettingScreen/Switches/Music/Switch"), "Toggles/off");
    // One click for "dance" and one for this tap; the dropped tap between them added none.
    EXPECT_EQ(Clicks(), 2);
    // The click is the last thing the tap does.
    EXPECT_NE(capture->Lines().back().find("play sound name = Click"), std::string::npos);
}

// Each switch of the screen, flipped once: the record and its stored JSON change, and the picture or
// tick follows. MorvaneSettings' switches take no lock, so they follow each other at once.
TEST_F(SettingsScreensTest, EverySwitchStoresTheRecordAtOnce) {
    StartAsGuest();
    Open();
    Wait(0.6);
    struct Case {
        const char* event;
        const char* key;
        const char* shown;  // the picture's node, or the tick's
    };
    // Music is left out on purpose of the count: it stays true in the full text compared at the
    // end.
    const Case kCases[] = {
        {"sfx", "isSfxOn", "SettingScreen/Switches/Sfx/Switch"},
        {"notification", "notification", "SettingScreen/Switches/Notification/Switch"},
        {"gameChat", "gameChat", "SettingScreen/Switches/Chat/Switch"},
        {"vibration", "vibration", "SettingScreen/Switches/Vibration/Switch"},
        {"onlineStatus", "OnlineStatus", "SettingScreen/Switches/OnlineStatus/Box/Tick"},
        {"buddyRequest", "BuddyRequest", "SettingScreen/Switches/BuddyRequest/Box/Tick"},
        {"friendsNotification", "FriendsNotification", "SettingScreen/Switches/FriendsNotification/Box/Tick"},
    };
    // The cases share one session and add up, so the final text shows all seven flips together.
    for (const Case& c : kCases) {
        // Until something is stored, value() falls back to the record's default: true for isSfxOn,
        // false for the rest. For "sfx" that gives before = true and after = false. The
        // std::string makes the comparison one of text, not of pointers.
        const bool before = StoredSettings().value(c.key, c.key == std::string("isSfxOn"));
        Tap(c.event);
        // If the tap stored nothing under this key, the lookup gives null and the conversion to
        // bool throws, which fails the test.
        const bool after = StoredSettings()[c.key];
        EXPECT_NE(after, before) << c.event;
        engine::Node& shown = *Screen().Find(c.shown);
        // A node with an Image and no Text is judged by its sprite; any other node, such as a
        // tick, by whether it is active.
        if (auto* image = shown.GetComponent<engine::Image>(); image && !shown.GetComponent<engine::Text>())
            EXPECT_EQ(image->Sprite().path, after ? "Toggles/on" : "Toggles/off") << c.event;
        else
            EXPECT_EQ(shown.ActiveSelf(), after) << c.event;
    }
    // The vibration switch must also reach the live sound manager, not just the stored record.
    EXPECT_TRUE(SoundManager::instance->isVibrate);
    // Compares the whole text, so key order and spacing count as well as the values.
    EXPECT_EQ(app->Prefs().GetString("SettingsData", ""),
              R"({"isMusicOn":true,"isSfxOn":false,"notification":true,"vibration":true,"gameChat":true,)"
              R"("FriendsNotification":true,"BuddyRequest":true,"OnlineStatus":true})");
}

TEST_F(SettingsScreensTest, OpeningShowsEverySwitchFromTheRecord) {
    StartAsGuest();
    // Mixes on and off for both pictures and ticks. Sound effects default to on, so turning them
    // off shows that the picture follows the record and not the default.
    SettingsData stored;
    stored.vibration = stored.gameChat = stored.BuddyRequest = true;
    stored.isSfxOn = false;
    Game().SetSettingsData(stored);
    Open();

    EXPECT_EQ(Picture("SettingScreen/Switches/Vibration/Switch"), "Toggles/on");
    EXPECT_EQ(Picture("SettingScreen/Switches/Chat/Switch"), "Toggles/on");
    EXPECT_EQ(Picture("SettingScreen/Switches/Notification/Switch"), "Toggles/off");
    EXPECT_EQ(Picture("SettingScreen/Switches/Sfx/Switch"), "Toggles/off");
    EXPECT_TRUE(Screen().Find("SettingScreen/Switches/BuddyRequest/Box/Tick")->ActiveSelf());
    EXPECT_FALSE(Screen().Find("SettingScreen/Switches/OnlineStatus/Box/Tick")->ActiveSelf());
    // A phone login keeps its password, so only the wiping logout is offered.
    EXPECT_FALSE(Screen().Find("SettingScreen/Account/SocialLogout")->ActiveSelf());
}

TEST_F(SettingsScreensTest, BackLeavesTheThemePanelFirstThenTheScreen) {
    StartAsGuest();
    Open();
    Wait(0.6);
    // Swaps two panels inside the same screen, so the menu's current screen does not change here.
    Tap("themeSelect");
    EXPECT_TRUE(Screen().Find("ThemeScreen")->ActiveSelf());
    EXPECT_FALSE(Screen().Find("SettingScreen")->ActiveSelf());
    // Without this pause "back" would fall within the lock and the theme panel would stay open.
    Wait(0.6);
    Tap("back");
    EXPECT_TRUE(Screen().Find("SettingScreen")->ActiveSelf());
    EXPECT_FALSE(Screen().Find("ThemeScreen")->ActiveSelf());
    Wait(0.6);
    // With the theme panel already closed, the same event now leaves the screen, which takes some
    // frames to finish.
    Tap("back");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

TEST_F(SettingsScreensTest, ThemeTilesHideTheChosenTilesButtonAndStoreTheTheme) {
    StartAsGuest();
    SettingsManager& settings = Open();
    // Drops the two opening clicks, so the count of 1 below belongs to the tile alone.
    capture->Clear();
    settings.OnSelectTheme(3);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(OnDisk("themeNumber"), 3);
    // Only tile 3 may lose its button; for i = 3 the expected value is false, for the others true.
    for (size_t i = 0; i < settings.themeObjectes.size(); ++i)
        EXPECT_EQ(settings.themeObjectes[i]->Find("Button")->ActiveSelf(), i != 3) << i;
    // Choosing another tile has to give tile 3 its button back. No pause comes between the two
    // calls, so the choice must not depend on the lock.
    settings.OnSelectTheme(0);
    EXPECT_TRUE(settings.themeObjectes[3]->Find("Button")->ActiveSelf());
    EXPECT_FALSE(settings.themeObjectes[0]->Find("Button")->ActiveSelf());
}

TEST_F(SettingsScreensTest, LinksOpenTheirPagesAndTheSocialLogoutKeepsTheStore) {
    StartSignedIn();
    Open();
    Wait(0.6);
    for (const char* event : {"rules", "terms_conditions", "privacy_policy"}) {
        Tap(event);
        // Each link takes the lock, so without the pause the next one would be dropped and its log
        // line missing.
        Wait(0.6);
    }
    EXPECT_TRUE(capture->Contains("open url: http://127.0.0.1:3001/rules"));
    EXPECT_TRUE(capture->Contains("open url: http://127.0.0.1:3001/terms"));
    EXPECT_TRUE(capture->Contains("open url: http://127.0.0.1:3001/privacy"));
    EXPECT_TRUE(capture->Contains("analytics: Settings Terms&Conditions="));
    EXPECT_TRUE(capture->Contains("analytics: Settings Privacy_Policy="));

    Screen().GetComponent<MorvaneSettings>()->OnClickOnFacebookLogout();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::Registration); }));
    // The record in memory is back to the guest while the stored text still holds user 42, which
    // is how this logout differs from one that wipes the store.
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Guest");
    EXPECT_NE(app->Prefs().GetString("PlayerPersonalDetails", "").find(R"("userId":"42")"), std::string::npos);
}

TEST_F(SettingsScreensTest, BarePanelClosesToTheHomeScreen) {
    StartAsGuest();
    // Starting from another screen gives the last check its meaning: from the home screen it would
    // hold even if closing did nothing.
    Menu().ShowScreen(MainMenuScreens::LudoMenu);
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::LudoMenu); }));
    engine::Node& panel = app->GetScene().CreateRoot("Panel");
    // The component stands alone on an empty node, so closing has to work without any buttons or
    // pictures around it.
    panel.AddComponent<Settings>().OnClickOnClose();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

// Token set 2 chosen in the menu loads the third in-game template for the next match. There the screen,
// standing in the in-game Settings template, takes the in-game lock, and "back" closes only itself.
TEST_F(SettingsScreensTest, TokenSetTwoReachesTheNextMatchWhereBackClosesOnlySettings) {
    StartAsGuest();
    Open();
    Wait(0.6);
    Tap("themeSelect");
    // Tapped straight after "themeSelect" with no pause, and the checks below expect it to take
    // effect.
    Tap("token2");
    EXPECT_FALSE(ButtonAt("ThemeScreen/Tokens/Token2").Interactable());
    EXPECT_TRUE(ButtonAt("ThemeScreen/Tokens/Token0").Interactable());
    EXPECT_EQ(OnDisk("tokennumber"), 2);
    Wait(0.6);
    Tap("closeTheme");
    Wait(0.6);
    Tap("back");
    // The home screen's handler must exist before its "offline" button can be pressed.
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
    Wait(0.6);
    Press("offline");
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::OfflineColorSelection); }));
    Wait(0.6);
    engine::Button* play = Find(Menu().GetScreen(MainMenuScreens::OfflineColorSelection)->GetNode(), "play");
    ASSERT_NE(play, nullptr);
    play->Click();
    ASSERT_TRUE(RunUntil([&] { return InGameManager::instance && InGameUiManager::instance; }));
    // The Set2 path shows that the template chosen in the menu was the one loaded for this match.
    EXPECT_EQ(InGameManager::instance->tokenSprites[0].path, "Tokens/Set2/BLUE");

    InGameUiManager& screens = *InGameUiManager::instance;
    // The slot is replaced before ShowScreen, which then builds from it. The shared template is
    // built first and its ScreenScript marked afterwards as the in-game Settings screen, so that
    // the in-game manager can recognise it as its own.
    screens.screens[static_cast<size_t>(InGameScreens::Settings)] = {"Settings", [](engine::Node& root) {
        SettingsScreenTemplate::Make().build(root);
        auto* id = root.GetComponent<ScreenScript>();
        id->screenCategory = ScreenCategory::InGame;
        id->inGameScreens = InGameScreens::Settings;
    }};
    Wait(0.6);
    screens.ShowScreen(InGameScreens::Settings);
    ASSERT_TRUE(RunUntil([&] { return screens.IsScreenActive(InGameScreens::Settings); }));
    app->RunFrame();  // Start
    Wait(0.6);
    // Searched by type across the scene, because Screen() looks in the menu's screens and this one
    // belongs to the match.
    SettingsManager* settings = app->GetScene().FindObjectOfType<SettingsManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->currentScene, GameScenes::InGame);

    // Any event that is taken starts the lock, so an unknown one sets it without changing the
    // screen.
    settings->OnClickOnButton("dance");
    EXPECT_TRUE(screens.ISButtonLock());
    settings->OnClickOnButton("back");  // within the lock
    app->RunFrames(2);
    EXPECT_TRUE(screens.IsScreenActive(InGameScreens::Settings));
    Wait(0.6);
    // Remembered before closing, so the later comparison shows that the match was neither ended
    // nor started again.
    InGameManager* match = InGameManager::instance;
    settings->OnClickOnButton("back");
    EXPECT_TRUE(RunUntil([&] { return !screens.IsScreenActive(InGameScreens::Settings); }));
    // Gives a scene change time to show itself if "back" had wrongly begun one.
    Wait(1);
    EXPECT_EQ(InGameManager::instance, match);
    EXPECT_EQ(Game().GetSceneName(), GameScenes::InGame);
}

}  // namespace

namespace {

// A panel carrying all eight bound buttons, as another template may lay it out.
TEST_F(SettingsScreensTest, PanelBindsItsEightButtonsWhenItStarts) {
    StartAsGuest();
    // The button pointers are filled in while the panel is being built, because the component
    // binds them to their events when it starts, one frame later.
    engine::Node& panel = app->GetScene().Instantiate({"More", [](engine::Node& root) {
        auto& more = root.AddComponent<MorvaneSettings>();
        auto button = [&root](const char* name) { return &root.CreateChild(name).AddComponent<engine::Button>(); };
        more.musicButton = button("Music");
        more.notificationButton = button("Notification");
        more.gameChatButton = button("Chat");
        more.OnlineStatus = button("Status");
        more.BuddyRequest = button("Buddy");
        more.FriendsNotification = button("Friends");
        more.FacebookLogout = button("Social");
        more.BackButton = button("Back");
    }}, Menu().canvas.Get());
    app->RunFrame();  // Start
    // Seven of the eight events; the social logout is checked apart through its node, since it is
    // hidden.
    const char* kEvents[] = {"music", "notification", "gameChat", "onlineStatus",
                             "buddyRequest", "friendsNotification", "back"};
    for (const char* event : kEvents) EXPECT_NE(Find(panel, event), nullptr) << event;
    // Bound too, but hidden from a phone login.
    engine::Node& social = *panel.Find("Social");
    EXPECT_EQ(social.GetComponent<engine::Button>()->eventName, "facebookLogout");
    EXPECT_FALSE(social.ActiveSelf());

    Find(panel, "music")->Click();
    EXPECT_FALSE(Game().GetSettingsData().isMusicOn);
    EXPECT_NE(app->Prefs().GetString("SettingsData", "").find(R"("isMusicOn":false)"), std::string::npos);
    // Follows the music click without a pause, as this component takes no lock. Its "back" leads
    // to LudoMenu, unlike the settings screen's own, which leads to the home screen.
    Find(panel, "back")->Click();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::LudoMenu); }));
}

}  // namespace
