/*
 * Renders the waiting room offscreen for a two-player, a four-player and a friends table and saves
 * screenshots for a person to look at. Each test opens a room, hands it a player list, lets 1.1
 * seconds of application time pass and calls Shoot. No pixels are compared, so a wrong layout can
 * still pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WaitingRoomFixture.h"
#include "engine/render/SdlRenderer.h"

using nlohmann::json;
using waitingtest::WaitingRoomTest;

namespace {

// The two-player and the four-player room as a player sees them, written next to the test program.
class WaitingRoomLook : public WaitingRoomTest {
protected:
    WaitingRoomLook() {
        app.SetRenderer(engine::SdlRenderer::Offscreen(app.Log()));
        // Only these ids get a picture; a download for "me" is recorded by the fake links but sets
        // no sprite.
        links.pictures = {{"u2", "user_icon/sardar"}, {"u3", "user_icon/girl"}, {"u4", "user_icon/dada"}};
    }

    void Shoot(const std::string& file) {
        std::string error;
        ASSERT_TRUE(app.GetRenderer().SaveScreenshot(file, error)) << error;
        // A size above 10,000 bytes is just a rough sign that the image is not blank.
        EXPECT_GT(std::filesystem::file_size(file), 10'000u) << file;
    }
};

TEST_F(WaitingRoomLook, TwoPlayerRoom) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 2);
    room.ShowMessage("Waiting For Opponent");
    room.ShowRemainingTime("25");
    List(json::array({Player("me", "Asha")}));
    Wait(1.1);
    Shoot("waiting-room-two-players.png");
    List(json::array({Player("u2", "Gurpreet"), Player("me", "Asha")}));
    Frames(1);
    Shoot("waiting-room-two-players-seated.png");
}

TEST_F(WaitingRoomLook, FourPlayerRoom) {
    SearchingScreenManager& room = Open(GameMode::ONLINE, 4);
    room.ShowMessage("Waiting For Opponent");
    room.ShowRemainingTime("18");
    List(json::array({Player("u2", "Gurpreet"), Player("me", "Asha"), Player("u3", "Priya")}));
    Wait(1.1);
    Shoot("waiting-room-four-players.png");
}

TEST_F(WaitingRoomLook, FriendsRoom) {
    Open(GameMode::PlAY_WITH_FRIENDS, 4);
    List(json::array({Player("me", "Asha"), Player("u4", "Dada ji")}));
    Wait(1.1);
    Shoot("waiting-room-friends.png");
}

}  // namespace
