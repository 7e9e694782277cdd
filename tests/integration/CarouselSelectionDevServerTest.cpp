// The carousel set-up screen against the dev server, opened from the home screen as a player taps:
// each carousel shows its cheapest table of the variant, steps wrap, the play button of a carousel
// starts the table it shows (as stored and as the match server receives it), a short balance asks for
// money, and practice starts at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/state/GlobalGameManager.h"
#include "core/ui/ScreenScript.h"
#include "engine/render/SdlRenderer.h"
#include "match/net/SocketController.h"
#include "menu/MainMenuController.h"
#include "menu/selection/PlayerSelectionScript2.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"
#include "support/StoredPreference.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

constexpr const char* kCarousel = R"("setUpScreen":"carousel")";

PlayerSelectionScript2* Carousel() {
    ScreenScript* screen = MainMenuController::instance
                               ? MainMenuController::instance->GetScreen(MainMenuScreens::ColorSelection)
                               : nullptr;
    return screen ? screen->GetNode().GetComponent<PlayerSelectionScript2>() : nullptr;
}

bool TablesShown() {
    return Carousel() && !Carousel()->roomList4.empty() &&
           !MainMenuController::instance->IsScreenActive(MainMenuScreens::LoadingScreen);
}

bool InMatch() { return GlobalGameManager::instance->GetSceneName() == GameScenes::InGame; }

std::string StoredMatch(OnlinePhone& phone) {
    return testsupport::StoredPreference(phone.App().DataDir(), "MatchDetails");
}

// The "joinRoom" the match server received from the phone, or "" while none came.
std::string ReceivedJoin(const DevServerProcess& server, OnlinePhone& phone) {
    if (!SocketController::instance || !SocketController::instance->socketManager) return "";
    for (const auto& line :
         DevServerHooks(server).Received(phone.UserId(), SocketController::instance->socketManager->Id()))
        if (line.starts_with("joinRoom ")) return line;
    return "";
}

