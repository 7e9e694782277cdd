#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;

// Plays clips. Implementations: the SDL mixer device, and NullAudioDevice where there is no sound card
// (headless runs); sources keep their own clocks, so game logic behaves the same on both.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

class NullAudioDevice : public AudioDevice {
public:
    VoiceId Play(const AudioClip&, bool, float) override { return ++next_; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}

private:
    VoiceId next_ = 0;
};

}  // namespace engine
