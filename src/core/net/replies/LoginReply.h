#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/replies/ServerReply.h"
#include "core/records/PlayerPersonalDetails.h"

// The "/login" reply (also the "/updateDevice" reply, which carries the same "result"), read by the
// rules the login refresh and its copies share: "status" JSON true accepts, the refusal reason sits
// under "response" when the reply text holds that word anywhere, else under "message", and each field
// of "result" counts only when present. Lives as long as the reply handler that reads it.
class LoginReply {
public:
    explicit LoginReply(std::string_view text);

    bool Readable() const { return reply_.Readable(); }
    bool Accepted() const { return reply_.StatusTrue(); }
    // The refusal reason; empty when the chosen key is missing.
    std::string RefusalText() const;
    // "message", empty when missing.
    std::string Message() const;
    // "userId" of the result, always read (empty when missing).
    std::string UserId() const;

    // The refresh's copy of the player's fields into the record.
    void CopyRefreshFields(PlayerPersonalDetails& record) const;
    // The Login page's and the sign-up's copy: the refresh's without the win and loss counts.
    void CopyLoginPageFields(PlayerPersonalDetails& record) const;
    // "userProfile", or "000" when absent.
    std::string PictureAddress() const;
    // The wallet panel's copy: the Login page's without the picture, and `coins` set to
    // "availableBalance", or "0" when that is missing or empty.
    void CopyWalletPanelFields(PlayerPersonalDetails& record) const;
    // The device move's smaller copy: no KYC state, picture, counts or spin date.
    void CopyDeviceMoveFields(PlayerPersonalDetails& record) const;

    // "referredAmt" as a number, when present (an unreadable amount counts as 0).
    std::optional<float> ReferredAmount() const;
    std::optional<std::string> LastSpinDate() const;

    // `coins` after a reply: main + win wallet as the device writes a float ("150.5", "0").
    static std::string WalletTotal(const std::string& mainWallet, const std::string& winWallet);

private:
    std::optional<std::string> Field(std::string_view key) const;
    void CopyCommonFields(PlayerPersonalDetails& record) const;
    void CopyKycState(PlayerPersonalDetails& record) const;

    std::string text_;
    ServerReply reply_;
};
