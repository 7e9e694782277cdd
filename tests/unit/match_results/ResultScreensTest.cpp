/*
 * Plays matches to their end in virtual time and reads the result screen that opens: its texts,
 * sprites and visible parts, together with the counters, the stored and uploaded record, the
 * analytics log and the calls on the match client. The usual path is StartMatch, then the
 * finishers, then ShowWinnerScreen, and a run of a little over two seconds, since the board waits
 * about that long before it opens the screen. Tests of the ranked list first put its template in
 * winnerScreen; the others use the fixture's panels. The small readers at the top turn a node path
 * into a comparable value.
 */
#include <filesystem>

#include "core/ui/MessageScript.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/results/ResultLook.h"
#include "match/results/WinnerListTemplate.h"
#include "match/sync/MatchSyncLinks.h"
#include "unit/match_results/ResultsFixture.h"

namespace resultstest {
namespace {

std::string TextAt(engine::Node* node, const std::string& path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

// A missing node counts as inactive, the same as one that is switched off.
bool ActiveAt(engine::Node* node, const std::string& path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    return child && child->ActiveSelf();
}

// Without a path this reads the image on the node itself, which is how a row's background is
// checked. With a path the node must not be null.
std::string SpriteAt(engine::Node* node, const std::string& path = "") {
    engine::Node* child = path.empty() ? node : node->Find(path);
    auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite().path : "<none>";
}

// A won practice match: the panel lists the finishers, the practice row counts the win, the record is
// stored and uploaded, the match is stopped.
TEST_F(ResultsTest, PracticeWinShowsFinishersAndCountsOnce) {
    StartMatch(GameMode::OFFLINE, 4);
    Board().OnPlayerWin("U1");
    Board().OnPlayerWin("-98");
    RunSeconds(1);
    // Three of four players have now finished. Had the second finish started the wait, the 1 s
    // above and the 1.9 s below would already have shown the screen.
    Board().OnPlayerWin("-99");  // enough finishers: the board asks for the result screen
    Board().ShowWinnerScreen();  // a second ask within the wait
    // 1.9 s and then 0.2 s more bracket the wait: nothing may show before the first mark, and the
    // screen must be there at 2.1 s.
    RunSeconds(1.9);
    EXPECT_EQ(WinnerScreen(), nullptr);
    RunSeconds(0.2);
    ASSERT_NE(WinnerScreen(), nullptr);
    app.RunFrame();  // its first frame

    engine::Node* screen = WinnerScreen();
    EXPECT_TRUE(ActiveAt(screen, "Card/OfflinePanel"));
    EXPECT_FALSE(ActiveAt(screen, "Card/OnlinePanel"));
    EXPECT_FALSE(ActiveAt(screen, "Card/TournamentPanel"));
    EXPECT_EQ(TextAt(screen, "Card/Heading"), "Congratulations");
    EXPECT_EQ(TextAt(screen, "Card/Message"), "You win");
    // Rows follow the order of finishing and not the seats, so -98, second to finish, appears as
    // CPU_2 ahead of -99 as CPU_1.
    EXPECT_EQ(TextAt(screen, "Card/OfflinePanel/Player0/Name"), "You");
    EXPECT_EQ(TextAt(screen, "Card/OfflinePanel/Player1/Name"), "CPU_2");
    EXPECT_EQ(TextAt(screen, "Card/OfflinePanel/Player2/Name"), "CPU_1");
    // The fourth player never finished, so that row is hidden.
    EXPECT_FALSE(ActiveAt(screen, "Card/OfflinePanel/Player3"));
    EXPECT_TRUE(Board().isGameEnded);
    EXPECT_TRUE(capture.Contains("analytics: PracticeMode PracticeModeEnd= Param_1=win"));

    // Asked again once it shows: still one screen, one count.
    Board().ShowWinnerScreen();
    // Longer than the wait before the screen, so a second screen or a second count would have
    // happened by now.
    RunSeconds(2.5);
    EXPECT_EQ(WinnerScreens(), 1);
    EXPECT_EQ(Count(GameMode::OFFLINE, MatchCounters::ClassicWin), 1);
    // Works on a copy: with the one expected counter put back to 0, the rest must equal an
    // untouched record, which proves that no other counter moved.
    PlayerProgressData others = state->GetPlayerProgressData();
    others.Count(GameMode::OFFLINE, MatchCounters::ClassicWin) = 0;
    EXPECT_EQ(others.winMatches, PlayerProgressData{}.winMatches);
    EXPECT_EQ(app.Prefs().GetString("PlayerProgressData", ""), state->GetPlayerProgressData().ToText());
    // The upload finishes some frames later, so the test runs until it arrives. The assertion also
    // guards the indexing below.
    ASSERT_TRUE(RunUntil([&] { return Uploads().size() == 1; }));
    EXPECT_NE(Uploads()[0].body.find("\"userId\":\"U1\""), std::string::npos) << Uploads()[0].body;
    EXPECT_NE(Uploads()[0].body.find("winMatches"), std::string::npos);
}

// A lost quick online match: the online card shows the entry lost, the mode's quick tallies after
// the count, the own name and picture; the match client leaves its state before the reset.
TEST_F(ResultsTest, OnlineQuickLossFillsTheOnlineCard) {
    client.alive = true;
    // This picture is static and outlives the test, so it is cleared again at the end.
    GlobalGameManager::userProfileSprite = "user_icon/raja";
    StartMatch(GameMode::ONLINE, 2, true);
    // Earlier wins make the two tallies differ: the card must show 3 wins left alone and 1 loss,
    // which is there only if the count ran before the card was filled.
    state->GetPlayerProgressData().Count(GameMode::ONLINE, MatchCounters::QuickWin) = 3;
    // P2 is the only finisher, so U1 has lost.
    Finish({"P2"});
    Board().ShowWinnerScreen();
    RunSeconds(2.2);

    engine::Node* card = WinnerScreen()->Find("Card/OnlinePanel");
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_FALSE(ActiveAt(WinnerScreen(), "Card/OfflinePanel"));
    EXPECT_EQ(TextAt(WinnerScreen(), "Card/Heading"), "Better Luck");
    EXPECT_EQ(TextAt(WinnerScreen(), "Card/Message"), "You Lose");
    EXPECT_EQ(TextAt(card, "Profile/Coins"), "-10.00");
    EXPECT_EQ(card->Find("Profile/Coins")->GetComponent<engine::Text>()->GetColor(), ResultLook::kRed);
    EXPECT_FALSE(ActiveAt(card, "Profile/Crwon"));
    EXPECT_EQ(TextAt(card, "Profile/Name"), "Asha");
    EXPECT_EQ(SpriteAt(card, "Profile/Mask/Photo"), "user_icon/raja");
    EXPECT_EQ(TextAt(card, "Wins/Text"), "3");
    EXPECT_EQ(TextAt(card, "Lose/Text"), "1");
    EXPECT_EQ(Count(GameMode::ONLINE, MatchCounters::QuickLose), 1);
    EXPECT_TRUE(
        capture.Contains("analytics: Online_Multiplayer OnlineMultiplayer_End= Param_1=lose Param_2=source"));
    ASSERT_GE(client.calls.size(), 2u);
    // The client's state is cleared first and the connection reset second; this order is part of
    // the check.
    EXPECT_EQ(client.calls[0].what, "state NULL");
    EXPECT_EQ(client.calls[1].what, "ResetConnection");
    GlobalGameManager::userProfileSprite = {};
}

// A picture of the lost online match's card, on the first frame it shows.
TEST_F(ResultsTest, OnlineLossPicture) {
    auto renderer = engine::SdlRenderer::Offscreen(app.Log());
    // Taken before the renderer is handed over: the move empties the local pointer but not the
    // object, so the reference stays usable while the app keeps the renderer.
    engine::SdlRenderer& shots = *renderer;
    app.SetRenderer(std::move(renderer));
    StartMatch(GameMode::ONLINE, 2, false);
    Finish({"P2"});
    Board().ShowWinnerScreen();
    // Stops on the frame in which the screen appears. A fixed run of 2.2 s would go past it and
    // hide a card that is filled a frame late.
    ASSERT_TRUE(RunUntil([&] { return WinnerScreen() != nullptr; }));
    EXPECT_EQ(TextAt(WinnerScreen()->Find("Card/OnlinePanel"), "Profile/Coins"), "-10.00");
    // The path is relative to the working directory, and a folder left by an earlier run is no
    // error.
    std::filesystem::create_directories("result-screens");
    std::string error;
    EXPECT_TRUE(shots.SaveScreenshot("result-screens/online-loss-first-frame.png", error)) << error;
    // No text on the card may be larger than its box.
    EXPECT_EQ(shots.TextOverflows(), std::vector<std::string>{});
}

TEST_F(ResultsTest, PrivateRoomWinShowsThePrizeAndTheCrown) {
    StartMatch(GameMode::PlAY_WITH_FRIENDS, 2);
    Finish({"U1", "P2"});
    Board().ShowWinnerScreen();
    RunSeconds(2.2);
    engine::Node* card = WinnerScreen()->Find("Card/OnlinePanel");
    // The card writes a sign before the amount: plus for the prize here, minus for the entry lost
    // in an online match.
    EXPECT_EQ(TextAt(card, "Profile/Coins"), "+36.00");
    EXPECT_TRUE(ActiveAt(card, "Profile/Crwon"));
    EXPECT_EQ(TextAt(card, "Wins/Text"), "1");
    EXPECT_EQ(Count(GameMode::PlAY_WITH_FRIENDS, MatchCounters::ClassicWin), 1);
    EXPECT_TRUE(
        capture.Contains("analytics: Play_With_Friends PlayWithFriends_End= Param_1=win Param_2=source"));
}

// Tournament rounds: the panels show the round's message and the tournament tallies; the ranked list
// shows its message instead of the list. Neither logs an event.
TEST_F(ResultsTest, TournamentRoundWonOnThePanels) {
    // The third argument makes it a quick match, so the win belongs in QuickWin; without it the
    // tests here count in the Classic columns.
    StartMatch(GameMode::TOURNAMENT, 2, true);
    Finish({"U1"});
    Board().ShowWinnerScreen();
    RunSeconds(2.2);
    engine::Node* panel = WinnerScreen()->Find("Card/TournamentPanel");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(TextAt(WinnerScreen(), "Card/Heading"), "Congratulations!");
    EXPECT_EQ(TextAt(panel, "Message"), "You won this round. Go ahed in same contest and check status.");
    EXPECT_EQ(TextAt(panel, "Wins/Text"), "1");
    EXPECT_EQ(TextAt(panel, "Lose/Text"), "0");
    EXPECT_EQ(Count(GameMode::TOURNAMENT, MatchCounters::QuickWin), 1);
    EXPECT_FALSE(capture.Contains("analytics: Play_With_Friends PlayWithFriends_End"));
}

TEST_F(ResultsTest, TournamentRoundLostOnTheRankedList) {
    winnerScreen = WinnerListTemplate::Make();
    StartMatch(GameMode::TOURNAMENT, 2);
    Board().ShowWinnerScreen();  // nobody finished: lost
    RunSeconds(2.2);
    EXPECT_FALSE(ActiveAt(WinnerScreen(), "Card/List"));
    EXPECT_TRUE(ActiveAt(WinnerScreen(), "Card/MessageToShow"));
    // The list is hidden and the message takes its place, even though the match was counted as a
    // loss like in the other modes.
    EXPECT_EQ(TextAt(WinnerScreen(), "Card/MessageToShow"),
              "You lost this round. Better luck in next tournament.");
    EXPECT_EQ(Count(GameMode::TOURNAMENT, MatchCounters::ClassicLose), 1);
}

// Four online players, two finishers: both winners first with badges 1 and 2 (the prize only on the
// winner's orange row), then the other two in seat-list order as losers.
TEST_F(ResultsTest, RankedListPutsFinishersFirstThenLosers) {
    winnerScreen = WinnerListTemplate::Make();
    GlobalGameManager::userProfileSprite = "user_icon/raja";
    StartMatch(GameMode::ONLINE, 4);
    // P2 sits ahead of U1 on purpose: seat order and finishing order now differ, and the expected
    // rows are U1, P3, P2, P4.
    SeatOnlinePlayers({"P2", "U1", "P3", "P4"});
    Finish({"U1", "P3"});
    Board().ShowWinnerScreen();
    RunSeconds(2.2);

    engine::Node* rows = WinnerScreen()->Find("Card/List/Content");
    ASSERT_EQ(rows->Children().size(), 4u);
    engine::Node* first = rows->GetChild(0);
    EXPECT_EQ(TextAt(first, "Name"), "name-U1");
    EXPECT_EQ(SpriteAt(first, "Crwon/Image"), "Ranks/1");
    // The ranked list shows the prize without the plus sign that the online card puts before it.
    EXPECT_EQ(TextAt(first, "Coins"), "36.00");
    EXPECT_TRUE(ActiveAt(first, "CoinIcon"));
    EXPECT_EQ(SpriteAt(first), "Buttons/orange");
    EXPECT_EQ(SpriteAt(first, "Profile/Mask/Photo"), "user_icon/raja");

    engine::Node* second = rows->GetChild(1);
    EXPECT_EQ(TextAt(second, "Name"), "name-P3");
    EXPECT_EQ(SpriteAt(second, "Crwon/Image"), "Ranks/2");
    EXPECT_FALSE(ActiveAt(second, "Coins"));
    EXPECT_FALSE(ActiveAt(second, "CoinIcon"));
    // The second finisher keeps the background image component, but switched off, so only the
    // badge marks the row as a finisher.
    EXPECT_FALSE(second->GetComponent<engine::Image>()->Enabled());

    for (size_t i : {2u, 3u}) {
        engine::Node* loser = rows->GetChild(i);
        EXPECT_EQ(TextAt(loser, "Name"), i == 2 ? "name-P2" : "name-P4");
        EXPECT_FALSE(ActiveAt(loser, "Crwon"));
        // A loser's amount field carries the word instead of a number, and the coin icon beside it
        // goes.
        EXPECT_EQ(TextAt(loser, "Coins"), "Loser");
        EXPECT_FALSE(ActiveAt(loser, "CoinIcon"));
    }
    EXPECT_EQ(Count(GameMode::ONLINE, MatchCounters::ClassicWin), 1);
    EXPECT_TRUE(
        capture.Contains("analytics: Online_Multiplayer OnlineMultiplayer_End= Param_1=win Param_2=source"));
    GlobalGameManager::userProfileSprite = {};
}

// The match server's start list seats the players; their pictures download after the seats copied the
// record. The local seat shows the player's own picture, the opponent's seat and its result row the
// downloaded one.
TEST_F(ResultsTest, OnlineSeatsAndTheRankedListShowThePlayersPictures) {
    // Reports the client as waiting for an opponent while the player list is delivered.
    struct WaitingClient : MatchSyncLinks {
        SocketState MatchClientState() override { return SocketState::WaitingForOpponent; }
    } waiting;
    MatchSyncLinks::Scoped scopedSync(waiting);
    winnerScreen = WinnerListTemplate::Make();
    GlobalGameManager::userProfileSprite = "user_icon/raja";
    StartMatch(GameMode::ONLINE, 2);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string id : {"U1", "P2"})
        list.push_back({{"userId", id},
                        {"userName", "name-" + id},
                        {"image", PictureUrl(id)},
                        {"totalLifes", 3},
                        {"Score", "0"},
                        {"isStart", true},
                        {"tableId", "T1"},
                        {"status", "Active"},
                        {"fourToken", nlohmann::ordered_json::array()},
                        {"isturn", false},
                        {"isWin", false},
                        {"randomBooster", 0},
                        {"choiseBooster", 0}});
    // The handler takes the event's whole argument list, so the player list is wrapped once more:
    // the text is an array with one element, itself an array of two players.
    Board().OnPlayerDataFound(nlohmann::ordered_json::array({list}).dump());
    PlayerScript* me = Board().GetPlayerObject("U1");
    PlayerScript* opponent = Board().GetPlayerObject("P2");
    ASSERT_TRUE(me && opponent);
    // Both pictures have arrived in the match record, in the server's order.
    const std::vector<PlayerDetails>& players = *state->GetMatchDetails().playerDetails;
    // The pictures load while frames run. Both are awaited, so that U1's own picture is checked
    // below with a downloaded one at hand to be wrongly preferred.
    ASSERT_TRUE(RunUntil([&] { return players[0].profileImage && players[1].profileImage; }));
    const auto downloaded = players[1].profileImage;
    // Compares the texture itself and not a path, so the seat must share the very picture held in
    // the match record.
    EXPECT_EQ(opponent->profileImage->Sprite().texture, downloaded);
    // The seat holds its own copy of the player's record, taken before the download ended, so the
    // picture has to be passed on to that copy too.
    EXPECT_EQ(opponent->playerDetails.profileImage, downloaded);
    EXPECT_EQ(me->profileImage->Sprite().path, "user_icon/raja");

    Finish({"P2"});
    Board().ShowWinnerScreen();
    RunSeconds(2.2);
    engine::Node* rows = WinnerScreen()->Find("Card/List/Content");
    ASSERT_EQ(rows->Children().size(), 2u);
    // Follows the path without checks, so the row count is asserted first.
    auto photo = [&](size_t row) {
        return rows->GetChild(row)->Find("Profile/Mask/Photo")->GetComponent<engine::Image>();
    };
    // P2 won and takes the first row; U1 follows as the loser with the local picture.
    EXPECT_EQ(photo(0)->Sprite().texture, downloaded);
    EXPECT_EQ(photo(1)->Sprite().path, "user_icon/raja");
    GlobalGameManager::userProfileSprite = {};
}

// The home button leaves for the menu's LudoMenu screen; a tap within the screen's button lock is lost.
TEST_F(ResultsTest, HomeButtonLeavesForTheMenu) {
    StartMatch(GameMode::OFFLINE, 2);
    // In a match of two, one finisher is enough for the board to ask for the result screen by
    // itself.
    Board().OnPlayerWin("-99");
    // The screen opens at about 2 s, so the first click comes roughly 0.1 s into its life, inside
    // the lock; the later one comes after another 0.5 s and counts.
    RunSeconds(2.1);
    auto* home = WinnerScreen()->Find("Card/Home")->GetComponent<engine::Button>();
    home->Click();
    // An accepted click swaps the scene on the next frame, so one frame must pass before the lost
    // tap can be judged.
    app.RunFrame();
    EXPECT_EQ(state->GetSceneName(), GameScenes::InGame);
    EXPECT_EQ(TextAt(WinnerScreen(), "Card/Message"), "You Lose");

    RunSeconds(0.5);
    home->Click();
    EXPECT_TRUE(Ui().IsScreenActive(InGameScreens::LoadingScreen));
    app.RunFrame();
    EXPECT_EQ(state->GetSceneName(), GameScenes::MainMenu);
    // The callback has to be set before it is called. The test calls it by hand, as the loaded
    // menu would, and that opens the screen.
    ASSERT_TRUE(state->OnSceneLoaded());
    state->OnSceneLoaded()();
    EXPECT_EQ(menu.shown, std::vector<MainMenuScreens>{MainMenuScreens::LudoMenu});
}

}  // namespace
}  // namespace resultstest
