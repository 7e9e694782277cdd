#pragma once

#include <string>
#include <string_view>

// The transfer panel's amount check: a positive whole number of rupees typed as digits, strictly
// below the main wallet, compared exactly in paise. Stateless.
class TransferAmount {
public:
    enum class Verdict { Send, Empty, NotWhole, Insufficient };
    struct Check {
        Verdict verdict = Verdict::Empty;
        std::string amount;  // what is sent: the rupees without leading zeros (Send only)
    };

    static Check Read(std::string_view typed, std::string_view mainWallet);
    // The pop-up text of a refusal.
    static const char* Message(Verdict verdict);
};
