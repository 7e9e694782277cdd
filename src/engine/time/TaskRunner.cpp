/*
 * Drives coroutines from two frame steps, ResumeDue() and ResumeEndOfFrame(). Both walk the
 * entries, where Advance() tests a task's wait with IsReady() and continues it through Resume().
 * Stopping marks an entry; Sweep() destroys marked ones once no coroutine is on the stack, which
 * depth_ counts.
 */
#include "engine/time/TaskRunner.h"

#include <algorithm>

#include "engine/log/Logger.h"
#include "engine/scene/Behaviour.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void TaskRunner::Begin(Task& task) {
    task.GetHandle().promise().runner = this;
    Resume(task);
}

void TaskRunner::Resume(Task& task) {
    auto handle = task.GetHandle();
    // Cleared before resuming, because the next co_await writes its wait during resume().
    handle.promise().wait = {};
    ++depth_;
    handle.resume();
    --depth_;
    // The error ends here: a parent awaiting this task continues as if it had finished normally.
    if (handle.done() && handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            log_.Error(std::string("coroutine failed: ") + e.what());
        } catch (...) {
            log_.Error("coroutine failed");
        }
        handle.promise().error = nullptr;
    }
}

CoroutineId TaskRunner::Start(Behaviour& owner, Task task) {
    if (!task.Valid()) return 0;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, &owner, &owner, std::move(task)});
    Entry& e = *entry;
    const CoroutineId id = e.id;  // a task done at once is swept below, entry and all
    tasks_.push_back(std::move(entry));
    // Runs the task up to its first suspension before Start() returns. The entry is on the heap,
    // so e stays valid if the task starts others and tasks_ grows.
    Begin(e.task);
    if (e.task.Done()) e.stopped = true;
    if (depth_ == 0) Sweep();
    return id;
}

void TaskRunner::Stop(const Behaviour& owner, CoroutineId id) {
    for (auto& e : tasks_)
        if (e->ownerKey == &owner && e->id == id) e->stopped = true;
    if (depth_ == 0) Sweep();
}

void TaskRunner::StopAll(const Behaviour& owner) {
    for (auto& e : tasks_)
        if (e->ownerKey == &owner) e->stopped = true;
    if (depth_ == 0) Sweep();
}

bool TaskRunner::IsReady(const TaskWait& w, Step step) const {
    using K = TaskWait::Kind;
    if (step == Step::EndOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::Ready: return true;
        // The frame test makes even a wait of 0 seconds last until a later frame.
        case K::Seconds: return frame_ > w.frame && now_ + kTimeEpsilon >= w.due;
        case K::NextFrame: return frame_ > w.frame;
        case K::Until: return w.until();
        case K::EndOfFrame:
        case K::Child: return false;
    }
    return false;
}

bool TaskRunner::Advance(Task& task, Step step) {
    if (task.Done()) return true;
    TaskWait& wait = task.GetHandle().promise().wait;
    if (wait.kind == TaskWait::Kind::Child) {
        // Goes down the chain to the innermost task, which holds the real wait. When a child ends,
        // its parent resumes in this same step.
        if (!Advance(*wait.child, step)) return false;
    } else if (!IsReady(wait, step)) {
        return false;
    }
    Resume(task);
    return task.Done();
}

void TaskRunner::ResumeDue() {
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *tasks_[i];
        if (e.stopped) continue;
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        if (Advance(e.task, Step::Due)) e.stopped = true;
    }
    Sweep();
}

void TaskRunner::ResumeEndOfFrame() {
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *tasks_[i];
        // An entry whose owner is gone is skipped here and marked by the next ResumeDue().
        if (e.stopped || !e.owner) continue;
        if (Advance(e.task, Step::EndOfFrame)) e.stopped = true;
    }
    Sweep();
}

void TaskRunner::Sweep() {
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const auto& e) { return e->stopped; });
}

}  // namespace engine
