/*
 * Gives each effect its name; kNames must follow the order of Sounds, because the value is the
 * index.
 */
#include "core/sound/Sounds.h"

#include <array>

std::string_view NameOf(Sounds sound) {
    static constexpr std::array<std::string_view, kSoundCount> kNames{
        "Click", "TokenMove", "TokenSafeArea", "TokenPass", "TokenKill", "Dice", "Turn", "Snake"};
    const auto i = static_cast<size_t>(sound);
    return i < kNames.size() ? kNames[i] : "unknown";
}
