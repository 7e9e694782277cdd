#pragma once

#include <memory>
#include <vector>

#include "core/sound/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

// Plays the looped background music and the one-shot effects of both templates, and vibrates the phone
// on a few match events. It sits on a persistent root, so the music keeps playing across template swaps;
// every caller reaches it through `instance`. Each effect is its own object, gone after its clip.
class SoundManager : public engine::Behaviour {
public:
    static SoundManager* instance;

    engine::Ref<engine::AudioSource> bgMusic;                      // looped
    std::vector<std::shared_ptr<const engine::AudioClip>> sounds;  // indexed by Sounds; null: silent
    std::vector<float> soundLength;  // seconds, per entry of sounds; filled at start
    bool isVibrate = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaySound(Sounds sound);
    // Applies the music switch: stops the music when asked or when the switch is off, else starts it.
    void UpdateSounds(bool stop);
    void StopbgSound();
    void PlaybgSound();
    void Vibrate();
    void SetVibrate(bool on) { isVibrate = on; }
};
