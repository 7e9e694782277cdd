#pragma once

// The two scene templates; exactly one is alive at a time.
enum class GameScenes { MainMenu = 0, InGame = 1 };
