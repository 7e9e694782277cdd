// The menu's login refresh against the dev server when the "/login" connection closes without a
// reply: the request went out with the access token, and the app takes the missing reply as a server
// failure, leaving the stored player as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

TEST(LoginRefreshDevServer, DroppedLoginReplyIsShownAsAServerFailure) {
    DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9811100001");
    ASSERT_TRUE(phone.Seeded()) << server.Log();
    const DevServerHooks hooks(server);
    // When a kept-alive connection closes before any reply, curl sends the request again, up to five
    // times; those are dropped too.
    constexpr int kCurlSends = 6;
    ASSERT_TRUE(hooks.DropReply("api", "/login", kCurlSends));

    EXPECT_TRUE(phone.Run("realtime on\nuntil \"Something went wrong on server\" 15\n")) << phone.Output();
    EXPECT_TRUE(phone.Run("expect-text Stored Name\nexpect-no-text ₹ 100\n")) << phone.Output();

    const nlohmann::json logins = hooks.Requests("api", "/login");
    ASSERT_GE(logins.size(), 1u);
    ASSERT_LE(logins.size(), static_cast<size_t>(kCurlSends)) << logins.dump();
    for (const nlohmann::json& login : logins) {
        EXPECT_EQ(login["tokenMatched"], true);
        EXPECT_EQ(login["fields"]["email"], "9811100001");
        EXPECT_EQ(login["fields"]["password"], "****") << "the recorder masks the password";
    }
    EXPECT_EQ(hooks.Requests("api", "/getplayerProgress").size(), 1u) << "the refresh's other request got through";
}

}  // namespace
