/*
 * Checks which renderer and audio device an application holds after a headless install, and that
 * the screenshot variant puts off drawing until a picture is requested.
 */
#include <gtest/gtest.h>

#include "FrontEndTestSupport.h"
#include "app/FrontEnd.h"
#include "engine/render/SdlRenderer.h"

namespace {

TEST(FrontEnd, HeadlessWithoutScreenshotsDrawsNothing) {
    auto app = frontend_test::MakeApp();
    ASSERT_TRUE(InstallFrontEnd(*app, true, false));
    EXPECT_TRUE(dynamic_cast<engine::NullRenderer*>(&app->GetRenderer()));
    EXPECT_TRUE(dynamic_cast<engine::NullAudioDevice*>(&app->Audio()));
}

TEST(FrontEnd, HeadlessWithScreenshotsDrawsOnlyWhenOneIsTaken) {
    auto app = frontend_test::MakeApp(frontend_test::SampleAssets());
    ASSERT_TRUE(InstallFrontEnd(*app, true, true));
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&app->GetRenderer());
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->Window());
    sample::Build(*app);
    app->RunFrames(30);
    // The painter pointer serves as evidence here: still null after 30 frames, it is set once
    // SaveScreenshot has had to draw.
    EXPECT_FALSE(renderer->Painter()) << "frames without a screenshot are not drawn";
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot("frontend-headless.png", error)) << error;
    EXPECT_TRUE(renderer->Painter());
}

}  // namespace
