#pragma once

#include "core/records/RecordEnums.h"
#include "core/ui/MainMenuScreens.h"
#include "engine/time/Task.h"

namespace engine {
class Behaviour;
}

// Leaves the table and returns to a named menu screen: the one way out of the in-game template. The
// match controller owns it and runs the leave as its own task, so the task ends with the template. A
// second request while a leave runs is ignored: the table is left once.
class TableLeaver {
public:
    static constexpr double kServerLeaveSeconds = 2;  // from "leftFromTable" to the connection reset

    void Leave(engine::Behaviour& owner, GameMode mode, MainMenuScreens screens);
    bool IsLeaving() const { return isLeaving_; }

private:
    static engine::Task WaitAndLeaveTable(GameMode mode, MainMenuScreens screens);

    bool isLeaving_ = false;
};
