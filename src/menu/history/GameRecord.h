#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/TypedJsonReader.h"

// One finished match of the "/getGameHistory" reply; the JSON keys are the member names.
struct GameRecord {
    int32_t userId = 0;
    double tableId = 0;
    std::string gameType;
    double betValue = 0;         // rupees
    double winOrLossAmount = 0;  // rupees
    std::string isWin;           // "Win" or "Loss"
    double adminCommition = 0;
    double adminAmount = 0;
    std::chrono::local_seconds dateAndTime{};  // as the server wrote it, no zone conversion

    // Fails the reader on a wrong type or a date that is not "YYYY-MM-DD", "T" or a blank, "HH:MM:SS"
    // (fractions of a second and a trailing "Z" are allowed and not converted).
    void ReadFrom(engine::TypedJsonReader& r);
    static std::optional<std::chrono::local_seconds> ParseDate(std::string_view text);
    // 5 March 2024 09:07:03 reads "5/3/2024   9:7:3".
    std::string DateText() const;
};
