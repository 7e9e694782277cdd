/*
 * Gives a request number a readable name for the log, where `WebServices` uses it for the send
 * line and as the label of a failure. The names repeat the enumerators letter for letter, odd
 * spellings included, so a log line can be searched for in the code.
 */
#include "core/net/RequestType.h"

// The returned view points at a string literal, so it stays valid for the whole run and can be
// kept without a copy.
std::string_view RequestTypeName(RequestType type) {
    // There is no default case, which lets a compiler with switch warnings on point out an
    // enumerator that was added without a name.
    switch (type) {
        case RequestType::Registration: return "Registration";
        case RequestType::Login: return "Login";
        case RequestType::OtpVerification: return "OtpVerification";
        case RequestType::ResendOtp: return "ResendOtp";
        // Shares the path "/resendOtp" with `ResendOtp`, so in the log only this name tells the
        // two apart.
        case RequestType::ForgotPassword: return "ForgotPassword";
        case RequestType::UpdateDeviceId: return "UpdateDeviceId";
        case RequestType::UpdateProfile: return "UpdateProfile";
        case RequestType::ChangePassword: return "ChangePassword";
        case RequestType::GetKycDetails: return "GetKycDetails";
        case RequestType::SetKycDetails: return "SetKycDetails";
        case RequestType::GetTransactionHistoryData: return "GetTransactionHistoryData";
        case RequestType::PurchaseItem: return "PurchaseItem";
        case RequestType::GetRoomDetails: return "GetRoomDetails";
        case RequestType::UpdatePlayerProgressData: return "UpdatePlayerProgressData";
        case RequestType::GetplayerProgressData: return "GetplayerProgressData";
        case RequestType::Report: return "Report";
        case RequestType::DiceData: return "DiceData";
        case RequestType::WithdrawBank: return "WithdrawBank";
        case RequestType::WithdrawPaytm: return "WithdrawPaytm";
        case RequestType::GetAdminPercent: return "GetAdminPercent";
        case RequestType::Leaderboard: return "Leaderboard";
        case RequestType::GetGameVersion: return "GetGameVersion";
        case RequestType::GetMaintenance: return "GetMaintenance";
        // Posts to "/updateProfile" just as `UpdateProfile` does; again the name is what differs.
        case RequestType::ChangeMobile: return "ChangeMobile";
        case RequestType::UpdateReferBalance: return "UpdateReferBalance";
        case RequestType::GetCoupan: return "GetCoupan";
        case RequestType::GetSpinPrices: return "GetSpinPrices";
        case RequestType::ClaimSpinPrice: return "ClaimSpinPrice";
        case RequestType::GetSettings: return "GetSettings";
        case RequestType::GetMyReferRecord: return "GetMyReferRecord";
        case RequestType::GetGameRecord: return "GetGameRecord";
        case RequestType::GetWithdrawHistory: return "GetWithdrawHistory";
        case RequestType::GetListOfTournaments: return "GetListOfTournaments";
        case RequestType::GetRegisteredTournamentLists: return "GetRegisteredTournamentLists";
        case RequestType::RegistereToTournament: return "RegistereToTournament";
        case RequestType::UnregisterTournament: return "UnregisterTournament";
        case RequestType::GetParticipantsDetails: return "GetParticipantsDetails";
        case RequestType::GetServerTime: return "GetServerTime";
        case RequestType::GetTournamentWinnersList: return "GetTournamentWinnersList";
    }
    // Reached only by a number that is no enumerator, such as 39 cast to `RequestType`.
    return "";
}
