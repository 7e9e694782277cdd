#include "menu/spin/BinaryDateText.h"

#include <charconv>
#include <limits>

namespace {

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since year 1
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // the last tick of year 9999
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kLocalKind = uint64_t{1} << 63;

}  // namespace

std::string BinaryDateText::Write(int64_t unixMs) {
    const auto ticks = static_cast<uint64_t>(kUnixEpochTicks + unixMs * kTicksPerMs);
    return std::to_string(static_cast<int64_t>(ticks | kLocalKind));
}

std::optional<int64_t> BinaryDateText::Read(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
    // Every kind keeps UTC ticks in the low bits but the unspecified one, which this game never writes.
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    return (ticks - kUnixEpochTicks) / kTicksPerMs;
}
