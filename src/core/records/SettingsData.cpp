/*
 * Stores the user's switches as one flat JSON object and announces the chat switch through a
 * signal shared by all instances. Reading or changing a record raises nothing by itself; code that
 * changes gameChat must call CallChatEVent for listeners to hear of it.
 */
#include "core/records/SettingsData.h"

#include "core/records/RecordFieldReader.h"

SettingsData::OnChatChange SettingsData::OnChatOnEvent;

void SettingsData::CallChatEVent() const {
    if (!OnChatOnEvent.Empty()) OnChatOnEvent.Raise(gameChat);
}

nlohmann::ordered_json SettingsData::ToJson() const {
    return {
        {"isMusicOn", isMusicOn},       {"isSfxOn", isSfxOn},
        {"notification", notification}, {"vibration", vibration},
        {"gameChat", gameChat},         {"FriendsNotification", FriendsNotification},
        {"BuddyRequest", BuddyRequest}, {"OnlineStatus", OnlineStatus},
    };
}

RecordRead<SettingsData> SettingsData::Read(std::string_view text) {
    SettingsData s;
    // With nothing stored, music and effects start on and the other switches off.
    if (text.empty()) return RecordRead<SettingsData>::Success(s);
    RecordFieldReader r(text);
    // A null keeps the default, here on, while any other value but true turns the switch off.
    r.Bool("isMusicOn", s.isMusicOn);
    r.Bool("isSfxOn", s.isSfxOn);
    r.Bool("notification", s.notification);
    r.Bool("vibration", s.vibration);
    r.Bool("gameChat", s.gameChat);
    r.Bool("FriendsNotification", s.FriendsNotification);
    r.Bool("BuddyRequest", s.BuddyRequest);
    r.Bool("OnlineStatus", s.OnlineStatus);
    if (r.Failed()) return RecordRead<SettingsData>::Failure(r.Error());
    return RecordRead<SettingsData>::Success(s);
}
