#pragma once

namespace engine {

class Settings;

// Declares the settings the engine itself reads, with their defaults.
void DeclareEngineSettings(Settings& settings);

}  // namespace engine
