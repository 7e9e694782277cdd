/*
 * Declares the engine's and the game's settings, reads a file over them and moves the result into
 * a new application.
 */
#include "support/GameApp.h"

#include <utility>

#include "app/GameSetup.h"
#include "engine/app/EngineSettings.h"

namespace testsupport {

std::unique_ptr<engine::Application> MakeGameApp(const std::string& settingsFile,
                                                 engine::ApplicationOptions options) {
    // Takes what loading reports, since the application and its log do not exist yet.
    engine::Logger startupLog;
    engine::Settings settings;
    engine::DeclareEngineSettings(settings);
    DeclareGameSettings(settings);
    settings.LoadFile(settingsFile, startupLog);
    return std::make_unique<engine::Application>(std::move(options), std::move(settings));
}

}  // namespace testsupport
