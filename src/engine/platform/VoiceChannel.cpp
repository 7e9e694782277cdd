#include "engine/platform/VoiceChannel.h"

#include "engine/log/Logger.h"

namespace engine {

void VoiceChannel::Join(const std::string& channel) {
    log_.Info("voice: join \"" + channel + "\"");
    channel_ = channel;
}

void VoiceChannel::Leave() {
    log_.Info("voice: leave \"" + channel_ + "\"");
    channel_.clear();
}

void VoiceChannel::SetMuted(bool muted) {
    log_.Info(std::string("voice: mute ") + (muted ? "on" : "off"));
    muted_ = muted;
}

void VoiceChannel::SetSpeaker(bool on) {
    log_.Info(std::string("voice: speaker ") + (on ? "on" : "off"));
    speaker_ = on;
}

void VoiceChannel::SetAudioProfile(const std::string& profile) {
    log_.Info("voice: audio profile " + profile);
    profile_ = profile;
}

}  // namespace engine
