/*
 * Plays a clip through the application's audio device and judges from the application's clock
 * whether it is still sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Application.h"

namespace engine {

void AudioSource::Play() {
    // The old voice must stop first: once voice_ is overwritten, nothing here could reach it.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice_ = App().Audio().Play(*clip, loop, mute ? 0.0f : volume);
    startedAt_ = App().Time().Time();
}

void AudioSource::Stop() {
    if (voice_) App().Audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    if (!voice_ || !clip) return false;
    return loop || App().Time().Time() - startedAt_ < clip->length;
}

void AudioSource::SetMute(bool on) {
    mute = on;
    if (voice_) App().Audio().SetVolume(voice_, mute ? 0.0f : volume);
}

}  // namespace engine
