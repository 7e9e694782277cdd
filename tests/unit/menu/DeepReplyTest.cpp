/*
 * Feeds extremely nested JSON to the login, room, start-up, progress, social and stored-record
 * readers and checks that each gives its failed or empty answer. The texts are otherwise well
 * formed, and most carry the flags of a successful reply, so the depth is what has to make them
 * fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/net/replies/LoginReply.h"
#include "core/net/replies/StartupReplies.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/RecordFieldReader.h"
#include "core/util/LogRedactor.h"
#include "engine/log/Logger.h"
#include "menu/home/SocialLinkReply.h"
#include "menu/login/PlayerProgressReply.h"
#include "menu/selection/RoomDetailsReply.h"

// Replies and stored records nested far deeper than any real one (each about 100 KB): every reader
// answers "unreadable" and no value reaches a recursive text form.
namespace {

// The brackets balance, so the value is valid JSON and a reader cannot reject it for a syntax
// error.
const std::string kDeep = std::string(50'000, '[') + std::string(50'000, ']');

TEST(DeepReplies, LoginRefusalAndIdNestedTooDeepReadAsAnUnreadableReply) {
    for (const std::string& text :
         {R"({"status":false,"message":)" + kDeep + "}", R"({"status":false,"response":)" + kDeep + "}",
          R"({"status":true,"result":{"userId":)" + kDeep + "}}"}) {
        const LoginReply reply(text);
        EXPECT_FALSE(reply.Readable());
        // The third text has "status":true, so this shows that one field nested too deep spoils
        // the whole reply, not just that field.
        EXPECT_FALSE(reply.Accepted());
        EXPECT_EQ(reply.RefusalText(), "");
        EXPECT_EQ(reply.Message(), "");
        EXPECT_EQ(reply.UserId(), "");
        PlayerPersonalDetails player;
        reply.CopyRefreshFields(player);
        // Copying from an unreadable reply is allowed and leaves the wallet at "000", the same
        // text an absent wallet gets.
        EXPECT_EQ(player.mainWallet, "000");
    }
}

TEST(DeepReplies, RoomStartUpProgressAndSocialRepliesNestedTooDeepAreNotRead) {
    engine::Logger log;
    engine::Logger::Capture logged(log);
    const RoomDetailsReply rooms(R"({"status":true,"result":[)" + kDeep + "]}", log);
    EXPECT_FALSE(rooms.StatusTrue());
    EXPECT_TRUE(rooms.Rows().empty());
    // Both "status" and "success" are set to passing values, so neither kind of flag check can be
    // the reason for the refusals below.
    const std::string deepResult = R"({"status":true,"success":1,"result":[)" + kDeep + "]}";
    EXPECT_FALSE(StartupReplies::IsUnderMaintenance(deepResult));
    EXPECT_FALSE(StartupReplies::SpinWheelSeconds(deepResult));
    EXPECT_FALSE(StartupReplies::SuccessIsOne(deepResult));
    EXPECT_FALSE(PlayerProgressReply::Read(deepResult));
    EXPECT_FALSE(SocialLinkReply::Read(R"({"status":true,"result":{"facebook_url":)" + kDeep + "}}"));
}

TEST(DeepReplies, AStoredRecordNestedTooDeepFailsItsReadAndItsLogLineStaysSafe) {
    const std::string stored = R"({"userId":)" + kDeep + R"(,"password":"s3cret"})";
    RecordFieldReader reader(stored);
    std::string userId;
    reader.Text("userId", userId);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(userId, "");
    EXPECT_FALSE(PlayerPersonalDetails::Read(stored, PlayerPersonalDetails{}).Ok());
    // The redactor has to hide the password value even in a record that the readers cannot parse.
    EXPECT_EQ(LogRedactor::Redact(stored).find("s3cret"), std::string::npos);
}

}  // namespace
