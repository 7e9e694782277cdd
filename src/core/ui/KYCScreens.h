/*
 * Gives the KYC pages fixed indexes and a name for each that can be used at compile time.
 */
#pragma once

#include <string_view>

// The pages of the KYC screen, in the order its page list holds them.
enum class KYCScreens {
    Details = 0,
    MobileChangeOrVerify = 1,
    EnterMobile = 2,
    MobileOtpVerification = 3,
    Adhar = 4,
    Pan = 5,
    BankDetails = 6
};
// One more than the last index, BankDetails = 6; a new page has to raise it and needs a case in
// NameOf.
constexpr int kKYCScreensCount = 7;

constexpr std::string_view NameOf(KYCScreens screen) {
    switch (screen) {
        case KYCScreens::Details: return "Details";
        case KYCScreens::MobileChangeOrVerify: return "MobileChangeOrVerify";
        case KYCScreens::EnterMobile: return "EnterMobile";
        case KYCScreens::MobileOtpVerification: return "MobileOtpVerification";
        case KYCScreens::Adhar: return "Adhar";
        case KYCScreens::Pan: return "Pan";
        case KYCScreens::BankDetails: return "BankDetails";
    }
    // Reached only by a value cast from outside the listed pages.
    return "";
}
