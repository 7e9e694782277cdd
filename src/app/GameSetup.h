#pragma once

namespace engine {
class Application;
class Settings;
}  // namespace engine

// The seam between the engine and the game: the settings the game reads and the objects it starts with.
void DeclareGameSettings(engine::Settings& settings);
void SetUpGame(engine::Application& app);
