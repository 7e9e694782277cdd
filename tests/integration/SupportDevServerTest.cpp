// The support form against the dev server, opened as the settings screen opens it: 9 characters give
// the toast and store nothing, 10 with a blank are stored with the one-blank title, a Devanagari text
// arrives intact, and back leads to Settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

TEST(SupportDevServer, ShortTextsStayOnThePhoneLongerOnesAreStoredAsTyped) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500431");
    ASSERT_TRUE(phone.Seeded());
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    const DevServerHooks hooks(server);
    auto stored = [&] { return hooks.Get("support?userId=" + phone.UserId())["support"]; };

    ASSERT_TRUE(phone.Run("wait 0.6\n"));
    MainMenuController::instance->ShowScreen(MainMenuScreens::Support);
    ASSERT_TRUE(phone.Run("until Submit 3\nwait 0.6\n"
                          "type Card/Message 123456789\npress submit\nwait 0.3\n"
                          "expect-text \"written text should be at lease 10 characters long\"\nwait 0.6\n"))
        << phone.Output();
    EXPECT_TRUE(stored().empty());

    // One blank more makes ten, sent as typed.
    ASSERT_TRUE(phone.Run("type Card/Message \" \"\npress submit\n"
                          "until \"Thank you for submiting your feedback.\" 10\n"
                          "expect Card/Message text=\"123456789 \"\npress ok\nwait 0.6\n"))
        << phone.Output();
    // A fresh form for the Devanagari text.
    MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(phone.Run("wait 0.6\n"));
    MainMenuController::instance->ShowScreen(MainMenuScreens::Support);
    const std::string hindi = "खेल में दिक्कत है";
    ASSERT_TRUE(phone.Run("until Submit 3\nwait 0.6\ntype Card/Message \"" + hindi + "\"\npress submit\n"
                          "until \"Thank you for submiting your feedback.\" 10\npress ok\nwait 0.6\n"
                          "screenshot support.png\n"))
        << phone.Output();
    const nlohmann::json messages = stored();
    ASSERT_EQ(messages.size(), 2u) << messages.dump();
    EXPECT_EQ(messages[0]["title"], " ");
    EXPECT_EQ(messages[0]["message"], "123456789 ");
    EXPECT_EQ(messages[1]["title"], " ");
    EXPECT_EQ(messages[1]["message"], hindi);

    ASSERT_TRUE(phone.Run("press back\nwait 0.3\nexpect Layer1/Settings active\n")) << phone.Output();
}

}  // namespace
