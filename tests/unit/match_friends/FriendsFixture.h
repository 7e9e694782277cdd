#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/links/LiveManagerLinks.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"
#include "match/friends/FriendsLinks.h"
#include "match/ui/InGameUiManager.h"

namespace friendstest {

// What the private-room screens reach outside themselves, recorded as "Name:argument" with the
// application time of each call; the match client's connection is a flag here.
class FakeFriendsLinks : public FriendsLinks {
public:
    MatchDetails match;
    std::string coins = "100";
    std::string userId = "1001";
    double commisionFriend = 0;
    bool openRoomsRequested = false;
    bool connected = false;
    std::vector<pending_private_room_data> rooms;
    std::vector<std::string> calls;
    std::vector<double> times;
    std::vector<sendjoinRequest_data> joinRequests;
    ServerResponseCallback roomList;
    engine::Application* app = nullptr;

    void Record(std::string call) {
        calls.push_back(std::move(call));
        times.push_back(app ? app->Time().Time() : 0);
    }
    size_t Count(const std::string& call) const;

    MatchDetails& GetMatchDetails() override { return match; }
    std::string OwnCoins() override { return coins; }
    std::string OwnUserId() override { return userId; }
    std::string OwnUserName() override { return "Asha"; }
    double CommisionFriend() override { return commisionFriend; }
    void SetCommisionFriend(double fraction) override { commisionFriend = fraction; }
    void SetRoomCode(const std::string& code) override { Record("SetRoomCode:" + code); }
    bool IsOpenRoomsListRequested() override { return openRoomsRequested; }
    void RequestRoomList(ServerResponseCallback callback) override {
        Record("RequestRoomList");
        roomList = std::move(callback);
    }
    void WaitAndLeaveTable(MainMenuScreens screen) override {
        Record("WaitAndLeaveTable:" + std::string(NameOf(screen)));
    }
    bool MatchClientWaitingForOpponent() override { return connected; }
    void MatchClientReConnect() override { Record("ReConnect"); }
    void SendCreateRoomRequest() override { Record("createPrivateRoom"); }
    void SendPrivateRoomJoiningRequst(const std::string& code) override { Record("joinPrivateRoom:" + code); }
    void GetRoomDetails(const std::string& code) override { Record("getPrivateRoomDetails:" + code); }
    void SetTableId(const std::string& code) override { Record("SetTableId:" + code); }
    std::string MatchClientSocketId() override { return "own-socket"; }
    std::vector<pending_private_room_data> PendingRooms() override { return rooms; }
    void SendJoinRequest(const sendjoinRequest_data& request) override {
        Record("sendJoinRequest");
        joinRequests.push_back(request);
    }
    void ShareRoomCode(const std::string& code) override { Record("ShareRoomCode:" + code); }
};

// The pop-ups ask whether they stand in the in-game template, which these tests build alone.
class InGameManagerLinks : public LiveManagerLinks {
public:
    bool IsInGameTemplate() override { return true; }
};

// A fresh headless application with the in-game canvas, a sound manager with a click and the fake
// links in place.
class FriendsTest : public ::testing::Test {
protected:
    FriendsTest();

    void Frames(int count) { app.RunFrames(count); }
    void Wait(double seconds);
    // Runs scenario lines (hit-tested taps, expectations); false on the first failure, see `out`.
    bool Script(const std::string& lines);
    bool Shown(InGameScreens screen) const { return ui.IsScreenActive(screen); }

    engine::Application app;
    engine::Logger::Capture log{app.Log()};
    FakeFriendsLinks links;
    FriendsLinks::Scoped scoped{links};
    InGameManagerLinks managerLinks;
    ManagerLinks::Scoped managerScoped{managerLinks};
    engine::Node& root;
    InGameUiManager& ui;
    std::ostringstream out;
    engine::HeadlessDriver driver{app, out};
};

}  // namespace friendstest
