#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/records/MatchDetails.h"
#include "engine/net/SocketIoClient.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Task.h"

// The resume probe of the main menu. Created with the menu at every menu start, it opens its own
// connection to the match server; on each connection it asks for the online-player counts and, while a
// table id from an unfinished online match is stored and a user is logged in, whether that table still
// runs ("userReconnect"). A running table is offered once; Yes swaps to the match, No forfeits the table.
// A refusal or No closes the connection and removes the probe; otherwise it lives as long as the menu.
class CheckPreviousGameStatus : public engine::Behaviour {
public:
    static constexpr double kDestroyDelay = 1;      // from DistroyObject to the probe being gone
    static constexpr double kLeaveSeconds = 1;      // from "leftFromTable" to DistroyObject
    static constexpr double kReconnectToLeave = 5;  // how long No waits for a lost connection to return

    static inline CheckPreviousGameStatus* instance = nullptr;

    std::unique_ptr<engine::SocketIoClient> socketManager;
    std::string tableId;  // the stored table id taken at start
    bool isIgnorePreviousGame = false;
    int64_t lastMatchCoins = 0;  // the unfinished match's entry, in paise

    // The balance shown while the offer stands: coins − entry, cut to whole rupees, as text. Amounts
    // are taken in whole paise; unreadable ones count as 0.
    static std::string BalanceAfterEntry(const std::string& coins, int64_t entryPaise);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPreviousMatchDataFound();
    void StartPreviousGame();
    void DistroyObject();

private:
    void Connect();
    void OnConnect();
    void OnOnlinePlayerCount(const nlohmann::json& args);
    void OnUserReconnectMsg(const nlohmann::json& args);
    void OnNo();
    engine::Task WaitAndLeaveTable();
    // Takes the client out of the probe before closing it, so its disconnect reaches nothing.
    void CloseSocket();

    MatchDetails startRecord_;  // the match record as the probe found it, for Yes
    bool isOffered_ = false;    // the question was put to the player: once per probe
    bool isSettled_ = false;    // Yes, No or a refusal decided it
};
