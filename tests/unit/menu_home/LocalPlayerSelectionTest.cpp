/*
 * Checks the set-up screen for a game between players on one device: how many play, their colours
 * and their names. The fixture opens it through the home screen's button, then taps and types by
 * node path and reads the results from the screen, the match details and the names handed to the
 * game. Play ends the set-up, so anything on the screen itself has to be checked before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/ui/ScreenScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menu/local/LocalPlayerSelectionScript.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

using hometest::HomeTest;

class LocalSetUpTest : public HomeTest {
protected:
    void Open() {
        StartSignedIn();
        Press("localplayer");
        ASSERT_TRUE(RunUntil([&] { return Screen() != nullptr; }));
        Wait(0.6);
    }
    // Looked up afresh on each call, since the screen appears some frames after the tap; null
    // until it is there.
    LocalPlayerSelectionScript* Screen() {
        ScreenScript* s =
            MainMenuController::instance ? Menu().GetScreen(MainMenuScreens::LocalPlayerSelection) : nullptr;
        return s ? s->GetNode().GetComponent<LocalPlayerSelectionScript>() : nullptr;
    }
    // The method name hides the engine type of the same name inside this class, hence the engine::
    // prefix. EXPECT is used because gtest's ASSERT macros need a function returning void.
    engine::Node& Node(const std::string& path) {
        engine::Node* node = Screen()->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // Goes by path and does not ask whether the button is visible, unlike Press.
    void Tap(const std::string& path) { Node(path).GetComponent<engine::Button>()->Click(); }
    void Type(const std::string& path, const std::string& name) {
        Node(path).GetComponent<engine::InputField>()->SetText(name);
    }
    std::array<int, 3> Colours() {
        return {Screen()->player1Color, Screen()->player2Color, Screen()->player3Color};
    }
    // The colour whose ring is checked, per player of the three-player panel; -1 for none or several.
    std::array<int, 3> CheckedRings() {
        std::array<int, 3> checked{};
        for (int p = 0; p < 3; ++p) {
            checked[p] = -1;
            int count = 0;
            for (int c = 0; c < 4; ++c)
                if (Node("ThreePlayer/Player" + std::to_string(p + 1) + "/Colors/Ring" + std::to_string(c) +
                         "/check")
                        .ActiveSelf()) {
                    checked[p] = c;
                    ++count;
                }
            // With rings 0 and 2 both checked, the loop ends on 2 with a count of 2, which becomes
            // -1, so a stale ring cannot pass as a valid choice.
            if (count != 1) checked[p] = -1;
        }
        return checked;
    }
    void Play() {
        // Outlasts the lock taken by an earlier tap, which would otherwise swallow this one.
        Wait(0.6);
        Tap("Play");
        app->RunFrames(3);
    }
};

TEST_F(LocalSetUpTest, OpensOnTwoPlayersWithTheBlueGreenPairing) {
    Open();
    EXPECT_EQ(Game().GetMatchDetails().gameMode, GameMode::LOCAL_PLAYER);
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 2);
    EXPECT_EQ(Game().GetMatchDetails().userChoosenColor, BoardColors::BLUE);
    EXPECT_TRUE(Node("TwoPlayer").ActiveSelf());
    EXPECT_FALSE(Node("ThreePlayer").ActiveSelf());
    EXPECT_TRUE(Node("PlayerCount/2Players/Tick").ActiveSelf());
    EXPECT_FALSE(Node("PlayerCount/3Players/Tick").ActiveSelf());
    // The chosen pairing is the one whose background image is enabled.
    EXPECT_TRUE(Node("TwoPlayer/FirstColor").GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(Node("TwoPlayer/SecondColor").GetComponent<engine::Image>()->Enabled());
    EXPECT_EQ(Node("TwoPlayer/FirstColor/tick").GetComponent<engine::Image>()->Sprite(),
              Screen()->selectTwoColorSprite);
    EXPECT_EQ(Screen()->two_player1Input->GetText(), "Player 1");
    EXPECT_EQ(Screen()->two_player2Input->GetText(), "Player 2");
    EXPECT_TRUE(Screen()->isSelectTwoPlayerFirst);
    EXPECT_FALSE(Screen()->isSelectColor);
}

TEST_F(LocalSetUpTest, SecondPairingPlaysRedWithItsOwnNames) {
    Open();
    Tap("TwoPlayer/SecondColor");
    EXPECT_EQ(Game().GetMatchDetails().userChoosenColor, BoardColors::RED);
    EXPECT_FALSE(Screen()->isSelectTwoPlayerFirst);
    EXPECT_TRUE(Node("TwoPlayer/SecondColor").GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(Node("TwoPlayer/FirstColor").GetComponent<engine::Image>()->Enabled());
    // The second pairing has its own input fields, and the names must come from these, not from
    // the first pairing's.
    Type("TwoPlayer/SecondColor/Player1", "Asha");
    Type("TwoPlayer/SecondColor/Player2", "");
    Play();
    EXPECT_EQ(Game().playersName, (std::vector<std::string>{"Asha", "Player 2"}));  // none left blank
    EXPECT_EQ(Game().GetSceneName(), GameScenes::InGame);
    const std::string stored = app->Prefs().GetString("MatchDetails", "");
    // Enums are stored as numbers: RED is 3, and so is LOCAL_PLAYER.
    EXPECT_NE(stored.find(R"("userChoosenColor":3)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("gameMode":3)"), std::string::npos) << stored;
}

// Whoever picks, the three players keep consecutive colours in player order.
TEST_F(LocalSetUpTest, ThreePlayersFollowThePickersColour) {
    // The picker counts from 0, while the node names count from 1.
    struct Case {
        int picker;
        int colour;
        std::array<int, 3> colours;
    };
    Open();
    Tap("PlayerCount/3Players");
    EXPECT_EQ(Colours(), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(CheckedRings(), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(Screen()->three_player3Input->GetText(), "Player 3");
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 3);
    // Player p gets (colour + p - picker) modulo 4. When player index 1 picks 0, the three get 3,
    // 0 and 1, the first wrapping round from -1. The last row taps a ring that is already checked,
    // which must change nothing.
    for (const Case& c :
         {Case{1, 0, {3, 0, 1}}, Case{2, 3, {1, 2, 3}}, Case{0, 2, {2, 3, 0}}, Case{2, 0, {2, 3, 0}}}) {
        SCOPED_TRACE(std::to_string(c.picker) + " picks " + std::to_string(c.colour));
        Tap("ThreePlayer/Player" + std::to_string(c.picker + 1) + "/Colors/Ring" + std::to_string(c.colour));
        EXPECT_EQ(Colours(), c.colours);
        EXPECT_EQ(CheckedRings(), c.colours);
    }
    // A colour the board does not know leaves every colour as it was.
    Screen()->player2ChooseColor(7);
    EXPECT_EQ(Colours(), (std::array<int, 3>{2, 3, 0}));

    // Player 2 taking 0 moves player 1 to 3, which is RED: the match stores the first player's
    // colour, whoever picked.
    Tap("ThreePlayer/Player2/Colors/Ring0");
    Type("ThreePlayer/Player1/Name", "Chitra");
    Play();
    EXPECT_EQ(Game().GetMatchDetails().userChoosenColor, BoardColors::RED);
    EXPECT_EQ(Game().playersName, (std::vector<std::string>{"Chitra", "Player 2", "Player 3"}));
}

TEST_F(LocalSetUpTest, FourPlayersAlwaysStoreBlue) {
    Open();
    // Picks RED first, so the BLUE expected at the end shows that four players override the
    // earlier pairing.
    Tap("TwoPlayer/SecondColor");
    Tap("PlayerCount/4Players");
    EXPECT_TRUE(Node("FourPlayer").ActiveSelf());
    EXPECT_FALSE(Node("TwoPlayer").ActiveSelf());
    Type("FourPlayer/Player4/Name", "Dev");
    Play();
    EXPECT_EQ(Game().GetMatchDetails().userChoosenColor, BoardColors::BLUE);
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 4);
    EXPECT_EQ(Game().playersName, (std::vector<std::string>{"Player 1", "Player 2", "Player 3", "Dev"}));
}

TEST_F(LocalSetUpTest, BackOpensTheGameMenuAndUnknownEventsAreLogged) {
    Open();
    Screen()->OnClickOnButton("dance");
    EXPECT_TRUE(capture->Contains("UnHandlled Event found in MainHandller = dance"));
    // Keeps the Back tap clear of any button lock still held.
    Wait(0.6);
    Tap("TopBar/Back");
    app->RunFrames(2);
    // Back leads to the game menu, not to the main menu from which the test opened this screen.
    EXPECT_TRUE(Shows(MainMenuScreens::LudoMenu));
}

}  // namespace
