/*
 * Stores and loads the player's records through the preferences of one bound application. Each
 * call goes through App(), so a Binding must be alive before any other method is used. Records are
 * kept as JSON text under a key named by PrefsKey, and the record types parse them on the way
 * back. The personal record is split: its password goes to the credential store and is joined
 * again on reading.
 */
#include "core/prefs/PlayerPrefsData.h"

#include <cassert>

#include "core/util/LogRedactor.h"
#include "engine/app/Application.h"
#include "engine/json/AsciiJsonWriter.h"

// Not owned; null whenever no Binding is alive.
engine::Application* PlayerPrefsData::app_ = nullptr;

PlayerPrefsData::Binding::Binding(engine::Application& app) {
    // Bindings share the one pointer, so with two alive the first to be destroyed would leave the
    // other unbound.
    assert(!app_ && "one binding at a time");
    app_ = &app;
}

PlayerPrefsData::Binding::~Binding() { app_ = nullptr; }

// Precondition: a live Binding. The assert reports a breach only in builds that keep asserts;
// without them a null pointer would be dereferenced.
engine::Application& PlayerPrefsData::App() {
    assert(app_ && "PlayerPrefsData used without a binding");
    return *app_;
}

void PlayerPrefsData::SaveData(PrefsKey prefsKey, const std::string& data) {
    App().Log().Info("pref savedata = " + data);
    App().Prefs().SetString(std::string(PrefsKeyName(prefsKey)), data);
    // Flushed with each write, so the value does not wait for a later SaveAll.
    App().Prefs().Save();
}

void PlayerPrefsData::SaveData(PrefsKey prefsKey, int data) {
    App().Log().Info("pref savedataint = " + std::to_string(data));
    App().Prefs().SetInt(std::string(PrefsKeyName(prefsKey)), data);
    App().Prefs().Save();
}

std::string PlayerPrefsData::GetString(PrefsKey prefsKey, const std::string& deraultValue) {
    return App().Prefs().GetString(std::string(PrefsKeyName(prefsKey)), deraultValue);
}

int PlayerPrefsData::GetInt(PrefsKey prefsKey, int deraultValue) {
    return App().Prefs().GetInt(std::string(PrefsKeyName(prefsKey)), deraultValue);
}

bool PlayerPrefsData::HasKey(PrefsKey prefsKey) {
    return App().Prefs().HasKey(std::string(PrefsKeyName(prefsKey)));
}

void PlayerPrefsData::SaveAll() { App().Prefs().Save(); }

RecordRead<PlayerPersonalDetails> PlayerPrefsData::GetPlayerPersonalDetails() {
    const std::string text = GetString(PrefsKey::PlayerPersonalDetails, "");
    // A text left by an earlier version may still hold the password.
    App().Log().Info("pref data = " + LogRedactor::Redact(text));
    auto read = PlayerPersonalDetails::Read(
        text, PlayerPersonalDetails::Defaults(App().Config().GetString("defaultAvatarUrl")));
    // A password found in the stored text wins; the credential store is asked only when the text
    // gave none. If neither has one, the password stays empty and the read still succeeds.
    if (read.Ok() && read.record->password.empty())
        read.record->password = App().Credentials().Get(kPasswordSecret).value_or("");
    return read;
}

RecordRead<PlayerProgressData> PlayerPrefsData::GetPlayerProgressData(const std::string& text) {
    // A non-empty argument is parsed without touching the stored progress.
    return PlayerProgressData::Read(text.empty() ? GetString(PrefsKey::PlayerProgressData, "") : text);
}

RecordRead<SettingsData> PlayerPrefsData::GetSettingsData() {
    return SettingsData::Read(GetString(PrefsKey::SettingsData, ""));
}

RecordRead<MatchDetails> PlayerPrefsData::GetMatchDetails() {
    return MatchDetails::Read(GetString(PrefsKey::MatchDetails, ""));
}

// Handles the password first, then writes the record. The two steps are independent: if the
// credential store refuses, the error is logged and the other details are still saved.
void PlayerPrefsData::SavePlayerPersonalDetails(const PlayerPersonalDetails& details) {
    auto& credentials = App().Credentials();
    // An empty password erases the stored one, so a later read cannot bring back the previous
    // password.
    const bool kept = details.password.empty() ? credentials.Erase(kPasswordSecret)
                                               : credentials.Put(kPasswordSecret, details.password);
    if (!kept) App().Log().Error("the password could not be kept in the credential store");
    SaveData(PrefsKey::PlayerPersonalDetails, engine::AsciiJsonWriter::Write(details.ToStoredJson()));
}
