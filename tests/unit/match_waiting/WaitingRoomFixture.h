#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "match/ui/InGameUiManager.h"
#include "match/waiting/SearchingScreenManager.h"
#include "match/waiting/WaitingRoomLinks.h"

namespace waitingtest {

// What the waiting room reaches outside itself, recorded; the match client's state is a flag here.
class FakeWaitingLinks : public WaitingRoomLinks {
public:
    MatchDetails match;
    std::string ownUserId = "me";
    std::string ownUserName = "Asha";
    engine::SpriteRef ownPicture = "user_icon/rani";
    std::string roomCode = "R7781204";
    int onlinePlayers = 1342;
    int privateTablePlayers = 57;
    bool gameRunning = false;
    bool joinRequestFromSearch = false;
    std::vector<std::string> calls;
    // Each picture download asked for: the player's id and whether a slot's picture was its target.
    std::vector<std::pair<std::string, bool>> downloads;
    // Pictures that "arrive" at once for these user ids.
    std::map<std::string, engine::SpriteRef> pictures;

    MatchDetails GetMatchDetails() override { return match; }
    std::string OwnUserId() override { return ownUserId; }
    std::string OwnUserName() override { return ownUserName; }
    engine::SpriteRef OwnPicture() override { return ownPicture; }
    std::string RoomCode() override { return roomCode; }
    int OnlinePlayers(bool privateTables) override {
        return privateTables ? privateTablePlayers : onlinePlayers;
    }
    void SetJoinRequestFromSearch() override { joinRequestFromSearch = true; }
    void WaitAndLeaveTable(MainMenuScreens screen) override {
        calls.push_back("WaitAndLeaveTable " + std::string(NameOf(screen)));
    }
    void StopbgSound() override { calls.push_back("StopbgSound"); }
    bool MatchClientGameRunning() override { return gameRunning; }
    void MatchClientGetPendingMatchesFromPlayWithFriend() override { calls.push_back("getPendingMatches"); }
    void ShareRoomCode(const std::string& code) override { calls.push_back("ShareRoomCode " + code); }
    void DownLoadIMage(const std::shared_ptr<PlayerDetails>& player,
                       engine::Ref<engine::Image> image) override {
        downloads.emplace_back(player->userId, static_cast<bool>(image));
        if (const auto it = pictures.find(player->userId); it != pictures.end() && image)
            image->SetSprite(it->second);
    }
};

// A fresh headless application with the in-game canvas (whose screen manager starts showing nothing),
// a sound manager with a click, and the fake links in place.
class WaitingRoomTest : public ::testing::Test {
protected:
    explicit WaitingRoomTest(engine::ApplicationOptions options = {});

    // Shows the waiting room for a table of `players` in `mode` and runs the frame it opens in.
    SearchingScreenManager& Open(GameMode mode, int players);
    void Frames(int count) { app.RunFrames(count); }
    // Runs frames until `seconds` of application time have passed.
    void Wait(double seconds);
    // Hands a player list to the room as the match's handler does: element 0 of "playerObject".
    void List(const nlohmann::json& players);
    static nlohmann::json Player(const std::string& id, const std::string& name);

    bool Active(const std::string& path) const;
    std::string TextAt(const std::string& path) const;
    // Slot n's name in the layout in use, and whether its busy indicator shows.
    std::string SlotName(int n) const;
    bool SlotBusy(int n) const;
    size_t Clicks() const;

    engine::Application app;
    engine::Logger::Capture log{app.Log()};
    FakeWaitingLinks links;
    WaitingRoomLinks::Scoped scoped{links};
    engine::Node& root;
    InGameUiManager& ui;
};

}  // namespace waitingtest
