#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace engine {

class Behaviour;
class Logger;
using CoroutineId = uint64_t;

// Runs the coroutines of all behaviours. Each task belongs to one behaviour; stopping or destroying the
// owner destroys its tasks. A task whose body throws is logged and ended.
class TaskRunner {
public:
    explicit TaskRunner(Logger& log) : log_(log) {}

    CoroutineId Start(Behaviour& owner, Task task);
    void Stop(const Behaviour& owner, CoroutineId id);
    void StopAll(const Behaviour& owner);

    // Frame steps.
    void SetClock(double now, uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    void ResumeDue();         // time, next-frame and predicate waits
    void ResumeEndOfFrame();  // end-of-frame waits

    double Now() const { return now_; }
    uint64_t Frame() const { return frame_; }
    size_t Count() const { return tasks_.size(); }

    // Starts a task's body until its first wait (used for child tasks too).
    void Begin(Task& task);

private:
    struct Entry {
        CoroutineId id;
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        Task task;
        bool stopped = false;
    };
    enum class Step { Due, EndOfFrame };

    // Resumes the task (or its innermost child) if its wait is over; returns true when it has finished.
    bool Advance(Task& task, Step step);
    bool IsReady(const TaskWait& wait, Step step) const;
    void Resume(Task& task);
    void Sweep();

    Logger& log_;
    double now_ = 0;
    uint64_t frame_ = 0;
    CoroutineId nextId_ = 1;
    std::vector<std::unique_ptr<Entry>> tasks_;
    int depth_ = 0;  // > 0 while tasks are being resumed; removals wait for the sweep
};

}  // namespace engine
