#pragma once

#include "core/sound/SoundManager.h"

// Plays a match effect when the sound manager is alive.
inline void PlayBoardSound(Sounds sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}
