// The daily spin wheel against the dev server, as a player taps through it from the home screen: a
// spin a day after the last one, its prize claimed once with the token and credited, the home counting
// down to the next; a failed and a refused claim; and with a one-minute interval, the home opening the
// wheel again once the minute has passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/spin/FortuneWheelScript.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// Pictures for a person to look at, in spin-screens/ beside the tests.
void Shoot(OnlinePhone& phone, const std::string& name) {
    std::filesystem::create_directories("spin-screens");
    std::string error;
    EXPECT_TRUE(phone.App().GetRenderer().SaveScreenshot("spin-screens/" + name + ".png", error)) << error;
    const auto overflows = phone.App().GetRenderer().TextOverflows();
    EXPECT_TRUE(overflows.empty()) << name << ": a text does not fit at " << overflows.front();
}

// The seeded player, whose last spin lies `secondsAgo` back, on the home screen.
bool ToHome(OnlinePhone& phone, const DevServerHooks& hooks, int secondsAgo) {
    if (!phone.Seeded()) return false;
    phone.App().SetRenderer(engine::SdlRenderer::Offscreen(phone.App().Log()));
    hooks.Post("user", {{"userId", phone.UserId()}, {"lastSpinAgoSeconds", secondsAgo}});
    return phone.WaitForHome();
}

// From the home screen to the prize panel.
bool SpinOnce(OnlinePhone& phone) {
    return phone.Run(
        "until \"Spin is available\" 10\nwait 0.6\npress spin\nuntil \"Spin is available\" 10\n"
        "expect Wheel/Prize11 text=6\nwait 0.5\npress spin\nwait 3\nexpect-no-text \"YOU WON\"\n"
        "until \"Next Spin - \" 10\n");
}

std::string PrizeText() {
    engine::Node* node = FortuneWheelScript::instance->GetNode().Find("Message/popup/pnl/coin/Text");
    return node->GetComponent<engine::Text>()->GetText();
}

engine::Button& OkButton() {
    return *FortuneWheelScript::instance->GetNode().Find("Message/popup/Ok")->GetComponent<engine::Button>();
}

TEST(SpinWheelDevServer, ADaysSpinIsClaimedOnceWithTheTokenAndCredited) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500391");
    const DevServerHooks hooks(server);
    ASSERT_TRUE(ToHome(phone, hooks, 25 * 3600)) << phone.Output();
    Shoot(phone, "home-available");
    ASSERT_TRUE(
        phone.Run("until \"Spin is available\" 10\nwait 0.6\npress spin\nuntil \"Spin is available\" 10\n"))
        << phone.Output();
    Shoot(phone, "wheel");
    ASSERT_TRUE(phone.Run("wait 0.5\npress spin\nuntil \"Next Spin - \" 10\nwait 0.5\n")) << phone.Output();
    Shoot(phone, "prize");
    const std::string prize = PrizeText();
    hooks.ClearRequests();

    // Two taps in one frame: one claim.
    OkButton().Click();
    OkButton().Click();
    ASSERT_TRUE(phone.Run("until \"Next 23:59:5\" 10\nexpect-no-text Loading...\n")) << phone.Output();
    Shoot(phone, "home-countdown");
    const nlohmann::json claims = hooks.Requests("api", "/transferamount");
    ASSERT_EQ(claims.size(), 1u) << claims.dump();
    EXPECT_TRUE(claims[0].value("tokenMatched", false)) << claims.dump();
    EXPECT_EQ(claims[0]["fields"].value("amount", ""), prize);
    EXPECT_EQ(claims[0]["fields"].value("userId", ""), phone.UserId());
    EXPECT_EQ(hooks.Requests("api", "/login").size(), 1u) << "the balance refresh";

    const nlohmann::json user = hooks.Get("users/" + phone.UserId());
    const double credited = std::stod(user["user"].value("mainWallet", "0")) - 100;
    EXPECT_DOUBLE_EQ(credited, std::stod(prize)) << user.dump();

    // The spin button does nothing while the home counts down.
    ASSERT_TRUE(phone.Run("wait 0.6\npress spin\nwait 0.6\nexpect-text \"Next 23:59:\"\n")) << phone.Output();
    EXPECT_EQ(FortuneWheelScript::instance, nullptr);
}

TEST(SpinWheelDevServer, AFailedClaimKeepsOkAndARefusalShowsTheServersMessage) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500392");
    const DevServerHooks hooks(server);
    ASSERT_TRUE(ToHome(phone, hooks, 25 * 3600)) << phone.Output();
    ASSERT_TRUE(SpinOnce(phone)) << phone.Output();

    ASSERT_TRUE(hooks.DropReply("api", "/transferamount", 6));
    ASSERT_TRUE(phone.Run("press ok\nuntil \"Something went wrong\" 15\n")) << phone.Output();
    Shoot(phone, "claim-failed");
    ASSERT_TRUE(phone.Run("wait 0.6\ntap SingleButtonPopUp/Ok\nwait 0.6\nexpect Message/popup/Ok active\n"))
        << phone.Output();

    ASSERT_TRUE(
        hooks.CannedReply("api", "/transferamount", 200,
                          {{"status", false}, {"success", 0}, {"message", "Spin is not available yet"}}));
    ASSERT_TRUE(phone.Run("press ok\nuntil \"Spin is not available yet\" 10\nuntil \"₹ 100\" 10\n"))
        << phone.Output();
    const nlohmann::json user = hooks.Get("users/" + phone.UserId());
    EXPECT_EQ(user["user"].value("mainWallet", ""), "100") << user.dump();
}

TEST(SpinWheelDevServer, AOneMinuteIntervalOpensTheWheelAgainAMinuteLater) {
    DevServerProcess server({"--spin-minutes", "1"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500393");
    const DevServerHooks hooks(server);
    ASSERT_TRUE(ToHome(phone, hooks, 50)) << phone.Output();
    ASSERT_TRUE(phone.Run("until \"Next 0:00:\" 10\nwait 0.6\npress spin\nwait 0.6\n")) << phone.Output();
    EXPECT_EQ(FortuneWheelScript::instance, nullptr);
    ASSERT_TRUE(
        phone.Run("until \"Spin is available\" 20\nwait 0.6\npress spin\nuntil \"Spin is available\" 10\n"
                  "wait 0.5\npress spin\nuntil \"Next Spin - 0:00:5\" 10\npress ok\n"
                  "until \"Next 0:00:5\" 10\n"))
        << phone.Output();
    EXPECT_EQ(hooks.Requests("api", "/transferamount").size(), 1u);
}

}  // namespace
