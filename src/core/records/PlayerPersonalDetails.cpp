/*
 * Supplies the default profile, writes it for storage and reads it back. Read starts from a record
 * the caller passes in, so whatever the text doesn't supply keeps the caller's value, such as the
 * avatar URL set by Defaults. The writer and reader must agree on key names, since a missing key
 * fails the whole read.
 */
#include "core/records/PlayerPersonalDetails.h"

#include "core/records/RecordFieldReader.h"

PlayerPersonalDetails PlayerPersonalDetails::Defaults(std::string defaultImageUrl) {
    PlayerPersonalDetails details;
    details.imageUrl = std::move(defaultImageUrl);
    return details;
}

nlohmann::ordered_json PlayerPersonalDetails::ToStoredJson() const {
    // "password" is written empty instead of being left out, because Read requires the key to be
    // present.
    return {
        {"userId", userId},
        {"userName", userName},
        {"emailId", emailId},
        {"mobileNo", mobileNo},
        {"password", ""},
        {"referralCode", referralCode},
        {"socialId", socialId},
        {"coins", coins},
        {"bonus", bonus},
        {"winWallet", winWallet},
        {"mainWallet", mainWallet},
        {"loginType", static_cast<int>(loginType)},
        {"isKycApproved", isKycApproved},
        {"isMobileVerified", isMobileVerified},
        {"totalWin", totalWin},
        {"totalLoss", totalLoss},
        {"imageUrl", imageUrl},
    };
}

RecordRead<PlayerPersonalDetails> PlayerPersonalDetails::Read(std::string_view text,
                                                              PlayerPersonalDetails d) {
    // An empty text means nothing is stored yet; the passed defaults come back as a success.
    if (text.empty()) return RecordRead<PlayerPersonalDetails>::Success(std::move(d));
    RecordFieldReader r(text);
    r.Text("userId", d.userId);
    r.Text("userName", d.userName);
    r.Text("emailId", d.emailId);
    r.Text("mobileNo", d.mobileNo);
    r.Text("password", d.password);
    r.Text("referralCode", d.referralCode);
    r.Text("socialId", d.socialId);
    r.Text("coins", d.coins);
    r.Text("bonus", d.bonus);
    r.Text("winWallet", d.winWallet);
    r.Text("mainWallet", d.mainWallet);
    r.Bool("isKycApproved", d.isKycApproved);
    r.Bool("isMobileVerified", d.isMobileVerified);
    // Only 0 to 2 are accepted; a 3 fails the read.
    r.Enum("loginType", d.loginType, kLoginTypeCount);
    // On failure d is dropped even if some fields were already filled, so the caller gets no
    // half-read profile.
    if (r.Failed()) return RecordRead<PlayerPersonalDetails>::Failure(r.Error());
    return RecordRead<PlayerPersonalDetails>::Success(std::move(d));
}
