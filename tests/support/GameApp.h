#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"

namespace testsupport {

// The application as the game's binary makes it: the engine's and the game's settings, with those of
// `settingsFile` read over the defaults. Capturing its log and SetUpGame are the caller's next steps.
std::unique_ptr<engine::Application> MakeGameApp(const std::string& settingsFile,
                                                 engine::ApplicationOptions options);

}  // namespace testsupport
