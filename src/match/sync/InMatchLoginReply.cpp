#include "match/sync/InMatchLoginReply.h"

#include "engine/json/JsonText.h"

InMatchLoginReply::InMatchLoginReply(std::string_view text) {
    auto parsed = engine::JsonText::Parse<ServerValue::Json>(text);
    if (parsed && parsed->is_object()) reply_ = std::move(parsed);
}

bool InMatchLoginReply::Accepted() const {
    if (!reply_) return false;
    const auto* success = ServerValue::Member(*reply_, "success");
    const auto value = success ? ServerValue::Whole(*success) : std::nullopt;
    return value == 1;
}

std::optional<std::string> InMatchLoginReply::ResultText(const char* key) const {
    const auto* result = reply_ ? ServerValue::Member(*reply_, "result") : nullptr;
    const auto* value = result ? ServerValue::Member(*result, key) : nullptr;
    return value ? ServerValue::Text(*value) : std::nullopt;
}

void InMatchLoginReply::CopyInto(PlayerPersonalDetails& player) const {
    auto orDefault = [this](const char* key, const char* fallback) {
        const auto text = ResultText(key);
        return text && !text->empty() ? *text : std::string(fallback);
    };
    auto copyPresent = [this](const char* key, std::string& field) {
        if (const auto text = ResultText(key); text && !text->empty()) field = *text;
    };
    copyPresent("userId", player.userId);  // a reply without it keeps the seat of this device
    if (const auto kyc = ResultText("kycStatus"))
        player.isKycApproved = kyc->find("Verified") != std::string::npos;
    player.mainWallet = orDefault("mainWallet", "000");
    player.winWallet = orDefault("winWallet", "000");
    copyPresent("name", player.userName);
    copyPresent("emailId", player.emailId);
    copyPresent("socialId", player.socialId);
    copyPresent("mobile", player.mobileNo);
    copyPresent("referalCode", player.referralCode);
    player.coins = orDefault("availableBalance", "0");
}
