#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Logger;

// Plays clips through SDL_mixer: a looped clip is the music (one at a time; a new one replaces it),
// other clips are one-shot effects on mixer channels. Decoded clips are kept for the run. Open() falls
// back to the null device, with one log line, when there is no sound card.
class MixerAudioDevice : public AudioDevice {
public:
    static std::unique_ptr<AudioDevice> Open(Logger& log);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    explicit MixerAudioDevice(Logger& log) : log_(log) {}
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    // The channel still playing this voice, or -1 (ended, or reused by a later voice).
    int ChannelOf(VoiceId voice) const;

    Logger& log_;
    VoiceId next_ = 0;
    VoiceId musicVoice_ = 0;
    std::vector<VoiceId> channelVoices_;                  // voice last started on each channel
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null: could not be decoded
    std::unordered_map<std::string, Mix_Music*> music_;
};

}  // namespace engine
