#pragma once

#include <optional>
#include <string>

#include "core/records/RecordEnums.h"

namespace engine {
class Application;
}

// The analytics event a result screen logs for its match, by screen and mode. Tournaments log none.
class ResultAnalytics {
public:
    enum class Screen { Panels, RankedList };  // WinningScreenManager, Morvane::WinnerScreenManager

    struct Event {
        std::string name;
        std::string parameter;
        bool isOnline = false;  // carries "source" after the result
    };

    static std::optional<Event> For(Screen screen, GameMode mode);
    // Logs the event with "win" or "lose".
    static void Log(engine::Application& app, Screen screen, GameMode mode, bool won);
};
