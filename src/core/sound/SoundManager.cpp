/*
 * Plays music and effects according to the stored switches. The music and effect switches are
 * asked for at each call, so a change counts at the next one, while vibration follows isVibrate,
 * copied in Start and changed later through SetVibrate. Changing the music switch doesn't touch
 * music already playing until UpdateSounds is called.
 */
#include "core/sound/SoundManager.h"

#include <string>

#include "core/ManagerLinks.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"

SoundManager* SoundManager::instance = nullptr;

namespace {
SettingsData Switches() { return ManagerLinks::Current().GetSettingsData(); }

// Kept apart from the sound list, so a new effect doesn't vibrate unless it is added here.
bool Vibrates(Sounds sound) {
    return sound == Sounds::TokenKill || sound == Sounds::Dice || sound == Sounds::Turn;
}
}  // namespace

void SoundManager::Awake() { instance = this; }

void SoundManager::OnDestroy() {
    // A newer manager may have taken over instance; only the current holder clears it.
    if (instance == this) instance = nullptr;
}

void SoundManager::Start() {
    // Sized to match sounds, with 0 left for entries that have no clip.
    soundLength.assign(sounds.size(), 0);
    for (size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i]) soundLength[i] = static_cast<float>(sounds[i]->length);
    // The stored switch holds from launch, not only once it is touched.
    isVibrate = Switches().vibration;
    if (Switches().isMusicOn && bgMusic) bgMusic->Stop();
    PlaybgSound();
}

void SoundManager::PlaySound(Sounds sound) {
    App().Log().Info("play sound name = " + std::string(NameOf(sound)));
    const auto index = static_cast<size_t>(sound);
    // The range check also covers a list shorter than the enum.
    if (Switches().isSfxOn && index < sounds.size() && sounds[index]) {
        // An object for each play lets effects overlap without cutting each other off.
        engine::Node& effect = GetNode().CreateChild(std::string(NameOf(sound)));
        effect.SetPosition({0, 0});
        auto& source = effect.AddComponent<engine::AudioSource>();
        source.clip = sounds[index];
        source.Play();
        // Before the first frame soundLength is not filled yet; the clip knows its length.
        const double length = index < soundLength.size() ? soundLength[index] : sounds[index]->length;
        // The reference is checked because the effect's object may be destroyed before its time is
        // up.
        Invoke("DestroyEffect", length, [gone = engine::Ref<engine::Node>(&effect), this] {
            if (gone) App().GetScene().Destroy(*gone);
        });
    }
    // Outside the block above, so the phone can vibrate with effects switched off or the clip
    // missing.
    if (Vibrates(sound)) Vibrate();
}

void SoundManager::UpdateSounds(bool stop) {
    if (!bgMusic) return;
    // The stop request wins over the switch; music already in the wanted state is left alone, so
    // it doesn't restart.
    if (stop || !Switches().isMusicOn) {
        if (bgMusic->IsPlaying()) bgMusic->Stop();
    } else if (!bgMusic->IsPlaying()) {
        App().Log().Error("bg music should play");
        bgMusic->Play();
    }
}

void SoundManager::StopbgSound() {
    if (bgMusic && bgMusic->IsPlaying()) bgMusic->Stop();
}

void SoundManager::PlaybgSound() {
    if (bgMusic && Switches().isMusicOn && !bgMusic->IsPlaying()) bgMusic->Play();
}

void SoundManager::Vibrate() {
    if (isVibrate) App().Vibrator().Vibrate();
}
