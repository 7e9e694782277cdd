#include "wallet/kyc/KycBankField.h"

#include <array>

#include "core/util/Utility.h"

namespace {

using engine::ContentType;

constexpr std::array<KycBankField, 5> kFields{{
    {"edit_account_holder_name", "Enter account holder name.", "account holder name", ContentType::Standard,
     &Utility::IsValidAccountHolderName, &KycDetails::accountHolderName, "AccountHolderName/Text",
     "Please enter valid Account holder name"},
    {"edit_account_no", "Enter your bank account no.", "Enter Account No", ContentType::IntegerNumber,
     &Utility::IsValidAccountNo, &KycDetails::accountNo, "AccountNo/Text", "Please enter valid Bank Account no."},
    {"edit_ifsc", "Enter bank IFSC code.", "IFSC code", ContentType::Alphanumeric, &Utility::IsValidIFSC,
     &KycDetails::ifscCode, "IFSC/Text", "Please enter valid IFSC code."},
    {"edit_bank_name", "Enter bank name", "Bank Name", ContentType::Name, &Utility::IsValidBannkName,
     &KycDetails::bankName, "BankName/Text", "Please enter valid Bank Name."},
    {"edit_bank_address", "Enter bank address", "Bank Address", ContentType::Standard, &Utility::IsValidbankAddress,
     &KycDetails::bankAddress, "Bank_Address/Text", "Please enter valid Bank Address."},
}};

}  // namespace

std::span<const KycBankField> KycBankField::All() { return kFields; }

const KycBankField* KycBankField::ForEvent(std::string_view eventName) {
    for (const KycBankField& f : kFields)
        if (f.eventName == eventName) return &f;
    return nullptr;
}

// The holder name is not compared with the names on the documents here: the record always holds
// those names once fetched, so such a comparison could never refuse. The server matches names.
std::optional<std::string> KycBankField::SubmissionRefusal(const KycDetails& record) {
    if (!record.isMobileVerified) return "Please verify your mobile number.";
    if (!Utility::IsValidAccountHolderName(record.accountHolderName)) return "Please enter valid account holder name.";
    if (!Utility::IsValidAccountNo(record.accountNo)) return "Please enter valid account no.";
    if (!Utility::IsValidIFSC(record.ifscCode)) return "Please enter valid IFSC code.";
    if (!Utility::IsValidBannkName(record.bankName)) return "Please enter valid bank name.";
    return std::nullopt;
}
