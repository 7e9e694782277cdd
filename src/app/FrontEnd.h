#pragma once

namespace engine {
class Application;
}

// Gives the application its platform: in a window, the SDL renderer, the SDL mixer (silent without a sound
// card) and SDL's events; headless, the offscreen renderer when a screenshot may be asked for (it draws
// only then), silence and no events. False, with the reason logged, when no window can be opened.
bool InstallFrontEnd(engine::Application& app, bool headless, bool screenshots);
