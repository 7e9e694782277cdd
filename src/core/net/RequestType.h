/*
 * Numbers the server operations and gives their count and their log names. The numbers are array
 * positions, so a new operation needs a row at the same position in `kEndpoints`, a case in
 * `RequestTypeName` and a higher count.
 */
#pragma once

#include <string_view>

// The server operations; the number indexes the endpoint table `GameConstant::GAME_URLS`.
enum class RequestType {
    Registration = 0,
    Login = 1,
    OtpVerification = 2,
    ResendOtp = 3,
    ForgotPassword = 4,
    UpdateDeviceId = 5,
    UpdateProfile = 6,
    ChangePassword = 7,
    GetKycDetails = 8,
    SetKycDetails = 9,
    GetTransactionHistoryData = 10,
    PurchaseItem = 11,
    GetRoomDetails = 12,
    UpdatePlayerProgressData = 13,
    GetplayerProgressData = 14,
    Report = 15,
    DiceData = 16,
    WithdrawBank = 17,
    WithdrawPaytm = 18,
    GetAdminPercent = 19,
    Leaderboard = 20,
    GetGameVersion = 21,
    GetMaintenance = 22,
    ChangeMobile = 23,
    UpdateReferBalance = 24,
    GetCoupan = 25,
    GetSpinPrices = 26,
    ClaimSpinPrice = 27,
    GetSettings = 28,
    GetMyReferRecord = 29,
    GetGameRecord = 30,
    GetWithdrawHistory = 31,
    GetListOfTournaments = 32,
    GetRegisteredTournamentLists = 33,
    RegistereToTournament = 34,
    UnregisterTournament = 35,
    GetParticipantsDetails = 36,
    GetServerTime = 37,
    GetTournamentWinnersList = 38,
};
// One more than the last number, 38. It sizes the endpoint table and `GAME_URLS` and bounds the
// loop that fills them.
constexpr int kRequestTypeCount = 39;

std::string_view RequestTypeName(RequestType type);
