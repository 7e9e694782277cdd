#pragma once

#include <vector>

#include "core/net/replies/transaction.h"

namespace engine {
class Logger;
}

// The referral income in the wallet history: what referred players' games brought in, leaving out
// game entries, spin-wheel and sign-up credits, entries with a zero net amount and amounts too large
// to be one.
class ReferralEarnings {
public:
    static bool Counts(const transaction& row);
    // Logs each counted row's amount and net amount at error level, as the summary always has.
    static float Sum(const std::vector<transaction>& rows, engine::Logger& log);
};
