/*
 * Steps the engine through virtual frames and checks in which frame a scheduled call or coroutine
 * step lands. Named calls go through Invoke and InvokeRepeating on an Owner component, the small
 * coroutines below through StartCoroutine. Thirty frames make one second, so a delay turns into an
 * exact frame count. The coroutines report back through references to the test's locals, which
 * must outlive the frames that are run. The clock test at the end needs no application.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/time/Task.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

class Owner : public Behaviour {};

// Each entry records the frame in which the body resumed, so the log shows both the order of the
// steps and their timing.
Task Sequence(std::vector<std::string>& log, Application& app) {
    log.push_back("start@" + std::to_string(app.Time().FrameCount()));
    co_await NextFrame{};
    log.push_back("next@" + std::to_string(app.Time().FrameCount()));
    co_await WaitForSeconds{0.5};
    log.push_back("half@" + std::to_string(app.Time().FrameCount()));
    co_await EndOfFrame{};
    log.push_back("eof@" + std::to_string(app.Time().FrameCount()));
}

Task Child(int& steps) {
    co_await NextFrame{};
    ++steps;
    co_await NextFrame{};
    ++steps;
}

// The parent resumes after the child has ended, so done turns true only if both increments came
// first.
Task Parent(int& steps, bool& done) {
    co_await Child(steps);
    done = steps == 2;
}

// The throw sits behind a wait, so it happens while a frame runs and not inside StartCoroutine.
Task Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

}  // namespace

TEST_F(EngineTest, InvokeRepeatingKeepsItsCadenceInVirtualTime) {
    auto& owner = Root().AddComponent<Owner>();
    std::vector<uint64_t> frames;
    owner.InvokeRepeating("Tick", 0.2, 0.2, [&] { frames.push_back(app.Time().FrameCount()); });
    app.RunFrames(30);  // one second: ticks at 0.2, 0.4, 0.6, 0.8, 1.0 s
    EXPECT_EQ(frames, (std::vector<uint64_t>{6, 12, 18, 24, 30}));
    // 1800 frames in all at one tick per 6 frames gives 300 ticks, the last in frame 1800.
    app.RunFrames(30 * 59);  // no drift after a minute
    EXPECT_EQ(frames.size(), 300u);
    EXPECT_EQ(frames.back(), 1800u);
}

TEST_F(EngineTest, CancelInvokeStopsOnlyTheNamedCall) {
    auto& owner = Root().AddComponent<Owner>();
    int a = 0, b = 0;
    owner.InvokeRepeating("A", 0, 0.1, [&] { ++a; });
    owner.InvokeRepeating("B", 0, 0.1, [&] { ++b; });
    app.RunFrames(3);
    EXPECT_TRUE(owner.IsInvoking("A"));
    owner.CancelInvoke("A");
    EXPECT_FALSE(owner.IsInvoking("A"));
    EXPECT_TRUE(owner.IsInvoking("B"));
    // Counts are taken after the cancel; the next 30 frames leave room for about ten more ticks of
    // each call.
    const int aBefore = a, bBefore = b;
    app.RunFrames(30);
    EXPECT_EQ(a, aBefore);
    EXPECT_GT(b, bBefore);
}

TEST_F(EngineTest, ACallCanRescheduleItselfByName) {
    auto& owner = Root().AddComponent<Owner>();
    int calls = 0;
    // The function captures itself by reference, so it has to stay alive until the last call, due
    // at about 0.3 s.
    std::function<void()> again = [&] {
        if (++calls < 3) owner.Invoke("Again", 0.1, again);
    };
    owner.Invoke("Again", 0.1, again);
    app.RunFrames(30);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(owner.IsInvoking("Again"));
}

TEST_F(EngineTest, TaskAwaitablesResumeInTheirFrameSteps) {
    auto& owner = Root().AddComponent<Owner>();
    std::vector<std::string> log;
    app.RunFrame();  // frame 1
    owner.StartCoroutine(Sequence(log, app));
    EXPECT_EQ(log, (std::vector<std::string>{"start@1"}));
    app.RunFrames(30);
    // The first part runs inside StartCoroutine, still in frame 1. The half second counts from the
    // resume in frame 2: 2 + 15 = 17, and the end of that same frame follows.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "next@2", "half@17", "eof@17"}));
}

TEST_F(EngineTest, AwaitedChildTaskRunsToItsEndFirst) {
    auto& owner = Root().AddComponent<Owner>();
    int steps = 0;
    bool done = false;
    owner.StartCoroutine(Parent(steps, done));
    app.RunFrames(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(app.Tasks().Count(), 0u);
}

TEST_F(EngineTest, ATaskDoneAtOnceIsGoneAndItsIdStaysUsable) {
    auto& owner = Root().AddComponent<Owner>();
    bool ran = false;
    const CoroutineId first = owner.StartCoroutine([](bool& r) -> Task {
        r = true;
        co_return;
    }(ran));
    const CoroutineId second = owner.StartCoroutine([]() -> Task { co_return; }());
    EXPECT_TRUE(ran);
    EXPECT_NE(first, second);
    EXPECT_EQ(app.Tasks().Count(), 0u);
    // Stopping a task that has already ended must do no harm.
    owner.StopCoroutine(first);
}

TEST_F(EngineTest, WaitUntilAndStopCoroutine) {
    auto& owner = Root().AddComponent<Owner>();
    bool gate = false, passed = false, stoppedRan = false;
    // The lambda captures nothing and takes references as parameters, because its closure dies
    // with this statement while the coroutine lives on.
    owner.StartCoroutine([](bool& g, bool& p) -> Task {
        co_await WaitUntil{[&g] { return g; }};
        p = true;
    }(gate, passed));
    const CoroutineId id = owner.StartCoroutine([](bool& r) -> Task {
        co_await WaitForSeconds{0.1};
        r = true;
    }(stoppedRan));
    owner.StopCoroutine(id);
    // Five frames exceed the 0.1 s wait (3 frames), so the stopped task would have run by now.
    app.RunFrames(5);
    EXPECT_FALSE(passed);
    gate = true;
    app.RunFrame();
    EXPECT_TRUE(passed);
    EXPECT_FALSE(stoppedRan);
}

TEST_F(EngineTest, AThrowingTaskIsLoggedAndEnded) {
    Logger::Capture capture(app.Log());
    auto& owner = Root().AddComponent<Owner>();
    owner.StartCoroutine(Throws());
    app.RunFrames(3);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(app.Tasks().Count(), 0u);
}

TEST(ClockTest, VirtualFramesAreExact) {
    Clock clock(30);
    for (int i = 0; i < 300; ++i) clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Time(), 10.0);
    // 1/30 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(clock.DeltaTime(), 1.0 / 30, 1e-6);
}
