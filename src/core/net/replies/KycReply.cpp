/*
 * Reads a KYC reply once in the constructor and answers every question from that parsed copy.
 * "success" and "msg" come from the root, the record's fields from "data" through `Optional` and
 * `Text`. `Details` and `Details2` differ in the user id and name fields and share the rest
 * through `FillShared`, which applies the status rules.
 */
#include "core/net/replies/KycReply.h"

#include <cstdint>

#include "core/util/DecimalText.h"

KycReply::KycReply(std::string_view text) : reply_(text) {}

// A missing, null or non-numeric "success" leaves the answer false, as does any number but 1.
bool KycReply::Found() const {
    int32_t success = 0;
    const auto text = ServerReply::NotNull(&reply_.Root(), "success");
    return text && DecimalText::ParseWhole(*text, success) && success == 1;
}

std::string KycReply::Message() const { return ServerReply::NotNull(&reply_.Root(), "msg").value_or(""); }

std::optional<std::string> KycReply::Optional(std::string_view key) const {
    return ServerReply::NotNull(reply_.Object("data"), key);
}

std::string KycReply::Text(std::string_view key) const { return Optional(key).value_or(""); }

bool KycReply::KycApproved() const { return HoldsVerified(Text("kyc_status")); }

// A case-sensitive search within the text: "Verified today" passes, "verified" does not.
bool KycReply::HoldsVerified(std::string_view status) { return status.find(kVerified) != std::string_view::npos; }

bool KycReply::HoldsRejected(std::string_view status) { return status.find(kRejected) != std::string_view::npos; }

std::string KycReply::MobileStatus(const std::optional<std::string>& isMobileVerified) {
    return isMobileVerified && isMobileVerified->find("Yes") != std::string::npos ? kVerified : kPending;
}

// A recognised text is returned whole, so "Rejected: blurred" keeps its reason, while "In
// progress" becomes "Pending". Test the result with `HoldsVerified` or `HoldsRejected`, not for
// equality.
std::string KycReply::DocumentStatus(const std::optional<std::string>& text) {
    if (!text || (!HoldsVerified(*text) && !HoldsRejected(*text))) return kPending;
    return *text;
}

// Works for any record with these member names; a field renamed in one record must be renamed in
// the other too.
template <class Record>
void KycReply::FillShared(Record& record) const {
    record.adharNo = Text("adharCard_no");
    record.panNo = Text("panCard_no");
    record.adharFrontImageURL = Text("adharFron_img");
    record.adharBackImageURL = Text("adharBack_img");
    record.panImageURL = Text("pan_img");
    record.bankName = Text("bank_name");
    record.accountNo = Text("accno");
    record.ifscCode = Text("ifsc");
    record.bankAddress = Text("bank_city");
    record.accountHolderName = Text("acc_holderName");
    record.adharRejectionMessage = Text("aadharRejectionReason");
    record.panRejectionMessage = Text("panRejectionReason");
    record.bankRejectionMessage = Text("bankRejectionReason");
    record.mobileStatus = MobileStatus(Optional("is_mobileVerified"));
    // Equality is enough here because `MobileStatus` returns only its two constants; the document
    // texts below need the search.
    record.isMobileVerified = record.mobileStatus == kVerified;
    record.adharStatus = DocumentStatus(Optional("is_aadharVerified"));
    record.panStatus = DocumentStatus(Optional("is_panVerified"));
    record.bankStatus = DocumentStatus(Optional("is_bankVerified"));
    // The flags are derived from the statuses just stored, so those lines must come first.
    record.isAdharVerified = HoldsVerified(record.adharStatus);
    record.isPanVerified = HoldsVerified(record.panStatus);
    record.isBankVerified = HoldsVerified(record.bankStatus);
}

KycDetails KycReply::Details(std::string_view playerUserId) const {
    KycDetails record;
    int32_t id = 0;
    // An id that is not a whole number leaves the record's initial `userId`.
    if (DecimalText::ParseWhole(playerUserId, id)) record.userId = id;
    record.aadharUserName = Text("adharUserName");
    record.panUserName = Text("panUserName");
    FillShared(record);
    return record;
}

KycDetails2 KycReply::Details2(std::string_view playerUserId) const {
    KycDetails2 record;
    record.userId = std::string(playerUserId);
    FillShared(record);
    return record;
}

// Writes the flag either way: a reply without "kyc_status" sets it to false.
void KycReply::ApplyTo(PlayerPersonalDetails& player) const { player.isKycApproved = KycApproved(); }
