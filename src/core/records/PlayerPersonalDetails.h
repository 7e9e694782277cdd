#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/records/RecordEnums.h"
#include "core/records/RecordRead.h"

// The logged-in player, as the screens edit it and as it is stored. The password travels in this
// record in memory only: the stored text always carries it empty, and the store keeps it apart.
struct PlayerPersonalDetails {
    std::string userId;
    std::string userName = "Guest";
    std::string emailId;
    std::string mobileNo;
    std::string password;
    std::string referralCode;
    std::string socialId;
    std::string coins = "000";  // decimal amounts as text
    std::string bonus = "000";
    std::string winWallet = "000";
    std::string mainWallet = "000";
    LoginType loginType = LoginType::phone;
    bool isKycApproved = false;
    bool isMobileVerified = false;
    int32_t totalWin = 0;
    int32_t totalLoss = 0;
    std::string imageUrl;  // the default-avatar setting until a login reply fills it

    static PlayerPersonalDetails Defaults(std::string defaultImageUrl);

    // The stored text's object, with "password" empty.
    nlohmann::ordered_json ToStoredJson() const;
    // Reads a stored text over the defaults; "password" is whatever the text holds (empty unless an
    // earlier version left it there). totalWin, totalLoss and imageUrl are not read back.
    static RecordRead<PlayerPersonalDetails> Read(std::string_view text, PlayerPersonalDetails defaults);
};
