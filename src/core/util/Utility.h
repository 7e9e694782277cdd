#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/PlayerProgressData.h"

namespace engine {
class Logger;
class Random;
struct Texture;
}  // namespace engine

// Stateless helpers of the account, KYC, wallet, tournament and set-up screens: input validators,
// "0.00" amounts, date and time joining, win and loss totals, the player level, withdrawal order ids
// and picture copies. Lengths count UTF-16 code units of the text as entered; nothing is trimmed.
class Utility {
public:
    static bool IsValidAdharNo(std::string_view text);
    static bool IsValidMobileNo(std::string_view text);
    static bool IsValidAccountNo(std::string_view text);
    static bool IsValidIFSC(std::string_view text);
    static bool IsValidPanNo(std::string_view text);
    static bool IsValidAadhaarName(std::string_view text);
    static bool IsValidPanName(std::string_view text);
    static bool IsValidAccountHolderName(std::string_view text);
    static bool IsValidbankAddress(std::string_view text);
    static bool IsValidPassword(std::string_view text);
    static bool IsValidBannkName(std::string_view text);
    static bool IsValidUserName(std::string_view text);
    static bool IsValidEmailId(std::string_view text);

    static std::string ParseFloatIntoString(float value);
    static std::string ParseFloatIntoString(double value);

    // The date text (ISO "2024-03-05", optionally with a time, or "05-03-2024" / "05/03/2024") plus the
    // hours, minutes and seconds of an "H:mm:ss" time text. A time of fewer parts logs and gives the
    // date alone; text that cannot be read gives nothing.
    static std::optional<std::chrono::local_seconds> ParseTime(std::string_view dateInString,
                                                               std::string_view timeInString,
                                                               engine::Logger& log);

    // A date-time in the one form every screen shows: "18 Dec 2026, 1:05:00 PM".
    static std::string DateTimeText(std::chrono::local_seconds when);

    static int32_t GetTotalWinMatches(const PlayerProgressData::Counters& winMatches);
    static int32_t GetTotalLoseMatches(const PlayerProgressData::Counters& winMatches);
    // [level, fraction of the way to the next level].
    static std::array<float, 2> GetUserLevel(const PlayerProgressData& progress, engine::Logger& log);
    // A withdrawal order id of charLimit characters: the prefix and user id, then random digits and
    // lowercase letters. Long ids keep 6 characters of their end.
    static std::string GetOrderId(std::string_view prefixName, int charLimit, std::string_view userId,
                                  engine::Random& random);

    static std::shared_ptr<engine::Texture> DuplicateTexture(const engine::Texture& texture);

private:
    static std::u16string Utf16(std::string_view text);
    static bool AllDecimalDigits(const std::u16string& text);
};
