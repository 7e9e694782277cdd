/*
 * Gives the set-up screen tests a running game with a logged-in player, and helpers to open the
 * screen, tap it and read it back. StartWithBalance comes first; Open or OpenAndWaitForRooms then
 * sets the shared game state and shows the screen, after which the row, text and tap helpers work
 * on its nodes. Those helpers look the screen up afresh on each call and need it to exist, so once
 * a match has begun tests should turn to StoredMatch and InMatch.
 */
#pragma once

#include <string>
#include <vector>

#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/selection/PlayerSelectionScript.h"
#include "unit/menu/MenuFixture.h"

namespace selectiontest {

// A logged-in player on the home screen with a balance the test chooses, and the set-up screen opened
// the way the home screen's buttons open it.
class SelectionTest : public menutest::MenuTest {
protected:
    // Sets the login reply before the game starts, then waits until the progress request has gone
    // out, the fetching screen has closed and the coins match. Coins are compared as text, so "10"
    // and "10.00" would not be equal.
    void StartWithBalance(const std::string& mainWallet) {
        Reply("/login", R"({"status":true,"result":{"userId":"42","mainWallet":")" + mainWallet +
                            R"(","winWallet":"0"}})");
        StorePlayer("42");
        StartGame();
        Wait(2.2);
        ASSERT_TRUE(RunUntil([&] {
            return Sent("/getplayerProgress") == 1 && !Shows(MainMenuScreens::FetchingData) &&
                   Game().GetPlayerPersonalDetails().coins == mainWallet;
        }));
    }

    // What the home screen's launch events leave behind, then the screen itself.
    void Open(const std::string& roomKind, GameMode mode, bool fourPlayers, bool timed = false) {
        const auto id = Launch(roomKind, mode, fourPlayers, timed);
        // Waits only for the screen to exist; its room list may still be loading. ASSERT macros
        // return from the helper alone, so after a failure here the calling test still runs on.
        ASSERT_TRUE(RunUntil([&] { return Menu().GetScreen(id) != nullptr; }));
    }
    // The same without waiting for the screen; returns the screen asked for.
    MainMenuScreens Launch(const std::string& roomKind, GameMode mode, bool fourPlayers, bool timed = false,
                           bool quick = false) {
        // The choices are written before ShowScreen so that the new screen finds them in place.
        GlobalGameManager& game = Game();
        game.ludoGameName = roomKind;
        game.noplayer = fourPlayers;
        game.istimer_game = timed;
        // Stays Classic even when quick is asked for; that argument changes the match record
        // alone.
        game.ludo_gameMode = "Classic";
        MatchDetails& match = game.GetMatchDetails();
        match.numberOfPlayers = fourPlayers ? 4 : 2;
        match.gameMode = mode;
        match.isQuickMode = quick;
        game.SetMatchDetails(match);
        // Practice has its own screen id; online games and games with friends share the other.
        const auto id = mode == GameMode::OFFLINE ? MainMenuScreens::OfflineColorSelection
                                                  : MainMenuScreens::ColorSelection;
        Menu().ShowScreen(id);
        return id;
    }
    void OpenAndWaitForRooms(const std::string& roomKind, GameMode mode, bool fourPlayers,
                             bool timed = false) {
        // Sent counts requests since the start, so the wait is for one more than before. That
        // keeps a second opening in the same test from being satisfied by the first one's request.
        const size_t before = Sent("/getRoomDetails");
        Open(roomKind, mode, fourPlayers, timed);
        ASSERT_TRUE(RunUntil(
            [&] { return Sent("/getRoomDetails") == before + 1 && !Shows(MainMenuScreens::LoadingScreen); }));
        app->RunFrames(2);
    }

    GlobalGameManager& Game() { return *GlobalGameManager::instance; }
    // Returns null when there is no menu, as after the switch to a match, or when neither set-up
    // screen exists. ScreenNode dereferences the result without a check.
    Ludo::PlayerSelectionScript* Screen() {
        for (auto id : {MainMenuScreens::ColorSelection, MainMenuScreens::OfflineColorSelection})
            if (ScreenScript* s = MainMenuController::instance ? Menu().GetScreen(id) : nullptr)
                return s->GetNode().GetComponent<Ludo::PlayerSelectionScript>();
        return nullptr;
    }
    engine::Node& ScreenNode() { return Screen()->GetNode(); }

    // The visible rows of a list container ("OnlineRooms", "PlayWithFriend", "TimerRooms"), top to bottom.
    std::vector<std::string> VisibleRows(const std::string& panel) {
        std::vector<std::string> rows;
        engine::Node* content = ScreenNode().Find("RoomSelection/" + panel + "/Viewport/Content");
        if (!content) return rows;
        // A node marked for destruction can still be among the children, so rows of a replaced
        // list are skipped along with hidden ones.
        for (const auto& row : content->Children())
            if (!row->IsMarkedForDestroy() && row->ActiveInHierarchy()) rows.push_back(row->Name());
        return rows;
    }
    std::string RowText(const std::string& panel, const std::string& row, const std::string& child) {
        engine::Node* node =
            ScreenNode().Find("RoomSelection/" + panel + "/Viewport/Content/" + row + "/" + child);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // The marker tells a missing row or label apart from a label whose text is empty.
        return text ? text->GetText() : "<none>";
    }
    // Clicks the button at a path below the set-up screen, then runs one frame so that the effects
    // can be seen by the next line.
    void Tap(const std::string& path) {
        engine::Node* node = ScreenNode().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->Click();
        app->RunFrame();
    }
    // Gives an empty string when no pop-up is open, so it can be called at any time.
    std::string PopUp() {
        return MessageScript::instance && MessageScript::instance->descText
                   ? MessageScript::instance->descText->GetText()
                   : "";
    }
    // The raw JSON text from the preferences, or an empty string when no match has been stored.
    std::string StoredMatch() { return app->Prefs().GetString("MatchDetails", ""); }
    bool InMatch() { return Game().GetSceneName() == GameScenes::InGame; }
};

}  // namespace selectiontest
