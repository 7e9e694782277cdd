#pragma once

#include <string>

namespace engine {

class Logger;

// Facade of the realtime voice service. None is attached: every call is a log line, and the state it
// would set is kept so screens can show it.
class VoiceChannel {
public:
    explicit VoiceChannel(Logger& log) : log_(log) {}

    void Join(const std::string& channel);
    void Leave();
    void SetMuted(bool muted);
    void SetSpeaker(bool on);
    void SetAudioProfile(const std::string& profile);

    const std::string& Channel() const { return channel_; }  // empty when not joined
    bool Muted() const { return muted_; }
    bool Speaker() const { return speaker_; }
    const std::string& AudioProfile() const { return profile_; }

private:
    Logger& log_;
    std::string channel_;
    bool muted_ = false;
    bool speaker_ = false;
    std::string profile_;
};

}  // namespace engine
