/*
 * Turns the typed text and the wallet text into a verdict with the amount to send, and a verdict
 * into its message.
 */
#include "wallet/referral/TransferAmount.h"

#include <algorithm>

#include "core/util/DecimalText.h"

TransferAmount::Check TransferAmount::Read(std::string_view typed, std::string_view mainWallet) {
    if (typed.empty()) return {};
    // Signs, dots and spaces are refused before parsing, so "1.50" and "-5" both give NotWhole.
    const bool digits = std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto paise = digits ? DecimalText::ParsePaise(typed) : std::nullopt;
    if (!paise) return {Verdict::NotWhole, {}};
    // Zero counts as nothing entered, so "000" gets the Empty message. Against a wallet of 500
    // rupees, 500 is then refused (50000 >= 50000 paise) and 499 goes through.
    if (*paise == 0) return {};
    // An unreadable wallet holds nothing that could be sent.
    if (*paise >= DecimalText::ParsePaise(mainWallet).value_or(0)) return {Verdict::Insufficient, {}};
    return {Verdict::Send, DecimalText::PaiseText(*paise)};
}

const char* TransferAmount::Message(Verdict verdict) {
    switch (verdict) {
        case Verdict::Empty: return "Please Enter Amount";
        case Verdict::NotWhole: return "Please enter a whole amount of rupees";
        case Verdict::Insufficient: return "Insufficient Balance";
        case Verdict::Send: return "";
    }
    return "";
}
