#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A sound player on a node: one clip at a time, looped or once. It stops with its node.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetMute(bool on);

    void OnDisable() override { Stop(); }

private:
    VoiceId voice_ = 0;
    double startedAt_ = 0;
};

}  // namespace engine
