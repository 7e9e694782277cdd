#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/records/KycDetails.h"
#include "engine/ui/InputField.h"

// One bank detail the KYC screen edits through its one-field pop-up: the pop-up's texts and content
// type, the check an entry must pass, where the value goes in the record and on the bank page, and
// the refusal shown otherwise. The table is constant and lives for the whole run.
struct KycBankField {
    static constexpr const char* kHeading = "Bank Details";

    std::string_view eventName;
    std::string_view description;
    std::string_view placeholder;
    engine::ContentType contentType;
    bool (*isValid)(std::string_view text);
    std::string KycDetails::*field;
    std::string_view pageText;  // path under the BankDetails page
    std::string_view refusal;

    static std::span<const KycBankField> All();
    static const KycBankField* ForEvent(std::string_view eventName);
    // The first failing check of a bank submission, in the order the player is told: a verified
    // mobile number, then the holder name, account number, IFSC and bank name.
    static std::optional<std::string> SubmissionRefusal(const KycDetails& record);
};
