// Feeds arbitrary text to the readers of the referral replies (the record and the referred-users list)
// and to the transfer amount check: they must answer, never throw or crash, and an amount they pass on
// must be a positive whole number below the wallet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/DecimalText.h"
#include "wallet/referral/ReferRecordReply.h"
#include "wallet/referral/TransferAmount.h"
#include "wallet/referral/user_details_refered.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto record = ReferRecordReply::Read(text); record.Ok())
        for (const auto& row : record.record->Rows("Me"))
            if (row.Amount.size() < 2 || row.Amount[0] != '+' || row.Amount[1] == '0') std::abort();
    std::vector<std::string> skipped;
    user_details_refered::ReadList(text, skipped);
    // The first line is the typed amount, the rest the main wallet.
    const size_t cut = text.find('\n');
    const std::string_view typed = std::string_view(text).substr(0, cut);
    const std::string_view wallet = cut == std::string::npos ? "150" : std::string_view(text).substr(cut + 1);
    const auto check = TransferAmount::Read(typed, wallet);
    if (check.verdict == TransferAmount::Verdict::Send) {
        const auto sent = DecimalText::ParsePaise(check.amount);
        const auto held = DecimalText::ParsePaise(wallet);
        if (!sent || *sent <= 0 || *sent % 100 != 0 || !held || *sent >= *held) std::abort();
    }
    return 0;
}
