// The voice chat against the dev server, as a room creator meets it: the channel is the private room's
// code once the match client has the room's details, and chat turned off before a pause stays off after
// the resume, while chat left on rejoins the room's channel.
#include <gtest/gtest.h>

#include <string>

#include "core/native/VoiceChatController.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

VoiceChatController& Voice() { return *VoiceChatController::instance; }

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(VoiceChat, TheChannelIsTheRoomCodeAndNoRejoinAfterChatIsTurnedOff) {
    DevServerProcess server({"--private-wait", "120"});
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlinePhone phone(server, "9876500081");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.WaitForHome()) << phone.Output();
    EXPECT_EQ(Voice().ChannelName, "");
    ASSERT_TRUE(phone.Run("wait 0.6\npress play_with_friends2\nuntil \"Players : \" 10\ntap Room_pc2-10\n"))
        << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return !Voice().ChannelName.empty(); }, 15)) << phone.Output();
    ASSERT_TRUE(PlayWithFriendsModeManager::instance);
    const std::string code = PlayWithFriendsModeManager::instance->roomCode;
    EXPECT_EQ(Voice().ChannelName, code);
    // The server's "getPrivateRoomDetails" reply to the room's creation gave the code.
    EXPECT_NE(phone.Output().find("on room data dfound  = "), std::string::npos) << phone.Output();

    auto& channel = phone.App().Outside().voice;
    Voice().ToggleChat();
    EXPECT_EQ(channel.Channel(), code);
    EXPECT_NE(phone.Output().find("tap joinChannel with channel name " + code), std::string::npos);

    Voice().ToggleChat();  // off
    EXPECT_EQ(channel.Channel(), "");
    ASSERT_TRUE(phone.Run("app pause\napp resume\nframes 3\n")) << phone.Output();
    EXPECT_FALSE(Voice().isChatEnabled);
    EXPECT_EQ(channel.Channel(), "");
    EXPECT_EQ(Count(phone.Output(), "tap joinChannel with channel name"), 1u);
    EXPECT_NE(phone.Output().find("E Pause True"), std::string::npos);
    EXPECT_NE(phone.Output().find("E Pause False"), std::string::npos);

    // Left on, chat leaves with the pause and comes back to the same channel.
    Voice().ToggleChat();
    ASSERT_TRUE(phone.Run("app pause\n")) << phone.Output();
    EXPECT_EQ(channel.Channel(), "");
    ASSERT_TRUE(phone.Run("app resume\n")) << phone.Output();
    EXPECT_TRUE(Voice().isChatEnabled);
    EXPECT_EQ(channel.Channel(), code);
}

}  // namespace
