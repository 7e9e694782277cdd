/*
 * Pins down when behaviours and nodes come alive, stop and disappear, and what happens to work
 * they have scheduled. Probes write their lifecycle calls into the journal `j`, and frames are run
 * by hand, so a test can look at the state within a frame, at its end and later. The shared rule
 * is that Destroy marks at once but removes at the end of the frame. Code that outlives a frame
 * therefore holds a Ref, which turns false once its target is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/time/Task.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

size_t Count(const std::vector<std::string>& j, const std::string& entry) {
    return std::count(j.begin(), j.end(), entry);
}

// Writes through a reference after the wait, so the flag must outlive the task. A task stopped
// during the wait never sets it.
Task SetAfter(bool& flag, double seconds) {
    co_await WaitForSeconds{seconds};
    flag = true;
}

}  // namespace

// Awake and OnEnable run inside AddComponent, before it returns; Start waits for the first frame
// and comes just ahead of that frame's Update.
TEST_F(EngineTest, StartRunsOnceBeforeTheFirstUpdate) {
    Root().AddComponent<Probe>(j);
    EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    app.RunFrames(2);
    EXPECT_EQ(j, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

TEST_F(EngineTest, TemplateAwakeSeesTheWholeSubtree) {
    bool childFound = false;
    struct Looker : Behaviour {
        bool* found;
        explicit Looker(bool* f) : found(f) {}
        void Awake() override { *found = GetNode().Find("Bg/Button") != nullptr; }
    };
    // The behaviour is attached before the children are created, so an Awake run on attachment
    // would find nothing. Instantiate must finish building the tree first.
    Template tpl{"Screen", [&](Node& root) {
                     root.AddComponent<Looker>(&childFound);
                     root.CreateChild("Bg").CreateChild("Button");
                 }};
    app.GetScene().Instantiate(tpl);
    EXPECT_TRUE(childFound);
}

TEST_F(EngineTest, DestroyedNodeAnswersLookupsUntilTheFrameEnds) {
    Node& root = Root();
    Node& child = root.CreateChild("Child");
    Ref<Node> ref(&child);
    bool seenDuringFrame = false;
    auto& killer = root.AddComponent<Probe>(j);
    killer.onUpdate = [&](Probe& p) {
        if (Node* c = p.GetNode().Find("Child")) {
            app.GetScene().Destroy(*c);
            seenDuringFrame = p.GetNode().Find("Child") != nullptr && c->IsMarkedForDestroy();
        }
    };
    app.RunFrame();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(root.Find("Child"), nullptr);
}

TEST_F(EngineTest, NodesDestroyedWhileTheFrameWalksThemStopCleanly) {
    Node& root = Root();
    Node& a = root.CreateChild("A");
    Node& b = root.CreateChild("B");
    auto& pa = a.AddComponent<Probe>(j, "a");
    b.AddComponent<Probe>(j, "b");
    app.RunFrame();
    // Drops the entries of the first frame, so the counts below cover only the frame of
    // destruction.
    j.clear();
    // A destroys itself and its sibling during Update; B has not run yet this frame but still may.
    pa.onUpdate = [&](Probe& p) {
        app.GetScene().Destroy(p.GetNode());
        app.GetScene().Destroy(b);
    };
    app.RunFrame();
    EXPECT_EQ(Count(j, "a.OnDestroy"), 1u);
    EXPECT_EQ(Count(j, "b.OnDestroy"), 1u);
    EXPECT_EQ(root.ChildCount(), 0u);
    j.clear();
    app.RunFrames(2);
    EXPECT_TRUE(j.empty());
}

// Covers the ways work can outlive its owner: a delayed call, a repeating one, a coroutine, a
// tween and a callback that comes from outside. Only about 0.1 s passes before the owner is gone,
// so nothing due at 0.5 s or 1 s has run yet.
TEST_F(EngineTest, NothingRunsForADestroyedOwner) {
    Node& node = Root("Owner");
    auto& owner = node.AddComponent<Probe>(j);
    int invoked = 0, repeated = 0, tweenCompleted = 0;
    bool taskRan = false, replyRan = false;
    owner.Invoke("Later", 0.5, [&] { ++invoked; });
    owner.InvokeRepeating("Tick", 0, 0.1, [&] { ++repeated; });
    owner.StartCoroutine(SetAfter(taskRan, 0.5));
    app.Tweens().LocalMove(node, {10, 0}, 1.0).OnComplete([&] { ++tweenCompleted; });
    // A reply arriving later holds a handle, as every asynchronous callback must.
    Ref<Probe> handle(&owner);
    auto reply = [handle, &replyRan] {
        if (handle) replyRan = true;
    };

    app.RunFrames(2);
    app.GetScene().Destroy(node);
    app.RunFrame();  // the owner still lives through this frame and is gone at its end
    // The repeating call may still run in the owner's last frame, so the count is taken after it.
    // The 60 frames that follow are 2 s, longer than every delay above.
    const int repeatsBefore = repeated;
    app.RunFrames(60);
    reply();
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(repeated, repeatsBefore);
    EXPECT_FALSE(taskRan);
    EXPECT_EQ(tweenCompleted, 0);
    EXPECT_FALSE(replyRan);
    // Empty queues show that the entries were removed, not merely skipped when they came due.
    EXPECT_EQ(app.Scheduler().PendingCount(), 0u);
    EXPECT_EQ(app.Tasks().Count(), 0u);
    EXPECT_EQ(app.Tweens().Count(), 0u);
}

// Ten frames are a third of a second, past both 0.2 s delays, so the difference is due to
// deactivation alone. Switching the node on again repeats OnEnable but not Awake.
TEST_F(EngineTest, DeactivationStopsCoroutinesButKeepsNamedCalls) {
    Node& node = Root();
    auto& owner = node.AddComponent<Probe>(j);
    bool taskRan = false;
    int invoked = 0;
    owner.StartCoroutine(SetAfter(taskRan, 0.2));
    owner.Invoke("Later", 0.2, [&] { ++invoked; });
    node.SetActive(false);
    app.RunFrames(10);
    EXPECT_FALSE(taskRan);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(Count(j, "p.OnDisable"), 1u);
    node.SetActive(true);
    EXPECT_EQ(Count(j, "p.OnEnable"), 2u);
    EXPECT_EQ(Count(j, "p.Awake"), 1u);
}

TEST_F(EngineTest, PersistentRootsOutliveLoadScene) {
    // The second argument makes the root persistent. It keeps its place, so the newly loaded scene
    // is root 1.
    Node& keep = app.GetScene().CreateRoot("Keep", true);
    Ref<Node> keepRef(&keep);
    Ref<Node> first(&app.GetScene().Instantiate(Template{"MainMenu", {}}));
    app.GetScene().LoadScene(Template{"InGame", {}});
    app.RunFrame();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(first);
    ASSERT_EQ(app.GetScene().Roots().size(), 2u);
    EXPECT_EQ(app.GetScene().Roots()[1]->Name(), "InGame");
}

TEST_F(EngineTest, DestroyingABehaviourLeavesItsNode) {
    Node& node = Root();
    auto& p = node.AddComponent<Probe>(j);
    app.RunFrame();
    // Given a behaviour instead of a node, Destroy removes that component alone, again at the end
    // of the frame.
    app.GetScene().Destroy(p);
    EXPECT_NE(node.GetComponent<Probe>(), nullptr);  // still there during the frame
    app.RunFrame();
    EXPECT_EQ(node.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Count(j, "p.OnDestroy"), 1u);
}
