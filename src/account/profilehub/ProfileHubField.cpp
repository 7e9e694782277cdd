#include "account/profilehub/ProfileHubField.h"

#include <array>

#include "core/util/Utility.h"

namespace {

using engine::ContentType;
using U = UpdateProfileData;
using K = KycDetails2;

constexpr const char* kProfile = "Profile";
constexpr const char* kBank = "Bank Details";

constexpr std::array<ProfileHubField, 10> kFields{{
    {"change_user_name", kProfile, "Enter your name.", ContentType::Name, &Utility::IsValidUserName, &U::name,
     nullptr, "Tabs/Profile/Card/Name/Value", "Please enter valid name."},
    {"change_email", kProfile, "Enter your e-mail id.", ContentType::EmailAddress, &Utility::IsValidEmailId, &U::email,
     nullptr, "Tabs/Profile/Card/Email/Value", "Please enter valid email id."},
    {"change_mobile", kProfile, "Enter your mobile number.", ContentType::IntegerNumber, &Utility::IsValidMobileNo,
     &U::mobile, nullptr, "Tabs/Profile/Card/Mobile/Value", "Please enter valid mobile number."},
    {"edit_account_holder_name", kBank, "Enter account holder name.", ContentType::Standard,
     &Utility::IsValidAccountHolderName, nullptr, &K::accountHolderName,
     "Tabs/Kyc/BankDetails/AccountHolderName/Value", "Please enter valid Account holder name"},
    {"edit_account_no", kBank, "Enter your bank account no.", ContentType::IntegerNumber, &Utility::IsValidAccountNo,
     nullptr, &K::accountNo, "Tabs/Kyc/BankDetails/AccountNo/Value", "Please enter valid Bank Account no."},
    {"edit_ifsc", kBank, "Enter bank IFSC code.", ContentType::Alphanumeric, &Utility::IsValidIFSC, nullptr,
     &K::ifscCode, "Tabs/Kyc/BankDetails/IFSC/Value", "Please enter valid IFSC code."},
    {"edit_bank_name", kBank, "Enter bank name", ContentType::Name, &Utility::IsValidBannkName, nullptr,
     &K::bankName, "Tabs/Kyc/BankDetails/BankName/Value", "Please enter valid Bank Name."},
    {"edit_bank_address", kBank, "Enter bank address", ContentType::Standard, &Utility::IsValidbankAddress, nullptr,
     &K::bankAddress, "Tabs/Kyc/BankDetails/BankAddress/Value", "Please enter valid Bank Address."},
    {"edit_adhar_no", "Aadhaar", "Enter your 12 digit aadhaar number.", ContentType::IntegerNumber,
     &Utility::IsValidAdharNo, nullptr, &K::adharNo, "Tabs/Kyc/Adhar/Number/Value",
     "Please enter valid aadhaar number."},
    {"edit_pan_no", "PAN", "Enter your PAN number.", ContentType::Alphanumeric, &Utility::IsValidPanNo, nullptr,
     &K::panNo, "Tabs/Kyc/Pan/Number/Value", "Please enter valid PAN number."},
}};

}  // namespace

std::span<const ProfileHubField> ProfileHubField::All() { return kFields; }

const ProfileHubField* ProfileHubField::ForEvent(std::string_view eventName) {
    for (const ProfileHubField& f : kFields)
        if (f.eventName == eventName) return &f;
    return nullptr;
}
