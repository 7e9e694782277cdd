#pragma once

#include <string>

// What a social login reports about the player.
struct SocialRegistrationDTO {
    std::string userId;
    std::string name;
    std::string email;
    std::string profileurl;
    bool _isFB = false;
};
