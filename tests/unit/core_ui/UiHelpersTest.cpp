/*
 * Exercises small UI components on the fixture's canvas: screens, store tabs, a self-hiding dot,
 * slide and scale animations, a full-screen flash and a row spawner. The tests build nodes under
 * `canvas`, set the component's public fields, call it and read the resulting node, image or text
 * state back. Timed effects and deferred removal show up only after `Wait` or `Frames` has
 * advanced the application, so the order of calls and waits is part of what is tested. Several
 * waits fall just before and just after the expected moment, so changing a duration in a component
 * means changing them too.
 */
#include <gtest/gtest.h>

#include <variant>

#include "CoreUiFixture.h"
#include "core/ui/AnimatableObject.h"
#include "core/ui/ButtonManager.h"
#include "core/ui/ScreenScript.h"
#include "core/ui/ScrollViewSpawner.h"
#include "core/ui/TransitionEffect.h"
#include "core/ui/self_hide_dot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using coreuitest::CoreUiTest;

namespace {

using UiHelpersTest = CoreUiTest;

// All three enum fields are filled with distinct values, so the result shows which one the
// category selected. The first check sets no category and so pins main menu as the default. The
// value 7 matches no enumerator: the call then logs a message and falls back to the main menu
// field.
TEST_F(UiHelpersTest, ScreenTypeIsTheIdOfItsCategory) {
    auto& screen = canvas.CreateChild("Screen").AddComponent<ScreenScript>();
    screen.mainMenuScreen = MainMenuScreens::KYC;
    screen.inGameScreens = InGameScreens::Chat;
    screen.registrationScreens = RegistrationScreens::ChangeMobile;
    EXPECT_EQ(std::get<MainMenuScreens>(screen.GetScreenType()), MainMenuScreens::KYC);
    screen.screenCategory = ScreenCategory::InGame;
    EXPECT_EQ(std::get<InGameScreens>(screen.GetScreenType()), InGameScreens::Chat);
    screen.screenCategory = ScreenCategory::Registraion;
    EXPECT_EQ(std::get<RegistrationScreens>(screen.GetScreenType()), RegistrationScreens::ChangeMobile);
    screen.screenCategory = static_cast<ScreenCategory>(7);
    EXPECT_EQ(std::get<MainMenuScreens>(screen.GetScreenType()), MainMenuScreens::KYC);
    EXPECT_TRUE(log.Contains("Scene Name not found.. "));
}

// Hiding only marks the screen. The node stays in the tree until the frame ends, so code that has
// just hidden a screen can still find it, and a pointer to it must not be kept past that frame.
TEST_F(UiHelpersTest, HidingAScreenRemovesItAtTheEndOfTheFrame) {
    engine::Node& node = canvas.CreateChild("Screen");
    auto& screen = node.AddComponent<ScreenScript>();
    screen.ToggleScreen(true);
    EXPECT_TRUE(screen.IsActive());
    EXPECT_FALSE(screen.IsHiding());
    screen.ToggleScreen(false);
    EXPECT_TRUE(screen.IsHiding());
    EXPECT_NE(canvas.Find("Screen"), nullptr);  // still answers lookups in this frame
    Frames(1);
    EXPECT_EQ(canvas.Find("Screen"), nullptr);
}

// ButtonBg[0] is the plain sprite and ButtonBg[1] the chosen one. Each click repaints the whole
// row, which is why going from tab 1 to tab 0 also resets tab 1.
TEST_F(UiHelpersTest, StoreTabsMarkOnlyTheChosenTabAndNameTheStore) {
    ButtonManager tabs;
    auto& header = canvas.CreateChild("Header").AddComponent<engine::Text>();
    tabs.HeaderText = &header;
    tabs.ButtonBg = {"w_btn", "y_btn"};
    for (const char* name : {"Gold", "Gem"})
        tabs.ButtonImages.push_back(&canvas.CreateChild(name).AddComponent<engine::Image>());

    tabs.OnClickChangeButtonBg(1);
    EXPECT_EQ(header.GetText(), "GEM STORE");
    EXPECT_EQ(tabs.ButtonImages[0]->Sprite().path, "w_btn");
    EXPECT_EQ(tabs.ButtonImages[1]->Sprite().path, "y_btn");
    tabs.OnClickChangeButtonBg(0);
    EXPECT_EQ(header.GetText(), "GOLD STORE");
    EXPECT_EQ(tabs.ButtonImages[0]->Sprite().path, "y_btn");
    EXPECT_EQ(tabs.ButtonImages[1]->Sprite().path, "w_btn");
    tabs.OnClickChangeButtonBg(5);  // no such tab: all plain
    EXPECT_EQ(tabs.ButtonImages[0]->Sprite().path, "w_btn");
}

// The first wait spans 0.5 + 0.2 = 0.7 s, still under 0.75, and ends by 0.8 s. Had the second
// showing restarted it, only 0.3 s would have passed by then and the dot would still be visible.
TEST_F(UiHelpersTest, DotHidesThreeQuartersOfASecondAfterItIsShownWithoutRestarting) {
    engine::Node& dot = canvas.CreateChild("Dot");
    // Inactive before the component is attached, so the SetActive(true) below is its first showing
    // and starts the wait.
    dot.SetActive(false);
    dot.AddComponent<self_hide_dot>();
    dot.SetActive(true);
    Wait(0.5);
    dot.SetActive(false);  // hidden and shown again while the wait runs
    dot.SetActive(true);
    Wait(0.2);
    EXPECT_TRUE(dot.ActiveSelf());
    Wait(0.1);
    EXPECT_FALSE(dot.ActiveSelf());
    dot.SetActive(true);  // a later show waits afresh
    Wait(0.7);
    EXPECT_TRUE(dot.ActiveSelf());
    Wait(0.1);
    EXPECT_FALSE(dot.ActiveSelf());
}

// `away` is the offset from the panel's resting position to where it enters from and leaves to.
struct SlideCase {
    AnimationDirection direction;
    engine::Vec2 away;
};

class Slides : public CoreUiTest, public ::testing::WithParamInterface<SlideCase> {};

// Entering jumps to the offset at once, then reaches the resting place within 0.5 s; leaving takes
// up to 0.4 s. For LEFT the panel goes from (-990, 20) to (10, 20) and back to (-990, 20). The
// resting place is the position the panel had before the first call, not the origin.
TEST_P(Slides, ComeFromAndGoTowardsTheirSide) {
    engine::Node& panel = canvas.CreateChild("Panel");
    panel.SetLocalPosition({10, 20});
    auto& anim = panel.AddComponent<AnimatableObject>();
    anim.animationDirection = GetParam().direction;
    anim.Animate(true);
    EXPECT_EQ(panel.LocalPosition(), engine::Vec2(10, 20) + GetParam().away);
    Wait(0.5);
    EXPECT_EQ(panel.LocalPosition(), engine::Vec2(10, 20));
    anim.Animate(false);
    Wait(0.4);
    EXPECT_EQ(panel.LocalPosition(), engine::Vec2(10, 20) + GetParam().away);
}

// Y grows upwards, so TOP is the positive offset.
INSTANTIATE_TEST_SUITE_P(Directions, Slides,
                         ::testing::Values(SlideCase{AnimationDirection::LEFT, {-1000, 0}},
                                           SlideCase{AnimationDirection::RIGHT, {1000, 0}},
                                           SlideCase{AnimationDirection::TOP, {0, 1000}},
                                           SlideCase{AnimationDirection::BOTTOM, {0, -1000}}));

TEST_F(UiHelpersTest, ScaleAndHideAnimations) {
    engine::Node& panel = canvas.CreateChild("Panel");
    // A scale other than 1 proves that the animation returns to the node's own scale instead of a
    // fixed one.
    panel.SetLocalScale({2, 2});
    auto& anim = panel.AddComponent<AnimatableObject>();
    anim.animationDirection = AnimationDirection::SCALE;
    anim.ShowComeAnimation();
    EXPECT_EQ(panel.LocalScale(), engine::Vec2(0, 0));
    Wait(0.5);
    EXPECT_EQ(panel.LocalScale(), engine::Vec2(2, 2));
    anim.ShowOutAnimation();
    Wait(0.4);
    EXPECT_EQ(panel.LocalScale(), engine::Vec2(0, 0));

    // HIDE has no duration: the active flag is checked right after each call, with no wait
    // between.
    anim.animationDirection = AnimationDirection::HIDE;
    anim.ShowOutAnimation();
    EXPECT_FALSE(panel.ActiveSelf());
    anim.ShowComeAnimation();
    EXPECT_TRUE(panel.ActiveSelf());
}

// Times count from the first ShowAnimation: white at 0.4 s, still running at 1.4 s, finished by
// 1.55 s. A repeat that restarted the effect at 0.4 s would be only 1.15 s old at the last check,
// and so still running.
TEST_F(UiHelpersTest, TransitionFlashesWhiteFadesOutAndIgnoresARepeat) {
    auto& effect = canvas.CreateChild("Fade").AddComponent<TransitionEffect>();
    EXPECT_EQ(TransitionEffect::instance, &effect);
    auto& a = canvas.CreateChild("A").AddComponent<engine::Image>();
    auto& b = canvas.CreateChild("B").AddComponent<engine::Image>();
    a.SetColor(engine::Color::Clear());
    effect.childTransforms = {&a, &b};

    effect.ShowAnimation();
    EXPECT_EQ(a.GetColor(), engine::Color::White());
    Wait(0.4);
    EXPECT_EQ(b.GetColor().a, 1);  // held white for half a second
    // Black serves as a marker: a restart would paint the image white again.
    a.SetColor(engine::Color::Black());
    effect.ShowAnimation();  // ignored while running
    EXPECT_EQ(a.GetColor(), engine::Color::Black());
    Wait(1.0);
    EXPECT_TRUE(effect.isShowingAnimation);  // 1 s after the fades started
    Wait(0.15);
    EXPECT_FALSE(effect.isShowingAnimation);
    EXPECT_EQ(a.GetColor().a, 0);
    EXPECT_EQ(b.GetColor().a, 0);
}

TEST_F(UiHelpersTest, ListSpawnsRowsUnderItsContainerAndClearsThem) {
    auto& list = canvas.CreateChild("List").AddComponent<ScrollViewSpawner>();
    EXPECT_EQ(list.SpawnElement(), nullptr);  // no container yet
    list.Container = &canvas.CreateChild("Content");
    list.rowTemplate = {"Row", [](engine::Node& row) { row.SetName("Row"); }};
    engine::Node* first = list.SpawnElement();
    list.SpawnElement();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), list.Container.Get());
    EXPECT_EQ(list.Container->ChildCount(), 2u);
    // Rows are removed when the frame ends, so the count is read one frame later.
    list.ClearContainer();
    Frames(1);
    EXPECT_EQ(list.Container->ChildCount(), 0u);
}

}  // namespace
