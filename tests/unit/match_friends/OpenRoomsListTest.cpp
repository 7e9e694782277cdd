// The open-rooms list: one row per waiting player, filters that start from the whole reply each time,
// and a row's request, sent once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/friends/pendingprivatematchplayer.h"
#include "unit/match_friends/FriendsFixture.h"

namespace friendstest {
namespace {

// Each name gets a socket id derived from it, so Chitra's is "socket-Chitra" and a sent request
// can be traced back to its row.
pending_private_room_data Room(int64_t tableId, int players, double entry, std::vector<std::string> names) {
    pending_private_room_data room{tableId, players, 10, entry, {}};
    for (const auto& name : names) room.players1.push_back({name, "socket-" + name});
    return room;
}

class OpenRoomsList : public FriendsTest {
protected:
    // The mode, the request flag and the rooms must be set before the screens are shown, because
    // the list is filled from them. Tables 11 and 14 share a stake of 50, tables 12 and 13 one of
    // 10, which gives the sorts ties to keep in order.
    void Open() {
        links.match.gameMode = GameMode::PlAY_WITH_FRIENDS;
        links.openRoomsRequested = true;
        links.rooms = {Room(11, 4, 50, {"Asha", "Bala"}), Room(12, 2, 10, {"Chitra"}),
                       Room(13, 4, 10, {"Dev"}), Room(14, 2, 50, {"Esha"})};
        ui.ShowScreen(InGameScreens::LoadingScreen);
        ui.ShowScreen(InGameScreens::pending);
        Frames(20);
    }
    // Null while the list screen does not exist; Names then returns an empty list, so a test
    // compares names before it dereferences the rows.
    engine::Node* Rows() const {
        engine::Node* screen = ui.canvas->Find("Layer3/pending");
        return screen ? screen->Find("List/Viewport/Content") : nullptr;
    }
    std::string Cell(const engine::Node& row, const std::string& name) const {
        const engine::Node* cell = row.Find(name);
        return cell ? cell->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // A row marked for destruction can still be among the children, so it is skipped;
        // otherwise rows replaced by a filter would be listed beside the new ones.
        if (engine::Node* rows = Rows())
            for (const auto& row : rows->Children())
                if (!row->IsMarkedForDestroy()) names.push_back(Cell(*row, "no"));
        return names;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(OpenRoomsList, EachWaitingPlayerIsARowWithItsRoomsStakeAndPrize) {
    Open();
    ASSERT_EQ(Names(), (Names_{"Asha", "Bala", "Chitra", "Dev", "Esha"}));
    const auto& first = *Rows()->Children()[0];
    const auto& second = *Rows()->Children()[1];
    // Asha and Bala both wait at table 11, so their rows carry the same figures: 50 from each of 4
    // players makes 200, and a tenth less leaves 180.
    for (const auto* row : {&first, &second}) {
        EXPECT_EQ(Cell(*row, "bootamt"), "50");
        EXPECT_EQ(Cell(*row, "winamt"), "180");
        EXPECT_EQ(Cell(*row, "players"), "4");
        EXPECT_EQ(Cell(*row, "Button/Text"), "Play");
    }
    EXPECT_FALSE(Shown(InGameScreens::LoadingScreen));
    EXPECT_TRUE(Shown(InGameScreens::PlayWithFriends)) << "the private-room screen waits under the list";
}

TEST_F(OpenRoomsList, FiltersStartFromTheWholeReplyAndSortsKeepEqualStakesInOrder) {
    Open();
    const struct {
        const char* filter;
        Names_ shown;
    } steps[] = {{"2p", {"Chitra", "Esha"}},
                 {"lth", {"Chitra", "Dev", "Asha", "Bala", "Esha"}},
                 {"4p", {"Asha", "Bala", "Dev"}},
                 {"htl", {"Asha", "Bala", "Esha", "Chitra", "Dev"}}};
    // The steps run on one open list without a reset. After "2p" has left two rows, "lth" must
    // show five again, which fails if a filter works on the rows left by the one before.
    for (const auto& step : steps) {
        ASSERT_TRUE(Script(std::string("press ") + step.filter + "\nframes 1\n")) << out.str();
        EXPECT_EQ(Names(), step.shown) << step.filter;
    }
}

TEST_F(OpenRoomsList, ARowAsksItsPlayerOnceThenSaysToWait) {
    links.userId = "";  // a guest
    Open();
    // Rows follow the reply's order, and table 11 fills indexes 0 and 1, so Chitra is at index 2.
    engine::Node& row = *Rows()->Children()[2];  // Chitra at table 12
    ASSERT_TRUE(Script("press request_12\nframes 1\n")) << out.str();
    EXPECT_EQ(Cell(row, "Button/Text"), "Connecting");
    ASSERT_EQ(links.joinRequests.size(), 1u);
    const auto& sent = links.joinRequests[0];
    EXPECT_EQ(sent.tableIdTOJoin, 12);
    EXPECT_EQ(sent.senderUserId, 0) << "a guest's empty id";
    EXPECT_EQ(sent.senderUserName, "Asha");
    EXPECT_EQ(sent.senderSocketId, "own-socket");
    EXPECT_EQ(sent.receiverSocketId, "socket-Chitra");

    // The second press must open the wait message and leave the number of sent requests at one.
    ASSERT_TRUE(
        Script("press request_12\nexpect-text Please wait for the players\npress message_box_ok\nframes 1\n"))
        << out.str();
    EXPECT_EQ(links.joinRequests.size(), 1u);
    EXPECT_TRUE(Script("expect-no-text Please wait for the players\n")) << out.str();
}

TEST_F(OpenRoomsList, BackLeavesTheTable) {
    Open();
    ASSERT_TRUE(Script("tap pending/TopBar/Back\n")) << out.str();
    EXPECT_EQ(links.Count("WaitAndLeaveTable:LudoMenu"), 1u);
}

}  // namespace
}  // namespace friendstest
