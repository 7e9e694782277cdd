/*
 * Records in the awaiting coroutine's promise what it waits for; TaskRunner reads this to decide
 * when to resume it.
 */
#include "engine/time/Task.h"

#include "engine/time/TaskRunner.h"

namespace engine {

bool Task::await_suspend(Handle parent) {
    TaskRunner* runner = parent.promise().runner;
    handle_.promise().runner = runner;
    runner->Begin(*this);
    // When the child finished without suspending, false lets the parent run on at once instead of
    // waiting for a later step.
    if (Done()) return false;
    parent.promise().wait = {TaskWait::Kind::Child, 0, runner->Frame(), {}, this};
    return true;
}

void WaitForSeconds::await_suspend(Task::Handle h) const {
    // At 2.0 s, a wait of 0.5 s is due at 2.5 s.
    auto& p = h.promise();
    p.wait = {TaskWait::Kind::Seconds, p.runner->Now() + seconds, p.runner->Frame(), {}, nullptr};
}

void NextFrame::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.wait = {TaskWait::Kind::NextFrame, 0, p.runner->Frame(), {}, nullptr};
}

void EndOfFrame::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.wait = {TaskWait::Kind::EndOfFrame, 0, p.runner->Frame(), {}, nullptr};
}

void WaitUntil::await_suspend(Task::Handle h) const {
    auto& p = h.promise();
    p.wait = {TaskWait::Kind::Until, 0, p.runner->Frame(), predicate, nullptr};
}

}  // namespace engine
