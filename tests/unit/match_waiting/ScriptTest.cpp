/*
 * Plays whole waiting room scenarios from script files, one for a random room and one for a
 * friends room. Each test opens the room first, runs its script on the same application, and then
 * compares the exact list of calls that reached the links.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "WaitingRoomFixture.h"
#include "engine/app/HeadlessDriver.h"

using waitingtest::WaitingRoomTest;
using Names = std::vector<std::string>;

namespace {

int RunScript(engine::Application& app, const std::string& name, std::ostringstream& out) {
    engine::HeadlessDriver driver(app, out);
    return driver.RunFile(LUDO_SOURCE_DIR "/tests/unit/match_waiting/scripts/" + name);
}

TEST_F(WaitingRoomTest, RandomRoomScenarioLeavesOnceOnADoubleTap) {
    Open(GameMode::ONLINE, 2);
    std::ostringstream out;
    EXPECT_EQ(RunScript(app, "random_room.ludo", out), 0) << out.str();
    EXPECT_EQ(links.calls, Names{"WaitAndLeaveTable LudoMenu"});
}

TEST_F(WaitingRoomTest, FriendsRoomScenarioSharesAndLeavesOnceForTheOpenRooms) {
    Open(GameMode::PlAY_WITH_FRIENDS, 4);
    std::ostringstream out;
    EXPECT_EQ(RunScript(app, "friends_room.ludo", out), 0) << out.str();
    // The comparison covers order and number, so a second leave would fail it.
    EXPECT_EQ(links.calls, (Names{"ShareRoomCode R7781204", "WaitAndLeaveTable LudoMenu"}));
    EXPECT_TRUE(links.joinRequestFromSearch);
}

}  // namespace
