/*
 * Checks the easing curves as plain functions, then the tweens that apply them to nodes and images
 * over virtual frames. One table of curves feeds both the parameterised curve tests and the loop
 * over full tweens. Durations are given in seconds and frames run at 30 per second, so 0.5 s is 15
 * frames.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/Image.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A curve left out of this table gets neither the endpoint check nor the tween run.
const Ease kAllEases[] = {
    Ease::Linear,       Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,
    Ease::OutCubic,     Ease::InOutCubic, Ease::InSine,    Ease::OutSine,     Ease::InOutSine,
    Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,   Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

}  // namespace

class EaseTest : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseTest, StartsAtZeroAndEndsAtOne) {
    EXPECT_FLOAT_EQ(Evaluate(GetParam(), 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(GetParam(), 1), 1);
    // A value just before the end catches a curve that jumps to 1 in its last step.
    EXPECT_NEAR(Evaluate(GetParam(), 0.999f), 1, 0.05);
}

// Test names come from the position in the table, so inserting a curve in the middle renames those
// after it.
INSTANTIATE_TEST_SUITE_P(All, EaseTest, ::testing::ValuesIn(kAllEases),
                         [](const auto& info) { return "Ease" + std::to_string(info.index); });

TEST(EaseShape, BackCurvesOvershootAndInOutIsSymmetric) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f) + Evaluate(Ease::InOutSine, 0.75f), 1, 1e-6);
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
}

TEST_F(EngineTest, TweensReachTheirEndValuesAndCompleteOnce) {
    for (Ease ease : kAllEases) {
        Node& n = Root("N");
        int done = 0;
        app.Tweens().LocalMove(n, {100, -50}, 0.5).SetEase(ease).OnComplete([&] { ++done; });
        app.Tweens().Scale(n, {2, 2}, 0.5).SetEase(ease);
        app.Tweens().Rotate(n, 90, 0.5).SetEase(ease);
        // Five frames more than the tweens need; completion must still be counted once, and the
        // end values must be hit exactly even by curves that overshoot.
        app.RunFrames(20);
        EXPECT_EQ(n.LocalPosition(), (Vec2{100, -50}));
        EXPECT_EQ(n.LocalScale(), (Vec2{2, 2}));
        EXPECT_FLOAT_EQ(n.LocalRotation(), 90);
        EXPECT_EQ(done, 1);
        app.GetScene().Destroy(n);
        app.RunFrame();
    }
}

TEST_F(EngineTest, DelayStartFromCurrentValueAndKill) {
    Node& n = Root();
    n.SetLocalPosition({10, 0});
    app.Tweens().LocalMove(n, {20, 0}, 0.3).SetDelay(0.5).SetEase(Ease::Linear);
    app.RunFrames(10);  // within the delay
    EXPECT_EQ(n.LocalPosition(), (Vec2{10, 0}));
    n.SetLocalPosition({0, 0});  // the start is read when the delay ends
    app.RunFrames(8);            // 0.1 s into the motion
    // 18 frames are 0.6 s, a third of the way through the 0.3 s motion: 20 / 3 from a start of 0.
    // A start read at creation would give about 13.3, and one frame moves about 2.2, so the
    // tolerance also catches a slip of one frame.
    EXPECT_NEAR(n.LocalPosition().x, 20.0f / 3, 0.8f);
    app.Tweens().Kill(n);
    const Vec2 at = n.LocalPosition();
    app.RunFrames(30);
    EXPECT_EQ(n.LocalPosition(), at);
}

TEST_F(EngineTest, KillWithCompleteAppliesTheEndAndRunsTheCompletion) {
    Node& n = Root();
    auto& image = n.AddComponent<Image>();
    bool done = false;
    app.Tweens().Fill(image, 0, 2.0).OnComplete([&] { done = true; });
    app.Tweens().Alpha(image, 0.25f, 2.0);
    // Just 0.1 s of 2 s has passed, so the end values below can come only from the kill.
    app.RunFrames(3);
    app.Tweens().Kill(image, true);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.25f);
    EXPECT_TRUE(done);
}

TEST_F(EngineTest, PunchShakeAndYoyoComeBackToTheStart) {
    Node& n = Root();
    n.SetLocalPosition({5, 5});
    app.Tweens().PunchScale(n, {0.3f, 0.3f}, 0.4);
    app.Tweens().Shake(n, 0.4, 10);
    // Six frames are the middle of the 0.4 s effects; the ten after that run past their end at
    // frame 12.
    app.RunFrames(6);
    EXPECT_NE(n.LocalPosition(), (Vec2{5, 5}));
    app.RunFrames(10);
    EXPECT_EQ(n.LocalPosition(), (Vec2{5, 5}));
    EXPECT_EQ(n.LocalScale(), (Vec2{1, 1}));

    Node& m = Root("M");
    // Two loops of 15 frames each: the first goes out to 30, the second returns to 0.
    app.Tweens().LocalMove(m, {30, 0}, 0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    app.RunFrames(15);
    EXPECT_NEAR(m.LocalPosition().x, 30, 0.01);
    app.RunFrames(15);
    EXPECT_NEAR(m.LocalPosition().x, 0, 0.01);
}
