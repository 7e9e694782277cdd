#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Probe;

namespace {

bool ActiveByWalk(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}

void ExpectBitsMatchTheWalk(const Node& node, int step) {
    ASSERT_EQ(node.ActiveInHierarchy(), ActiveByWalk(node)) << node.Path() << " after step " << step;
    for (const auto& c : node.Children()) ExpectBitsMatchTheWalk(*c, step);
}

// Records the app notifications and taps it hears, beside its lifecycle.
class Listener : public Probe {
public:
    using Probe::Probe;
    void OnApplicationPause(bool) override { Journal("Pause"); }
    void OnApplicationFocus(bool) override { Journal("Focus"); }
    void Journal(const std::string& what) { journal.push_back(what); }
    std::vector<std::string> journal;
};

}  // namespace

// Random switches, moves, re-orders and attachments of detached subtrees: the kept bit always equals
// the walk to the root.
TEST_F(EngineTest, ActiveInHierarchyFollowsEverySwitchAndMove) {
    std::mt19937 rng(5);
    std::vector<Node*> nodes{&Root("A"), &Root("B")};
    for (int step = 0; step < 400; ++step) {
        Node& n = *nodes[rng() % nodes.size()];
        switch (rng() % 4) {
            case 0: n.SetActive(!n.ActiveSelf()); break;
            case 1: nodes.push_back(&n.CreateChild("C" + std::to_string(step))); break;
            case 2: {
                Node& to = *nodes[rng() % nodes.size()];
                n.SetParent(to);  // refused when it would make a cycle
                break;
            }
            case 3: {
                auto detached = std::make_unique<Node>("D" + std::to_string(step));
                detached->SetActive(rng() % 2 == 0);
                Node& inner = detached->CreateChild("Inner");
                EXPECT_EQ(inner.ActiveInHierarchy(), detached->ActiveSelf()) << "inside a detached subtree";
                nodes.push_back(&inner);
                nodes.push_back(&n.AddChild(std::move(detached)));
                break;
            }
        }
        for (const auto& root : app.GetScene().Roots()) ExpectBitsMatchTheWalk(*root, step);
    }
}

// The layout pass and the main camera are looked up once per change of the tree, not per frame, and
// still see every change that matters: activation, order, re-parenting, a new group, a deletion.
TEST_F(EngineTest, KeptLookupsFollowTheTree) {
    Scene& scene = app.GetScene();
    Node& first = Root("First");
    Node& second = Root("Second");
    Camera& late = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &late);
    Camera& early = first.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &early) << "a camera attached earlier in tree order";
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &late) << "its node switched off";
    first.SetActive(true);
    second.SetAsFirstSibling();
    EXPECT_EQ(Camera::Main(scene), &late) << "re-ordered roots";
    scene.Destroy(second);
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::Main(scene), &early) << "the first one deleted";

    Node& canvas = Root("Canvas");
    Canvas::AddTo(canvas);
    Node& hidden = canvas.CreateChild("Hidden");
    hidden.SetActive(false);
    Node& list = hidden.CreateChild("List");
    list.AddComponent<RectTransform>().SetSize({300, 300});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    Node& row = list.CreateChild("Row");
    row.AddComponent<RectTransform>().SetSize({100, 40});
    app.RunFrame();
    EXPECT_TRUE(scene.ActiveLayoutGroups().empty()) << "a group under an inactive node";
    list.SetParent(canvas);
    app.RunFrame();
    ASSERT_EQ(scene.ActiveLayoutGroups(), std::vector<LayoutGroup*>{&group});
    EXPECT_FLOAT_EQ(row.GetRectTransform()->Size().x, 300) << "applied after the move";
    Node& inner = row.CreateChild("Inner");
    inner.AddComponent<RectTransform>();
    auto& nested = inner.AddComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(scene.ActiveLayoutGroups(), (std::vector<LayoutGroup*>{&group, &nested})) << "parents first";
    scene.Destroy(group);
    scene.FlushDestroyed();
    EXPECT_EQ(scene.ActiveLayoutGroups(), std::vector<LayoutGroup*>{&nested});
}

// A screen that appears during a frame's Update takes its record in Start; a tap or an app
// notification in the very next frame must find it set up.
TEST_F(EngineTest, NoBehaviourHearsAnEventBeforeItsStart) {
    Node& canvas = Root("Canvas");
    Canvas::AddTo(canvas);
    Node& screen = canvas.CreateChild("Screen");
    screen.SetActive(false);
    auto& script = screen.AddComponent<Listener>(j, "screen");
    Node& buttonNode = screen.CreateChild("Button");
    buttonNode.AddComponent<RectTransform>().SetSize({100, 100});
    Button& button = buttonNode.AddComponent<Button>();
    button.AddListener([&] { script.Journal("Tap"); });
    bool show = false;
    canvas.AddComponent<Probe>(j, "menu").onUpdate = [&](Probe&) {
        if (show) screen.SetActive(true);
        show = false;
    };
    app.RunFrame();
    script.onStart = [&](Probe&) { script.Journal("Start"); };
    show = true;
    app.RunFrame();  // the screen is shown by an Update: its Start is still to come
    ASSERT_TRUE(script.journal.empty());

    app.NotifyPause(true);
    app.Ui().QueueClick(&button);
    app.RunFrame();
    EXPECT_EQ(script.journal, (std::vector<std::string>{"Start", "Pause", "Tap"}));
}
