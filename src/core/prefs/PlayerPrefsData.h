#pragma once

#include <string>

#include "core/records/MatchDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/records/RecordEnums.h"
#include "core/records/RecordRead.h"
#include "core/records/SettingsData.h"

namespace engine {
class Application;
}

// Static access to the device's preferences for the stored records: every write is flushed at once.
// The operations work on the application bound by the live Binding (the GlobalGameManager holds it
// for the whole run). The player's password is kept in the credential store, never in the stored text.
class PlayerPrefsData {
public:
    static constexpr const char* kPasswordSecret = "PlayerPersonalDetails.password";

    class Binding {
    public:
        explicit Binding(engine::Application& app);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
    };

    static void SaveData(PrefsKey prefsKey, const std::string& data);
    static void SaveData(PrefsKey prefsKey, int data);
    static std::string GetString(PrefsKey prefsKey, const std::string& deraultValue);
    static int GetInt(PrefsKey prefsKey, int deraultValue);
    static bool HasKey(PrefsKey prefsKey);
    static void SaveAll();

    // Readers of the stored texts; a failure is the caller's to handle.
    static RecordRead<PlayerPersonalDetails> GetPlayerPersonalDetails();
    // Reads the given progress text, or the stored one when it is empty.
    static RecordRead<PlayerProgressData> GetPlayerProgressData(const std::string& text);
    static RecordRead<SettingsData> GetSettingsData();
    static RecordRead<MatchDetails> GetMatchDetails();

    // Stores the personal record with the object-model writer; its password goes to the credential
    // store (an empty one erases it).
    static void SavePlayerPersonalDetails(const PlayerPersonalDetails& details);

private:
    static engine::Application& App();
    static engine::Application* app_;
};
