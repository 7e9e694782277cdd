#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

// The spin wheel's last-spin time from a login reply's "lastSpinDate": the server's zero date stands
// for a fixed moment long past (a UTC time), any other text is a local date and time whose fraction
// of a second and zone letter are dropped. Stateless.
class LastSpinDate {
public:
    static constexpr std::string_view kServerZeroDate = "0000-00-00 00:00:00";

    // None when the text is no date and time.
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
    // The local time of a UTC moment, by the device's time zone.
    static std::chrono::local_seconds ToLocal(std::time_t utc);
    static std::chrono::local_seconds LocalNow();
};