void ExpectAll(const std::string& text, const std::vector<std::string>& parts) {
    for (const auto& part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

// The home button `event`, then the set-up screen until its tables are in.
bool OpenCarousels(OnlinePhone& phone, const std::string& event) {
    return phone.Run("wait 0.6\npress " + event + "\nuntil CONTINUE 5\n") && phone.RunUntil(TablesShown, 10);
}

// The swap to the match, until the match server has the phone's "joinRoom".
bool JoinedMatch(const DevServerProcess& server, OnlinePhone& phone) {
    return phone.RunUntil([&] { return InMatch() && !ReceivedJoin(server, phone).empty(); }, 15);
}

// From "online2" (two-player Classic): the carousels show 18.00, 27.00 and 36.00; previous before the
// first and next past the last wrap; with the two-player carousel at its third table, the four-player
// play starts the four-player table, with that row's type and duration in place of a timed table's.
TEST(CarouselSelectionDevServer, OnlineCarouselsWrapAndPlayTheTableShown) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500441", kCarousel);
    ASSERT_TRUE(phone.Seeded());
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();

    MatchDetails& earlier = GlobalGameManager::instance->GetMatchDetails();
    earlier.RoomTime = "300";
    earlier.RoomType = "timer";
    GlobalGameManager::instance->SetMatchDetails(earlier);
    ExpectAll(StoredMatch(phone), {R"("RoomTime":"300")", R"("RoomType":"timer")"});

    ASSERT_TRUE(OpenCarousels(phone, "online2")) << phone.Output();
    std::filesystem::create_directories("carousel-screens");
    ASSERT_TRUE(
        phone.Run("tap ColorPanel/Green\n"
                  "wait 0.6\n"
                  "screenshot carousel-screens/colours.png\n"
                  "press continue\n"
                  "expect TwoPlayers/Entry text=10\nexpect TwoPlayers/Prize text=18.00\n"
                  "expect ThreePlayers/Entry text=10\nexpect ThreePlayers/Prize text=27.00\n"
                  "expect FourPlayers/Entry text=10\nexpect FourPlayers/Prize text=36.00\n"
                  "screenshot carousel-screens/carousels.png\n"
                  "press previous_2\n"
                  "expect TwoPlayers/Entry text=100\nexpect TwoPlayers/Prize text=180.00\n"
                  "press next_2\nexpect TwoPlayers/Entry text=10\n"
                  "press next_2\npress next_2\n"
                  "expect TwoPlayers/Entry text=50\nexpect TwoPlayers/Prize text=90.00\n"
                  "press next_3\nexpect ThreePlayers/Entry text=20\nexpect ThreePlayers/Prize text=54.00\n"
                  "press previous_3\n"
                  "wait 0.6\n"
                  "press play_4\n"))
        << phone.Output();
    ASSERT_TRUE(JoinedMatch(server, phone)) << phone.Output() << server.Log();
    ExpectAll(StoredMatch(phone), {R"("roomId":"c4-10")", R"("numberOfPlayers":4)", R"("userChoosenColor":2)",
                                   R"("entryAmount":"10.00")", R"("winnigAmount":"36.00")", R"("gameMode":1)",
                                   R"("isQuickMode":false)", R"("RoomTime":"0")", R"("RoomType":"normal")"});
    ExpectAll(ReceivedJoin(server, phone),
              {R"("roomId":"c4-10")", R"("players":"4")", R"("color":"Green")", R"("gameMode":"Classic")",
               R"("value":"10.00")", R"("RoomType":"normal","RoomTime":"0")"});
}

// "quick_play": the carousels hold the Quick tables, and their play keeps the variant.
TEST(CarouselSelectionDevServer, QuickPlayShowsTheQuickTables) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500442", kCarousel);
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    ASSERT_TRUE(OpenCarousels(phone, "quick_play")) << phone.Output();
    EXPECT_EQ(Carousel()->roomList2.front().room.roomId, "q2-10");
    ASSERT_TRUE(
        phone.Run("wait 0.6\npress continue\n"
                  "expect TwoPlayers/Prize text=18.00\nexpect ThreePlayers/Prize text=27.00\n"
                  "expect FourPlayers/Prize text=36.00\n"
                  "wait 0.6\npress play_2\n"))
        << phone.Output();
    ASSERT_TRUE(JoinedMatch(server, phone)) << phone.Output() << server.Log();
    ExpectAll(StoredMatch(phone), {R"("roomId":"q2-10")", R"("numberOfPlayers":2)", R"("isQuickMode":true)",
                                   R"("userChoosenColor":0)", R"("winnigAmount":"18.00")"});
    ExpectAll(ReceivedJoin(server, phone),
              {R"("roomId":"q2-10")", R"("gameMode":"Quick")", R"("color":"Blue")"});
}

// A rupee short of the cheapest table: the pop-up, and the stored record stays; then practice starts
// at once with two players in blue.
TEST(CarouselSelectionDevServer, ShortBalanceAsksForMoneyAndPracticeStartsAtOnce) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500443", kCarousel, [&](const std::string&, const std::string& userId) {
        DevServerHooks(server).Post("balance", {{"userId", userId}, {"mainWallet", "9"}});
    });
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.Run("realtime on\nuntil \"Stored Name\" 10\nuntil \"₹ 9\" 10\n")) << phone.Output();
    ASSERT_TRUE(OpenCarousels(phone, "online2")) << phone.Output();
    const std::string before = StoredMatch(phone);
    ASSERT_TRUE(
        phone.Run("wait 0.6\npress continue\nwait 0.6\npress play_2\n"
                  "until \"You don't have sufficient balance please add balance to continue\" 3\n"
                  "expect Yes/Text text=\"Add Balance\"\n"
                  "wait 0.6\npress no\nwait 0.6\n"))
        << phone.Output();
    EXPECT_EQ(StoredMatch(phone), before);
    EXPECT_FALSE(InMatch());

    ASSERT_TRUE(phone.Run("press back\nwait 0.6\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil(
        [] { return MainMenuController::instance->IsScreenActive(MainMenuScreens::LudoMenu); }, 5));
    MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(phone.Run("wait 0.6\npress offline\n")) << phone.Output();
    ASSERT_TRUE(phone.RunUntil(InMatch, 5)) << phone.Output();
    ExpectAll(StoredMatch(phone), {R"("roomId":"")", R"("numberOfPlayers":2)", R"("userChoosenColor":0)",
                                   R"("entryAmount":"0")", R"("winnigAmount":"0")", R"("gameMode":0)"});
}

}  // namespace
