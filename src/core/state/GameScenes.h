#pragma once

// The scene templates; exactly one is alive at a time.
enum class GameScenes { MainMenu = 0, InGame = 1, SnakeLadder = 2 };
inline constexpr int kGameScenesCount = 3;
