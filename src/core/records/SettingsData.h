#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/records/RecordRead.h"
#include "engine/app/Signal.h"

// The user's switches. The chat switch also has a static notification that each seat's chat button
// listens to; it is not part of the stored text.
struct SettingsData {
    using OnChatChange = engine::Signal<bool>;

    bool isMusicOn = true;
    bool isSfxOn = true;
    bool notification = false;
    bool vibration = false;
    bool gameChat = false;
    bool FriendsNotification = false;
    bool BuddyRequest = false;
    bool OnlineStatus = false;

    static OnChatChange OnChatOnEvent;
    // Raises OnChatOnEvent with gameChat when someone listens.
    void CallChatEVent() const;

    nlohmann::ordered_json ToJson() const;
    static RecordRead<SettingsData> Read(std::string_view text);
};
