#pragma once

#include <string_view>

// The numbered kinds the stored records carry; the numbers are the stored values.

// Keys of the records in the preference store; the stored key is the member's name.
enum class PrefsKey {
    AI_Data = 0,
    PlayerPersonalDetails = 1,
    PlayerProgressData = 2,
    MatchDetails = 3,
    SettingsData = 4
};

constexpr std::string_view PrefsKeyName(PrefsKey key) {
    switch (key) {
        case PrefsKey::AI_Data: return "AI_Data";
        case PrefsKey::PlayerPersonalDetails: return "PlayerPersonalDetails";
        case PrefsKey::PlayerProgressData: return "PlayerProgressData";
        case PrefsKey::MatchDetails: return "MatchDetails";
        case PrefsKey::SettingsData: return "SettingsData";
    }
    return "";
}

enum class LoginType { phone = 0, facebook = 1, google = 2 };
constexpr int kLoginTypeCount = 3;

constexpr std::string_view NameOf(LoginType type) {
    switch (type) {
        case LoginType::facebook: return "facebook";
        case LoginType::google: return "google";
        case LoginType::phone: break;
    }
    return "phone";
}

enum class GameMode { OFFLINE = 0, ONLINE = 1, PlAY_WITH_FRIENDS = 2, LOCAL_PLAYER = 3, TOURNAMENT = 4 };
constexpr int kGameModeCount = 5;

enum class MatchCounters { ClassicWin = 0, QuickWin = 1, ClassicLose = 2, QuickLose = 3 };
constexpr int kMatchCountersCount = 4;

enum class BoardColors { BLUE = 0, YELLOW = 1, GREEN = 2, RED = 3 };
constexpr int kBoardColorsCount = 4;
