#pragma once

#include <string_view>

// The sound effects, indexing SoundManager::sounds.
enum class Sounds { Click = 0, TokenMove, TokenSafeArea, TokenPass, TokenKill, Dice, Turn, Snake };

constexpr int kSoundCount = 8;

std::string_view NameOf(Sounds sound);
