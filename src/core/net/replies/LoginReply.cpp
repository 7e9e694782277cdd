/*
 * Copies a login-style reply into the player's record, with one method for each place that needs a
 * different set of fields. Those methods build on `CopyCommonFields` and add the KYC state,
 * picture, coins or totals. They change the caller's record in place, and what an absent field
 * does depends on the field: some keep the old value, others take a fixed default.
 */
#include "core/net/replies/LoginReply.h"

#include <cstdint>

#include "core/util/DecimalText.h"

namespace {

// Stands for a missing wallet amount and also for a missing picture address, so test that address
// against "000", not for emptiness.
constexpr const char* kNoAmount = "000";

// "12" gives 12; a missing text or one that is no whole number gives 0.
int32_t WholeOrZero(const std::optional<std::string>& text) {
    int32_t value = 0;
    if (!text || !DecimalText::ParseWhole(*text, value)) return 0;
    return value;
}

}  // namespace

LoginReply::LoginReply(std::string_view text) : text_(text), reply_(text) {}

std::optional<std::string> LoginReply::Field(std::string_view key) const {
    return ServerReply::Present(reply_.Object("result"), key);
}

// The key is chosen by searching the raw text, which is why `text_` is kept beside the parsed
// reply.
std::string LoginReply::RefusalText() const {
    const char* key = text_.find("response") != std::string::npos ? "response" : "message";
    return ServerReply::NotNull(&reply_.Root(), key).value_or("");
}

std::string LoginReply::Message() const {
    return ServerReply::NotNull(&reply_.Root(), "message").value_or("");
}

std::string LoginReply::UserId() const {
    return ServerReply::NotNull(reply_.Object("result"), "userId").value_or("");
}

// Absent texts keep the record's old value, but absent wallets are overwritten. A reply holding
// only "name" changes `userName`, sets both wallets to "000" and leaves `emailId` alone.
void LoginReply::CopyCommonFields(PlayerPersonalDetails& record) const {
    if (auto v = Field("name")) record.userName = *v;
    record.mainWallet = Field("mainWallet").value_or(kNoAmount);
    record.winWallet = Field("winWallet").value_or(kNoAmount);
    if (auto v = Field("emailId")) record.emailId = *v;
    if (auto v = Field("socialId")) record.socialId = *v;
    if (auto v = Field("mobile")) record.mobileNo = *v;
    if (auto v = Field("referalCode")) record.referralCode = *v;
}

std::string LoginReply::PictureAddress() const { return Field("userProfile").value_or(kNoAmount); }

// Without "kycStatus" the earlier approval stays; any other text lacking "Verified" clears it.
void LoginReply::CopyKycState(PlayerPersonalDetails& record) const {
    if (auto kyc = ServerReply::NotNull(reply_.Object("result"), "kycStatus"))
        record.isKycApproved = kyc->find("Verified") != std::string::npos;
}

void LoginReply::CopyLoginPageFields(PlayerPersonalDetails& record) const {
    CopyKycState(record);
    CopyCommonFields(record);
    record.imageUrl = PictureAddress();
}

// Leaves `imageUrl` untouched; absent coins become "0".
void LoginReply::CopyWalletPanelFields(PlayerPersonalDetails& record) const {
    CopyKycState(record);
    CopyCommonFields(record);
    record.coins = Field("availableBalance").value_or("0");
}

// The login page's fields plus the totals, which fall to 0 when absent.
void LoginReply::CopyRefreshFields(PlayerPersonalDetails& record) const {
    CopyLoginPageFields(record);
    record.totalLoss = WholeOrZero(Field("totalLoss"));
    record.totalWin = WholeOrZero(Field("totalWin"));
}

// The KYC state, picture and coins stay as they were.
void LoginReply::CopyDeviceMoveFields(PlayerPersonalDetails& record) const { CopyCommonFields(record); }

// No value means the field is absent; a text that is no number gives 0 instead.
std::optional<float> LoginReply::ReferredAmount() const {
    auto text = Field("referredAmt");
    if (!text) return std::nullopt;
    return DecimalText::FloatOrZero(*text);
}

std::optional<std::string> LoginReply::LastSpinDate() const { return Field("lastSpinDate"); }

// The default "000" counts as 0, so "000" and "12.5" add up to 12.5.
std::string LoginReply::WalletTotal(const std::string& mainWallet, const std::string& winWallet) {
    return DecimalText::GeneralNumber(DecimalText::FloatOrZero(mainWallet) + DecimalText::FloatOrZero(winWallet));
}
