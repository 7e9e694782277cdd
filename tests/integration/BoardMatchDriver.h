#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"

// Plays the seats of a match that sit at this device's screen as a player would: it taps the dice of a
// seat whose turn it is through the pointer, and then one of its highlighted tokens through the main
// camera. Computer seats play themselves.
class BoardMatchDriver {
public:
    explicit BoardMatchDriver(engine::Application& app) : app_(app) {}

    // One action or one frame: true while the match goes on.
    bool Step();
    int Taps() const { return taps_; }

private:
    bool TapDice(PlayerScript& seat);
    bool TapMovableToken(PlayerScript& seat);
    void Tap(engine::Vec2 canvas);

    engine::Application& app_;
    int taps_ = 0;
};

// A game started as main() starts it, on a fresh data directory, with a logged-in player.
class StartedGame {
public:
    struct Options {
        int tokenSet = 0;          // the stored token set, which picks the in-game template
        bool screenshots = false;  // the offscreen renderer, as `ludo --headless` has for screenshots
    };

    explicit StartedGame(Options options);
    StartedGame() : StartedGame(Options{}) {}
    ~StartedGame();

    engine::Application& App() { return *app_; }
    // Sets the match up as the menu leaves it and swaps to the in-game template.
    void StartMatch(GameMode mode, int players, BoardColors colour, std::vector<std::string> names = {});

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Application> app_;
};
