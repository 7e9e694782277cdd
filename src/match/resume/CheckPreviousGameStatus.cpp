#include "match/resume/CheckPreviousGameStatus.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/net/GameConstant.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/net/SocketIoOptions.h"
#include "engine/scene/Scene.h"
#include "match/net/ReconnectData.h"
#include "match/resume/ResumeProbeLinks.h"

namespace {

constexpr const char* kOfferText =
    "Previous match is not ended yet, do you wants to continue from last match?";
constexpr const char* kReconnectSuccess = "Reconnect Success";
constexpr const char* kDestroy = "DestroyProbe";

// Rupees as whole paise; unreadable text counts as 0.
int64_t PaiseOrZero(const std::string& text) {
    const std::optional<double> rupees = DecimalText::ParseAmount(text);
    return rupees ? std::llround(*rupees * 100) : 0;
}

// A whole number from the server: a JSON integer in 32 bits or its decimal text.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
        return std::nullopt;
    }
    int32_t parsed = 0;
    if (value.is_string() && DecimalText::ParseWhole(value.get<std::string>(), parsed)) return parsed;
    return std::nullopt;
}

}  // namespace

std::string CheckPreviousGameStatus::BalanceAfterEntry(const std::string& coins, int64_t entryPaise) {
    // Integer division cuts towards zero, as the truncation of the shown amount does.
    return std::to_string((PaiseOrZero(coins) - entryPaise) / 100);
}

void CheckPreviousGameStatus::Awake() { instance = this; }

void CheckPreviousGameStatus::Start() {
    if (!GlobalGameManager::instance) return;
    startRecord_ = GlobalGameManager::instance->GetMatchDetails();
    tableId = startRecord_.tableId;
    isIgnorePreviousGame = tableId.empty();
    if (!isIgnorePreviousGame) lastMatchCoins = PaiseOrZero(startRecord_.entryAmount);
    Connect();
}

void CheckPreviousGameStatus::OnDestroy() {
    if (instance == this) instance = nullptr;
    CloseSocket();
}

void CheckPreviousGameStatus::Connect() {
    socketManager =
        std::make_unique<engine::SocketIoClient>(App().Io(), App().Log(), GameConstant::SOCKET_BASE_URL,
                                                 engine::SocketIoOptions::FromSettings(App().Config()));
    // The client lives in this probe and never calls back once destroyed or taken out by CloseSocket.
    socketManager->On("connect", [this](const nlohmann::json&) { OnConnect(); });
    socketManager->On("userReconnectMsg", [this](const nlohmann::json& args) { OnUserReconnectMsg(args); });
    socketManager->On("onlinePlayerCount", [this](const nlohmann::json& args) { OnOnlinePlayerCount(args); });
    socketManager->Open();
}

void CheckPreviousGameStatus::OnConnect() {
    GlobalGameManager* game = GlobalGameManager::instance;
    const std::string userId = game ? game->GetPlayerPersonalDetails().userId : std::string();
    if (!isIgnorePreviousGame && !userId.empty()) {
        const ReconnectData request{userId, tableId, "Real"};
        socketManager->EmitOrdered("userReconnect", request.ToJson());
    }
    socketManager->Emit("onlinePlayerCount", "");
}

void CheckPreviousGameStatus::OnOnlinePlayerCount(const nlohmann::json& args) {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!game || !args.is_array() || args.empty() || !args[0].is_object()) return;
    const nlohmann::json& counts = args[0];
    if (const auto online = counts.contains("online") ? WholeNumber(counts["online"]) : std::nullopt)
        game->ONLINE_PLAYERS = *online;
    if (const auto privateTables = counts.contains("private") ? WholeNumber(counts["private"]) : std::nullopt)
        game->PRIVATE_TABLE_ONLINE_PLAYERS = *privateTables;
}

void CheckPreviousGameStatus::OnUserReconnectMsg(const nlohmann::json& args) {
    // After the offer, a reconnect's answer changes nothing: the player is deciding.
    if (isOffered_ || isSettled_) return;
    const std::string text = args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.find(kReconnectSuccess) != std::string::npos) {
        OnPreviousMatchDataFound();
        return;
    }
    isSettled_ = true;
    DistroyObject();  // forgets the table in memory
}

void CheckPreviousGameStatus::OnPreviousMatchDataFound() {
    ResumeProbeLinks& menu = ResumeProbeLinks::Current();
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!menu.MenuAlive() || !game) return;
    isOffered_ = true;
    std::string& coins = game->GetPlayerPersonalDetails().coins;
    coins = BalanceAfterEntry(coins, lastMatchCoins);  // shown only; the next login refresh replaces it
    menu.MenuUpdateAllTexts();
    menu.MenuShowMessage(
        kOfferText, [this] { StartPreviousGame(); }, [this] { OnNo(); }, "Yes", "No");
}

void CheckPreviousGameStatus::StartPreviousGame() {
    if (isSettled_ || !GlobalGameManager::instance) return;
    isSettled_ = true;
    // The menu may have changed the record since the offer; the match resumes the table offered.
    GlobalGameManager::instance->GetMatchDetails() = startRecord_;
    GlobalGameManager::isPreviousMatchTableFound = true;
    ResumeProbeLinks::Current().MenuLoadInGameScene();
}

void CheckPreviousGameStatus::OnNo() {
    if (isSettled_) return;
    isSettled_ = true;
    StartCoroutine(WaitAndLeaveTable());
}

engine::Task CheckPreviousGameStatus::WaitAndLeaveTable() {
    // A goodbye sent while disconnected would be lost and the seat kept: wait a while for the
    // connection, whose connect handler names the table again before this goes.
    const double giveUpAt = App().Time().Time() + kReconnectToLeave;
    co_await engine::WaitUntil{[this, giveUpAt] {
        return (socketManager && socketManager->IsConnected()) || App().Time().Time() >= giveUpAt;
    }};
    if (socketManager && socketManager->IsConnected()) socketManager->Emit("leftFromTable", "");
    else App().Log().Info("resume probe: no connection to the match server, the table is not left");
    co_await engine::WaitForSeconds{kLeaveSeconds};
    DistroyObject();
}

void CheckPreviousGameStatus::DistroyObject() {
    GlobalGameManager::isPreviousMatchTableFound = false;
    if (GlobalGameManager::instance) GlobalGameManager::instance->GetMatchDetails().tableId.clear();
    CloseSocket();
    if (!IsInvoking(kDestroy))
        Invoke(kDestroy, kDestroyDelay, [this] { App().GetScene().Destroy(GetNode()); });
}

void CheckPreviousGameStatus::CloseSocket() {
    if (std::unique_ptr<engine::SocketIoClient> client = std::move(socketManager)) client->Close();
}
