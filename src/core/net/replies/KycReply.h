#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/replies/ServerReply.h"
#include "core/records/KycDetails.h"
#include "core/records/KycDetails2.h"
#include "core/records/PlayerPersonalDetails.h"

// The getKyc reply of the payment and KYC host, read by the one set of status rules every screen
// shares: "success" 1 means found and "data" holds the record, a missing or null key gives empty
// text, the mobile number counts as verified when its text holds "Yes", and a document status
// that holds neither "Verified" nor "Rejected" (or is missing) reads "Pending". Lives as long as the
// reply handler that reads it; the records it fills own their texts.
class KycReply {
public:
    static constexpr const char* kVerified = "Verified";
    static constexpr const char* kRejected = "Rejected";
    static constexpr const char* kPending = "Pending";

    explicit KycReply(std::string_view text);

    bool Readable() const { return reply_.Readable(); }
    // "success" is the whole number 1 (as a number or as text).
    bool Found() const;
    // "msg", the refusal shown to the player; empty when missing.
    std::string Message() const;
    // "kyc_status" holds "Verified".
    bool KycApproved() const;

    // The KYC screen's record; `userId` is the player's id read as a whole number (0 when it is not
    // one). The pictures are left empty: they are downloaded from the addresses afterwards.
    KycDetails Details(std::string_view playerUserId) const;
    // The redeem screen's and profile hub's record, with the player's id as text.
    KycDetails2 Details2(std::string_view playerUserId) const;
    // Sets `isKycApproved`; the caller stores the record.
    void ApplyTo(PlayerPersonalDetails& player) const;

    // The status rules, for any reader of the same texts.
    static std::string MobileStatus(const std::optional<std::string>& isMobileVerified);
    static std::string DocumentStatus(const std::optional<std::string>& text);
    static bool HoldsVerified(std::string_view status);
    static bool HoldsRejected(std::string_view status);

private:
    template <class Record>
    void FillShared(Record& record) const;
    std::string Text(std::string_view key) const;
    std::optional<std::string> Optional(std::string_view key) const;

    ServerReply reply_;
};
