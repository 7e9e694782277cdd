/*
 * Pins down how login and start-up replies are read: which ones are accepted, which player fields
 * each copy method overwrites, keeps or resets, and how wallet totals, spin dates, start-up flags
 * and saved progress are parsed. The tests work on literal texts, with no server or running game.
 * Players often start with values already filled in, so that a field left alone can be told from
 * one reset to its default.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/net/replies/LoginReply.h"
#include "core/net/replies/StartupReplies.h"
#include "menu/login/LastSpinDate.h"
#include "menu/login/PlayerProgressReply.h"

namespace {

TEST(LoginReply, RefusalReasonComesFromResponseWheneverTheTextHoldsTheWord) {
    const struct {
        const char* reply;
        const char* reason;
    } cases[] = {
        {R"({"status":false,"message":"from message","response":"from response"})", "from response"},
        {R"({"status":false,"message":"no such key here"})", "no such key here"},
        // the word anywhere in the text picks "response", even when that key is missing
        {R"({"status":false,"message":"bad response"})", ""},
        {R"({"status":false})", ""},
        {R"({"status":false,"message":null})", ""},
    };
    for (const auto& c : cases) {
        const LoginReply reply(c.reply);
        EXPECT_FALSE(reply.Accepted()) << c.reply;
        // A missing or null reason gives an empty text, not the word "null" or an error.
        EXPECT_EQ(reply.RefusalText(), c.reason) << c.reply;
    }
}

TEST(LoginReply, TheWalletPanelCopiesNoPictureAndTakesTheAvailableBalanceAsCoins) {
    PlayerPersonalDetails player;
    player.imageUrl = "http://old/picture.png";
    player.totalWin = 9;
    player.mobileNo = "9000000001";
    LoginReply(R"({"status":true,"result":{"kycStatus":"Verified","mainWallet":"120","winWallet":"99.9",)"
               R"("availableBalance":"219.9","mobile":"","totalWin":3,"userProfile":"x.png"}})")
        .CopyWalletPanelFields(player);
    EXPECT_TRUE(player.isKycApproved);
    EXPECT_EQ(player.mainWallet, "120");
    EXPECT_EQ(player.winWallet, "99.9");
    EXPECT_EQ(player.coins, "219.9");
    EXPECT_EQ(player.mobileNo, "9000000001") << "an empty number is not copied";
    EXPECT_EQ(player.imageUrl, "http://old/picture.png");
    // The reply does carry "totalWin":3 and a "userProfile", but this copy ignores both, so the
    // earlier 9 and the old picture stay.
    EXPECT_EQ(player.totalWin, 9);

    // The two defaults differ: an empty available balance turns coins into "0", while the absent
    // win wallet becomes "000". The mobile number and the KYC flag, by contrast, are kept when
    // they have nothing to read.
    LoginReply(R"({"status":true,"result":{"availableBalance":""}})").CopyWalletPanelFields(player);
    EXPECT_EQ(player.coins, "0");
    EXPECT_EQ(player.winWallet, "000");
    EXPECT_TRUE(player.isKycApproved) << "no KYC state: kept";
}

TEST(LoginReply, OnlyTheLiteralTrueAccepts) {
    // The text "true", the number 1 and a reply whose root is an array are all refused, and text
    // that is not JSON is refused without an exception.
    for (const char* text : {R"({"status":"true"})", R"({"status":1})", R"([true])", "not json", ""})
        EXPECT_FALSE(LoginReply(text).Accepted()) << text;
    EXPECT_TRUE(LoginReply(R"({"status":true})").Accepted());
    EXPECT_FALSE(LoginReply("<html>502</html>").Readable());
}

TEST(LoginReply, AReplyWithOnlyIdAndWalletsFillsDefaults) {
    PlayerPersonalDetails player;
    player.userName = "Asha";
    player.imageUrl = "http://old/picture.png";
    player.totalWin = 9;
    // The id and the main wallet are JSON numbers here and the win wallet is text; both forms end
    // up as text, so 77 reads as "77".
    const LoginReply reply(R"({"status":true,"result":{"userId":77,"mainWallet":100,"winWallet":"50.5"}})");
    reply.CopyRefreshFields(player);
    EXPECT_EQ(reply.UserId(), "77");
    EXPECT_EQ(player.userName, "Asha");  // absent: kept
    EXPECT_EQ(player.mainWallet, "100");
    EXPECT_EQ(player.winWallet, "50.5");
    // Unlike the name, an absent picture or count is not kept: the old address becomes "000" and
    // the 9 wins become 0.
    EXPECT_EQ(player.imageUrl, "000");
    EXPECT_EQ(player.totalWin, 0);
    EXPECT_EQ(player.totalLoss, 0);
    // The total is written without padding zeros: "100" and "50.5" give "150.5".
    EXPECT_EQ(LoginReply::WalletTotal(player.mainWallet, player.winWallet), "150.5");
    EXPECT_FALSE(reply.ReferredAmount());
    EXPECT_FALSE(reply.LastSpinDate());
}

TEST(LoginReply, PresentMeansExistingNotNullAndNotEmpty) {
    PlayerPersonalDetails player;
    player.userName = "Kept";
    player.emailId = "kept@example.com";
    // Starts as approved, so the empty KYC text has to clear it. In CopyWalletPanelFields a reply
    // with no KYC field at all leaves the flag as it was.
    player.isKycApproved = true;
    const LoginReply reply(R"({"status":true,"result":{"userId":"5","name":"","emailId":null,"mainWallet":"",
        "winWallet":null,"kycStatus":"","totalWin":"12","totalLoss":"x","referredAmt":"25"}})");
    reply.CopyRefreshFields(player);
    EXPECT_EQ(player.userName, "Kept");
    EXPECT_EQ(player.emailId, "kept@example.com");
    EXPECT_EQ(player.mainWallet, "000");
    EXPECT_EQ(player.winWallet, "000");
    EXPECT_FALSE(player.isKycApproved);  // an empty KYC text is read: not "Verified"
    // Counts may arrive as text: "12" is read as 12, while "x" is no number and falls back to 0.
    EXPECT_EQ(player.totalWin, 12);
    EXPECT_EQ(player.totalLoss, 0);
    // The -1 makes a missing amount fail the comparison instead of reading an empty optional.
    EXPECT_FLOAT_EQ(reply.ReferredAmount().value_or(-1), 25);
}

TEST(LoginReply, DeviceMoveCopiesNeitherKycNorPictureNorCounts) {
    PlayerPersonalDetails player;
    player.imageUrl = "http://pic";
    player.totalWin = 3;
    const LoginReply reply(
        R"({"status":true,"message":"Device Id updated successfully","result":{"userId":"5",
        "name":"Ravi","kycStatus":"Verified","userProfile":"http://new","totalWin":10,"mainWallet":"40"}})");
    reply.CopyDeviceMoveFields(player);
    EXPECT_EQ(player.userName, "Ravi");
    EXPECT_EQ(player.mainWallet, "40");
    EXPECT_EQ(player.winWallet, "000");
    // The reply says "Verified", yet the flag stays false because this copy does not touch it.
    EXPECT_FALSE(player.isKycApproved);
    EXPECT_EQ(player.imageUrl, "http://pic");
    EXPECT_EQ(player.totalWin, 3);
}

TEST(LoginReply, AWalletThatIsNoFiniteAmountCountsAsUnreadable) {
    const struct {
        const char* main;
        const char* win;
        const char* total;
    } cases[] = {{"3.4e38", "3.4e38", "0"}, {"340000000000000000000000000000000000000", "0", "0"},
                 {"INF", "25", "25"},       {"NaN", "NaN", "0"},
                 {"1e999", "10.5", "10.5"}, {"150", "0.5", "150.5"}};
    // A wallet that cannot be read counts as 0 and the other one still counts: "INF" with "25"
    // gives "25", and "1e999" with "10.5" gives "10.5". Amounts as huge as 3.4e38 also end in a
    // total of "0".
    for (const auto& c : cases)
        EXPECT_EQ(LoginReply::WalletTotal(c.main, c.win), c.total) << c.main << " + " << c.win;
}

TEST(LastSpinDate, DropsFractionAndZoneAndMapsTheZeroDate) {
    using namespace std::chrono;
    // The expected value is local time. The trailing Z is dropped rather than converted, so
    // 10:20:30 stays 10:20:30 in whatever time zone the test runs.
    const auto expected = local_days(2024y / March / 1) + 10h + 20min + 30s;
    EXPECT_EQ(LastSpinDate::Parse("2024-03-01T10:20:30.000Z"), expected);
    EXPECT_EQ(LastSpinDate::Parse("2024-03-01 10:20:30"), expected);
    EXPECT_EQ(LastSpinDate::Parse("2024-03-01T10:20:30Z"), expected);
    // The all-zero date is not a failure; it yields one fixed moment instead of an empty result.
    EXPECT_EQ(LastSpinDate::Parse("0000-00-00 00:00:00"), LastSpinDate::ToLocal(1557758726));
    // The right shape is not enough: February 30 and hour 25 fail as impossible values, and text
    // after the seconds fails too.
    for (const char* bad :
         {"", "yesterday", "2024-02-30 10:00:00", "2024-03-01 25:00:00", "2024-03-01 10:20:30 extra"})
        EXPECT_FALSE(LastSpinDate::Parse(bad)) << bad;
}

TEST(StartupReplies, ReadOnlyWhatTheyExpect) {
    EXPECT_TRUE(StartupReplies::IsUnderMaintenance(R"({"status":true,"result":[{"maintainance":"Yes"}]})"));
    EXPECT_FALSE(StartupReplies::IsUnderMaintenance(R"({"status":true,"result":[{"maintainance":"No"}]})"));
    // The status has to be the JSON literal true; the text "true" does not count, even with "Yes"
    // in the row.
    EXPECT_FALSE(
        StartupReplies::IsUnderMaintenance(R"({"status":"true","result":[{"maintainance":"Yes"}]})"));
    // The timer is multiplied by 60 and may be text or a number: "15" gives 900 and 2 gives 120.
    EXPECT_EQ(StartupReplies::SpinWheelSeconds(R"({"status":true,"result":[{"spinWheelTimer":"15"}]})"), 900);
    EXPECT_EQ(StartupReplies::SpinWheelSeconds(R"({"status":true,"result":[{"spinWheelTimer":2}]})"), 120);
    EXPECT_FALSE(StartupReplies::SpinWheelSeconds(R"({"status":true,"result":[]})"));
    // 2147483647 times 60 does not fit in a 32-bit int, so no value is returned rather than a
    // wrapped one.
    EXPECT_FALSE(
        StartupReplies::SpinWheelSeconds(R"({"status":true,"result":[{"spinWheelTimer":"2147483647"}]})"));
    EXPECT_TRUE(StartupReplies::SuccessIsOne(R"({"success":1})"));
    EXPECT_TRUE(StartupReplies::SuccessIsOne(R"({"success":"1"})"));
    // The whole value must equal 1; a text that merely starts with 1 is refused.
    EXPECT_FALSE(StartupReplies::SuccessIsOne(R"({"success":"10"})"));
}

TEST(PlayerProgressReply, AppliesOnlyAReadableRecordTextLongerThanTen) {
    // The progress is JSON held as text inside JSON and escaped twice. After the outer reply is
    // parsed its quotes still carry a backslash, which has to go before the inner record can be
    // parsed.
    const char* record =
        R"({"success":"1","result":{"playerProgress":"{\\\"profilePicture\\\":\\\"raja\\\",\\\"socialId\\\":\\\"\\\",)"
        R"(\\\"winMatches\\\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}"}})";
    const auto progress = PlayerProgressReply::Read(record);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->profilePicture, "raja");
    // The reply holds one flat list, and its first number lands at [0][0].
    EXPECT_EQ(progress->winMatches[0][0], 1);
    // Once unescaped, {"a":1} is seven characters long, so it is not taken as a record although
    // success is "1".
    EXPECT_FALSE(PlayerProgressReply::Read(R"({"success":"1","result":{"playerProgress":"{\"a\":1}"}})"));
    EXPECT_FALSE(PlayerProgressReply::Read(R"({"success":"0","result":{"playerProgress":"{}"}})"));
    EXPECT_FALSE(PlayerProgressReply::Read(R"({"success":"1","result":{"playerProgress":null}})"));
}

}  // namespace
