/*
 * Gives tests the exact JSON to compare with a whole stored record, so key order, spacing and the
 * choice between text and number all count.
 */
#pragma once

#include <string>

namespace coretest {

// The stored texts of records at their defaults, byte for byte, with the default-avatar setting.
inline const std::string kAvatar = "http://127.0.0.1:3001/images/default-avatar.png";
// Repeats the kAvatar address inside the literal, so the two must change together. Coins and
// wallets are text, while the totals are numbers.
inline const std::string kDefaultPersonal =
    R"({"userId":"","userName":"Guest","emailId":"","mobileNo":"","password":"","referralCode":"",)"
    R"("socialId":"","coins":"000","bonus":"000","winWallet":"000","mainWallet":"000","loginType":0,)"
    R"("isKycApproved":false,"isMobileVerified":false,"totalWin":0,"totalLoss":0,)"
    R"("imageUrl":"http://127.0.0.1:3001/images/default-avatar.png"})";
inline const std::string kDefaultProgress =
    R"({"profilePicture":"user","socialId":"","winMatches":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";
// Only music and sound effects start on.
inline const std::string kDefaultSettings =
    R"({"isMusicOn":true,"isSfxOn":true,"notification":false,"vibration":false,"gameChat":false,)"
    R"("FriendsNotification":false,"BuddyRequest":false,"OnlineStatus":false})";
// Lists that were never filled are written as null, not as empty arrays.
inline const std::string kDefaultMatch =
    R"({"roomId":"","tableId":"","playerDetails":null,"userChoosenColor":0,"numberOfPlayers":2,)"
    R"("entryAmount":"0","winnigAmount":"0","winnersList":null,"isQuickMode":false,"isRoomCreator":false,)"
    R"("gameMode":0,"remainingTime":null,"currentTournamentRound":0,"RoomTime":null,"RoomType":null})";

}  // namespace coretest
