#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/share/Invitations.h"
#include "engine/log/Logger.h"

namespace {

using coretest::GameTest;

// Each invitation carries its own install link and code; a second share while the sheet is open is dropped.
TEST_F(GameTest, InvitationsCarryTheirLinkAndCodeAndOneSheetAtATime) {
    overrides = {{"roomCodeShareLink", "https://example.test/room"},
                 {"referralShareLink", "https://example.test/ref"}};
    auto app = NewApp();
    engine::Logger::Capture capture(app->Log());

    Invitations::ShareRoomCode(*app, "R7781204");
    EXPECT_TRUE(
        capture.Contains("share [Share room code] Invite Friends: Get the Quorvisel application to play with "
                         "your friends and family! Please install from https://example.test/room My Room "
                         "Code is R7781204"));
    Invitations::ShareReferalCode(*app, "ASHA42");
    EXPECT_TRUE(capture.Contains("share: a share sheet is open; ignored"));

    app->RunFrames(static_cast<int>(engine::ShareSheet::kSeconds * 30) + 2);
    Invitations::ShareReferalCode(*app, "ASHA42");
    EXPECT_TRUE(capture.Contains("Enter in Share"));
    EXPECT_TRUE(
        capture.Contains("share [Refer and Earn] Invite Friends: Get the Ludo Vendrix application to play "
                         "with your friends and family! Please install from https://example.test/ref\nUse "
                         "my referal code: ASHA42."));
}

}  // namespace
