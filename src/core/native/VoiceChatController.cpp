/*
 * Joins and leaves the voice channel as the player toggles chat and the app pauses or resumes. The
 * table-id listener only stores the channel name; joining happens at the next toggle or resume.
 */
#include "core/native/VoiceChatController.h"

#include "engine/app/Application.h"

void VoiceChatController::Awake() {
    instance = this;
    tableIdFound_ = TableIdLinks::Current().OnTableIDFound(
        [this](const std::string& tableId) { SetChannelName(tableId); });
}

void VoiceChatController::OnDestroy() {
    // The listener captures this, so it must be disconnected before the component goes away.
    tableIdFound_.Disconnect();
    if (instance == this) instance = nullptr;
}

void VoiceChatController::OnApplicationPause(bool paused) {
    App().Log().Error(std::string("Pause ") + (paused ? "True" : "False"));
    if (paused) {
        // Remembered before the flag is cleared, since resume needs the old value. Chat on: leave
        // now, rejoin on resume. Chat off: resume returns early and joins nothing.
        chatOnAtPause_ = isChatEnabled;
        isChatEnabled = false;
        if (chatOnAtPause_) LeaveChannel();
        return;
    }
    if (!chatOnAtPause_) return;
    // Used up by this resume, so another one without a pause between doesn't join again.
    chatOnAtPause_ = false;
    isChatEnabled = true;
    JoinChannel(ChannelName);
}

void VoiceChatController::ToggleChat() {
    isChatEnabled = !isChatEnabled;
    if (isChatEnabled) JoinChannel(ChannelName);
    else LeaveChannel();
}

void VoiceChatController::JoinChannel(const std::string& channelName) {
    App().Log().Info("tap joinChannel with channel name " + channelName);
    // With no table found yet there is no channel of its own; an empty name would be everyone's.
    if (channelName.empty()) return;
    App().Outside().voice.Join(channelName);
}

void VoiceChatController::LeaveChannel() {
    auto& voice = App().Outside().voice;
    // An empty channel means none was joined, as when chat was switched on before a table was
    // found.
    if (!voice.Channel().empty()) voice.Leave();
}

void VoiceChatController::SpeakerOn(bool on) { App().Outside().voice.SetSpeaker(on); }

void VoiceChatController::SetAudio_Profile() { App().Outside().voice.SetAudioProfile(kAudioProfile); }

void VoiceChatController::MuteButtonTapped() {
    isMuted = !isMuted;
    App().Outside().voice.SetMuted(isMuted);
}
