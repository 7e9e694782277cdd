// The in-match "/login" reply: "success" must read 1, the balance is availableBalance.
#include <gtest/gtest.h>

#include "match/sync/InMatchLoginReply.h"

TEST(InMatchLoginReply, SuccessMustReadOne) {
    EXPECT_TRUE(InMatchLoginReply(R"({"success":1})").Accepted());
    EXPECT_TRUE(InMatchLoginReply(R"({"success":"1"})").Accepted());
    // A JSON true, a key of another name, an empty body, a web page and an array all count as
    // refusals, just like a plain 0.
    for (const char* refused : {R"({"success":0})", R"({"success":true})", R"({"status":true})",
                                R"({"success":"yes"})", "", "<html>", "[1]"})
        EXPECT_FALSE(InMatchLoginReply(refused).Accepted()) << refused;
}

TEST(InMatchLoginReply, CopiesWalletsBalanceAndPresentFieldsOnly) {
    PlayerPersonalDetails player;
    player.userId = "U1";
    player.userName = "Asha";
    // Seeded to tell clearing from keeping: winWallet is missing from the reply and turns into
    // "000", while userName comes empty and keeps its old value.
    player.winWallet = "55";
    InMatchLoginReply(R"({"success":1,"result":{"userId":"U1","mainWallet":"120.50","name":"",
        "kycStatus":"Verified","availableBalance":"99","emailId":"a@b.in"}})")
        .CopyInto(player);
    EXPECT_EQ(player.mainWallet, "120.50");
    EXPECT_EQ(player.winWallet, "000");  // absent
    EXPECT_EQ(player.userName, "Asha");  // empty in the reply
    EXPECT_EQ(player.emailId, "a@b.in");
    EXPECT_TRUE(player.isKycApproved);
    EXPECT_EQ(player.coins, "99");

    // With only kycStatus sent, coins drops to "0" and the approval is withdrawn, but userId stays
    // from before.
    InMatchLoginReply(R"({"success":1,"result":{"kycStatus":"Pending"}})").CopyInto(player);
    EXPECT_EQ(player.coins, "0");
    EXPECT_FALSE(player.isKycApproved);
    EXPECT_EQ(player.userId, "U1");
}
