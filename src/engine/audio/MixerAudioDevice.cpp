/*
 * Maps voice ids onto SDL_mixer's single music stream and its effect channels. Play hands out a
 * rising id and records it as the music voice or against a channel; Stop and SetVolume look the id
 * up again and do nothing once that sound has ended or been replaced. Clips are decoded on first
 * use into caches that the destructor frees.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Logger.h"

namespace engine {

namespace {

constexpr int kChannels = 16;  // effects that may sound at once

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decodes a clip's file on first use; a failure is logged once and remembered as null.
template <class T>
T* LoadOnce(std::unordered_map<std::string, T*>& cache, const AudioClip& clip, T* (*load)(const char*),
            Logger& log) {
    // The key is the file path, so clips that share a file share its decoded data.
    auto [it, added] = cache.try_emplace(clip.path, nullptr);
    if (added) {
        it->second = load(clip.path.c_str());
        if (!it->second) log.Error("audio: " + clip.name + ": " + Mix_GetError());
    }
    return it->second;
}

}  // namespace

std::unique_ptr<AudioDevice> MixerAudioDevice::Open(Logger& log) {
    auto silent = [&log](const std::string& reason) -> std::unique_ptr<AudioDevice> {
        log.Info("audio: no sound device (" + reason + "), playing silently");
        return std::make_unique<NullAudioDevice>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    // Asking first keeps the sound libraries from printing their own complaints when there is no card.
    std::string failure;
    if (SDL_GetNumAudioDevices(0) == 0) failure = "none found";
    else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) failure = Mix_GetError();
    if (!failure.empty()) {
        // Balances the SDL_InitSubSystem call above, as no device object will exist to do it on
        // destruction.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(failure);
    }
    Mix_Init(MIX_INIT_OGG);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(log));
    // Sized by the number of channels the mixer reports; 0 means no voice yet, as ids start at 1.
    device->channelVoices_.assign(Mix_AllocateChannels(kChannels), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback is halted before the sounds are freed, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [file, music] : music_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    return LoadOnce(chunks_, clip, Mix_LoadWAV, log_);
}

Mix_Music* MixerAudioDevice::Music(const AudioClip& clip) {
    return LoadOnce(music_, clip, Mix_LoadMUS, log_);
}

// A voice id is handed out even when the clip cannot sound, so callers treat every clip alike.
VoiceId MixerAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    const VoiceId voice = ++next_;
    if (loop) {
        if (Mix_Music* music = Music(clip)) {
            Mix_VolumeMusic(MixVolume(volume));
            if (Mix_PlayMusic(music, -1) == 0) musicVoice_ = voice;
        }
        return voice;
    }
    if (Mix_Chunk* chunk = Chunk(clip)) {
        // The mixer picks a free channel, or returns -1 when all are busy; the effect is then
        // dropped. A channel keeps its volume from earlier sounds, so it is set anew for this one.
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0 && channel < static_cast<int>(channelVoices_.size())) {
            Mix_Volume(channel, MixVolume(volume));
            channelVoices_[channel] = voice;
        }
    }
    return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    // An id stays in the table after its sound ends, so the channel must also be playing.
    for (size_t c = 0; c < channelVoices_.size(); ++c)
        if (channelVoices_[c] == voice && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    return -1;
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume));
    else if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
