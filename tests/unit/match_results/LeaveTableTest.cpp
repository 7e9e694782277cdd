#include "core/ui/MessageScript.h"
#include "unit/match_results/ResultsFixture.h"

namespace resultstest {
namespace {

// Answers Yes on the HUD's two-button pop-up.
void ConfirmPopUp(InGameUiManager& ui) {
    engine::Node* popUp = ui.GetLayers()[2]->Find("Message");
    ASSERT_NE(popUp, nullptr);
    popUp->GetComponent<MessageScript>()->OnClickOnYes();
}

struct Exit {
    const char* hudEvent;
    MainMenuScreens screen;
};

// A practice exit: the loading screen at once, the table forgotten in memory only, no server steps
// even with a client about, and the menu on the next frame, opening the screen the exit names.
TEST_F(ResultsTest, PracticeExitsSwapOnTheNextFrameToTheirScreen) {
    for (const Exit exit :
         {Exit{"back", MainMenuScreens::LudoMenu}, Exit{"addcash", MainMenuScreens::PayoutManagement}}) {
        SCOPED_TRACE(exit.hudEvent);
        menu.shown.clear();
        client.calls.clear();
        client.alive = true;
        StartMatch(GameMode::OFFLINE, 2);
        MatchDetails stored = state->GetMatchDetails();
        stored.tableId = "T9";
        state->SetMatchDetails(stored);
        RunSeconds(0.6);

        Ui().OnClickOnButton(exit.hudEvent);
        app.RunFrame();
        ConfirmPopUp(Ui());
        EXPECT_TRUE(Ui().IsScreenActive(InGameScreens::LoadingScreen));
        EXPECT_EQ(state->GetMatchDetails().tableId, "");
        EXPECT_NE(app.Prefs().GetString("MatchDetails", "").find("T9"), std::string::npos);
        app.RunFrame();
        EXPECT_EQ(state->GetSceneName(), GameScenes::MainMenu);
        EXPECT_TRUE(state->IsLoadLudo);
        EXPECT_TRUE(client.calls.empty());
        state->OnSceneLoaded()();
        EXPECT_EQ(menu.shown, std::vector<MainMenuScreens>{exit.screen});
        app.RunFrame();
        EXPECT_EQ(InGameManager::instance, nullptr);
    }
}

// Leaving an online table: "leftFromTable" first, the loading screen for 2 s, then the goodbye is
// sent even though thirty messages still wait ahead of it, and only then the connection is reset.
TEST_F(ResultsTest, OnlineExitSendsTheGoodbyeBeforeTheReset) {
    client.alive = true;
    StartMatch(GameMode::ONLINE, 2);
    client.queue.assign(30, "diceRoll");
    RunSeconds(0.6);
    Ui().OnClickOnButton("back");
    app.RunFrame();
    const double leftAt = app.Time().Time();
    ConfirmPopUp(Ui());
    Board().WaitAndLeaveTable(MainMenuScreens::LudoMenu);  // a second request while leaving
    ASSERT_EQ(client.calls.size(), 1u);
    EXPECT_EQ(client.calls[0].what, "LeaveTable");

    RunSeconds(1.9);
    EXPECT_EQ(state->GetSceneName(), GameScenes::InGame);
    EXPECT_TRUE(Ui().IsScreenActive(InGameScreens::LoadingScreen));
    EXPECT_TRUE(client.emitted.empty());
    RunSeconds(0.2);
    EXPECT_EQ(state->GetSceneName(), GameScenes::MainMenu);
    EXPECT_EQ(client.emitted, std::vector<std::string>{"leftFromTable"});
    EXPECT_GE(client.TimeOf("SendQueuedLeaveTable") - leftAt, 2.0 - 1e-9);
    const std::vector<std::string> order = {"LeaveTable", "SendQueuedLeaveTable", "ResetConnection"};
    ASSERT_EQ(client.calls.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(client.calls[i].what, order[i]);
    state->OnSceneLoaded()();
    EXPECT_EQ(menu.shown, std::vector<MainMenuScreens>{MainMenuScreens::LudoMenu});
}

// Quitting the app stops a running match and resets its connection.
TEST_F(ResultsTest, QuitStopsTheMatch) {
    client.alive = true;
    StartMatch(GameMode::ONLINE, 2);
    state->OnApplicationQuit();
    EXPECT_TRUE(Board().isGameEnded);
    ASSERT_EQ(client.calls.size(), 1u);
    EXPECT_EQ(client.calls[0].what, "ResetConnection");
}

}  // namespace
}  // namespace resultstest
