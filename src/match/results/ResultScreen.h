#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/MatchDetails.h"
#include "core/records/PlayerProgressData.h"

// What both result screens share: they end the match around their filling, count the local result
// once, and leave for the menu from their buttons. Stateless; the screens call it from their own
// handlers.
class ResultScreen {
public:
    struct Outcome {
        MatchDetails match;
        std::string localUserId;
        bool won = false;
    };

    // The finished match as the application state holds it; none without the application state.
    static std::optional<Outcome> Read();
    // The match client stops its state, the screen fills itself, then the match is stopped.
    static void Open(const std::function<void()>& fill);
    // Adds the result to the counters, stores them and uploads them; answers the counters after that.
    static const PlayerProgressData& CountResult(const Outcome& outcome);
    // "back" and "home" leave for the menu's LudoMenu screen; other names do nothing.
    static void OnClickOnButton(const std::string& eventName);
};
