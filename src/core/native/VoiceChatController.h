#pragma once

#include <string>

#include "core/native/TableIdLinks.h"
#include "engine/scene/Behaviour.h"

// The table's voice chat over the phone's voice facade: the channel is the id of the table the match
// client last found, chat goes on and off at the player's toggle, and a pause leaves the channel that a
// resume rejoins only when chat was on. The frame rate it once fixed is the engine's own (30 fps, vsync
// off). Lives on a persistent root for the whole run; its table-id listener ends with it.
class VoiceChatController : public engine::Behaviour {
public:
    static constexpr const char* kAudioProfile = "default";

    static inline VoiceChatController* instance = nullptr;

    bool isChatEnabled = false;
    std::string ChannelName;  // empty until a table is found
    bool isMuted = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void SetChannelName(const std::string& channelName) { ChannelName = channelName; }
    void ToggleChat();
    void JoinChannel(const std::string& channelName);
    void LeaveChannel();
    void SpeakerOn(bool on);
    void SetAudio_Profile();
    void MuteButtonTapped();

private:
    TableIdLinks::Connection tableIdFound_;
    bool chatOnAtPause_ = false;  // chat was on when the app was paused
};
