/*
 * Holds the KYC reply as plain fields with no logic of its own. Each document side pairs a texture
 * with the URL text it belongs to, and each verification step pairs a flag with a free status
 * text. The textures are shared and read-only, so copying the record copies pointers, not pixels.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

// The KYC screen's view of the player's verification, filled from the KYC reply; never stored.
struct KycDetails {
    // Zero until a reply fills it.
    int32_t userId = 0;
    std::string adharNo;
    std::string aadharUserName;
    std::string panNo;
    std::string panUserName;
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
