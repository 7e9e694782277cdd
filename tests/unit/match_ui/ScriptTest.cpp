/*
 * Plays a script through the headless driver with the own seat in place, and prints the driver's
 * output if it fails.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "MatchUiFixture.h"
#include "engine/app/HeadlessDriver.h"

using matchuitest::MatchUiTest;

namespace {

TEST_F(MatchUiTest, HudChatScenario) {
    AddSeat("me", {-180, -470});
    std::ostringstream out;
    engine::HeadlessDriver driver(app, out);
    EXPECT_EQ(driver.RunFile(LUDO_SOURCE_DIR "/tests/unit/match_ui/scripts/hud_chat.ludo"), 0) << out.str();
}

}  // namespace
