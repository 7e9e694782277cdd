/*
 * Turns the referral reply into a ReferRecordReply and that into display rows. Read is tolerant of
 * single bad values, which it notes in `skipped` while keeping the rest, and fails only on a wrong
 * overall shape. Rows then drops amounts that are missing, zero or negative.
 */
#include "wallet/referral/ReferRecordReply.h"

#include "core/net/replies/ServerReply.h"
#include "core/util/DecimalText.h"

namespace {

constexpr const char* kSignUp = "My SignUp Bonus";
constexpr const char* kRegister = "Register";
constexpr const char* kPlaygame = "Playgame";

// A present whole number; a present value that is not one is named in `skipped`.
std::optional<int32_t> WholeAt(const nlohmann::ordered_json& object, const char* key,
                               std::vector<std::string>& skipped) {
    // An absent value is ordinary and goes unreported; only a present but unusable one reaches
    // `skipped`.
    const auto text = ServerReply::Present(&object, key);
    if (!text) return std::nullopt;
    int32_t value = 0;
    if (DecimalText::ParseWhole(*text, value)) return value;
    skipped.push_back(std::string(key) + " is not a whole number: " + *text);
    return std::nullopt;
}

bool AboveZero(const std::optional<int32_t>& amount) { return amount && *amount > 0; }

}  // namespace

RecordRead<ReferRecordReply> ReferRecordReply::Read(std::string_view text) {
    const ServerReply json(text);
    if (!json.Readable()) return RecordRead<ReferRecordReply>::Failure("not a JSON object");
    ReferRecordReply reply;
    reply.success = WholeAt(json.Root(), "success", reply.skipped);
    const auto list = json.Root().find("result");
    // A missing or null list is a success with no entries, which the caller can tell apart from a
    // malformed reply.
    if (list == json.Root().end() || list->is_null()) return RecordRead<ReferRecordReply>::Success(std::move(reply));
    if (!list->is_array()) return RecordRead<ReferRecordReply>::Failure("\"result\" is not a list");
    for (const auto& item : *list) {
        if (!item.is_object()) {
            reply.skipped.push_back("an entry that is not an object");
            continue;
        }
        // `result` is still empty only until the first object has been added, so the sign-up bonus
        // is read once, and leading entries that are not objects do not use up that chance.
        if (reply.result.empty()) reply.singupAmt = WholeAt(item, "singupAmt", reply.skipped);
        reply.result.push_back({.referralUser = ServerReply::NotNull(&item, "referralUser").value_or(""),
                                .referalAmountRegister = WholeAt(item, "referalAmountRegister", reply.skipped),
                                .referalAmountPlayGame = WholeAt(item, "referalAmountPlayGame", reply.skipped),
                                .matches = ServerReply::NotNull(&item, "matches").value_or("0")});
    }
    return RecordRead<ReferRecordReply>::Success(std::move(reply));
}

// With a sign-up bonus of 20 and one entry of Register 50 and Playgame 0, this gives two rows,
// "+20" and "+50". Only Playgame rows carry a match count; the others show "0".
std::vector<ReferRecordReply::Row> ReferRecordReply::Rows(const std::string& localUserName) const {
    std::vector<Row> rows;
    if (AboveZero(singupAmt)) rows.push_back({"+" + std::to_string(*singupAmt), "0", localUserName, kSignUp});
    for (const Entry& entry : result) {
        if (AboveZero(entry.referalAmountRegister))
            rows.push_back({"+" + std::to_string(*entry.referalAmountRegister), "0", entry.referralUser, kRegister});
        if (AboveZero(entry.referalAmountPlayGame))
            rows.push_back({"+" + std::to_string(*entry.referalAmountPlayGame), entry.matches, entry.referralUser,
                            kPlaygame});
    }
    return rows;
}
