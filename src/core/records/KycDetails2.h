#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

// The redeem screen's and the profile hub's smaller view of the player's verification, filled from
// the KYC reply: no holder names on the documents, and the user id as text. Never stored.
struct KycDetails2 {
    std::string userId;
    std::string adharNo;
    std::string panNo;
    bool isMobileVerified = false;
    bool isAdharVerified = false;
    bool isPanVerified = false;
    bool isBankVerified = false;
    std::shared_ptr<const engine::Texture> adharFrontImage;
    std::shared_ptr<const engine::Texture> adharBackImage;
    std::shared_ptr<const engine::Texture> panImage;
    std::string adharFrontImageURL;
    std::string adharBackImageURL;
    std::string panImageURL;
    std::string bankName;
    std::string accountNo;
    std::string ifscCode;
    std::string bankAddress;
    std::string accountHolderName;
    std::string mobileStatus;
    std::string adharStatus;
    std::string panStatus;
    std::string bankStatus;
    std::string adharRejectionMessage;
    std::string panRejectionMessage;
    std::string bankRejectionMessage;
};
