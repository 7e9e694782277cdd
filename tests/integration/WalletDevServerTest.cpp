// The wallet hub and panel against the dev server, tapped through as a player would: the deposit and
// withdrawal checks, the withdrawal body as the payment host received it, coupons, the coin packages'
// payment pages, the panel's refreshes on the way back, and a withdrawal sent once however the reply
// is late or lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"
#include "wallet/WalletManager.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// Both the request counter and the late-reply hook use this path on the "payment2" host, so the
// tests hold back the very request they count.
constexpr const char* kBankWithdraw = "/PhpApis/index.php/Withdraw/addWithdrawAmount";

// Each test gets its own server and phone, so balances, recorded requests and order ids never
// carry over. SetUp brings the phone to the home screen before any script runs; the scripts then
// tap through the client, while the hooks prepare and inspect the server's side.
class WalletDevServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << server.Log();
        // The phone is built here and not in the constructor because ExtraSettings is virtual: a
        // call during the base class's construction would not reach a derived fixture's override.
        phone = std::make_unique<OnlinePhone>(server, "9811130001", ExtraSettings());
        ASSERT_TRUE(phone->Seeded()) << server.Log();
        ASSERT_TRUE(phone->WaitForHome()) << phone->Output();
        // The scripts count on these winnings: "Withdrawable Amount : 300" is the text they wait
        // for, and one withdrawal of 100 must leave 200.
        hooks.Post("balance", {{"userId", phone->UserId()}, {"winWallet", "300"}});
        hooks.Post("kyc", {{"userId", phone->UserId()}, {"state", "Verified"}});
    }

    // Opens the withdraw page from the home screen and waits for the panel's refresh.
    void OpenWithdrawPage() {
        // The script waits for the amount 300 exactly, so a test that changes the winnings needs
        // its own opening steps, as the 99.9 and 200 cases have. The Loading check at the end
        // makes sure that no loading text is left when typing starts.
        ASSERT_TRUE(phone->Run("wait 0.6\npress SideMenu\nwait 0.5\npress payout_withdraw\nuntil \"Withdrawable Amount : 300\" 10\n"
                              "wait 1\nexpect-no-text Loading\n"))
            << phone->Output();
    }
    // Counts requests received, not payments made: a resubmitted order counts twice though it is
    // paid once. Check it together with Winnings() to tell the two apart.
    size_t Withdrawals() const { return hooks.Requests("payment2", kBankWithdraw).size(); }
    // The server keeps amounts as JSON strings, so compare with "200" and not 200; the conversion
    // throws if the value is not a string.
    std::string Winnings() const { return hooks.Get("users/" + phone->UserId())["user"]["winWallet"]; }
    // The coin refresh shows up at the server as a "/login" request. Compare with a count taken
    // just before the step, since earlier steps may have added their own.
    size_t Logins() const { return hooks.Requests("api", "/login").size(); }
    // Searches the whole output since the phone started, so a line logged by an earlier step
    // matches too.
    bool Logged(const std::string& line) const { return phone->Output().find(line) != std::string::npos; }

    // The text is a bare JSON member without braces, as in the time-out fixture below; an empty
    // string adds no setting.
    virtual std::string ExtraSettings() const { return ""; }

    // The order of these members matters: hooks and phone are built from the server, so it must be
    // declared first. Destruction runs in reverse, which takes the phone down while the server
    // still exists.
    DevServerProcess server;
    DevServerHooks hooks{server};
    std::unique_ptr<OnlinePhone> phone;  // made in SetUp, with the fixture's settings
};

// Each limit is tried one below and then at its value: a deposit of 29 gets the toast and 30 opens
// the payment page; a withdrawal of 99 gets the toast and 100 is sent.
TEST_F(WalletDevServer, DepositChecksThenABankWithdrawalSentAsTypedAndPaid) {
    ASSERT_TRUE(phone->Run("wait 0.6\npress payout_add\nuntil \"Minimum amount to deposit is 30\" 10\n"
                          "expect Wallet/AddMoney active\nwait 1\nexpect-no-text Fetching\ntype AddAmount 29\nwait 0.6\npress submitAddMoney\n"))
        << phone->Output();
    // The page itself shows the same sentence, so the "toast: " prefix is what proves that the
    // submit was refused.
    EXPECT_TRUE(Logged("toast: Minimum amount to deposit is 30"));
    // Typing adds to the field; the page empties it each time it opens.
    ASSERT_TRUE(phone->Run("expect Wallet/AddMoney active\nwait 0.6\ntap Wallet/TopBar/Back\nwait 0.6\n"
                           "press addMoney\nwait 1\nexpect Wallet/AddMoney/AddAmount text=Enter amount\ntype AddAmount 30\nwait 0.6\n"
                           "press submitAddMoney\n"
                          "expect Wallet/WebView active\n"))
        << phone->Output();

    // The next opening follows the hub's choice, not the home screen's.
    ASSERT_TRUE(phone->Run("wait 0.6\ntap Wallet/TopBar/Back\nwait 0.6\nexpect Wallet inactive\n"
                          "press withdrawMoney\nuntil \"Withdrawable Amount : 300\" 10\nwait 1\n"
                          "expect Wallet/WithdrawMoney active\n"
                          "type WithdrawAmount 99\nwait 0.6\npress submitWithdrawMoney\n"))
        << phone->Output();
    EXPECT_TRUE(Logged("toast: Minimum amount to withdraw is 100"));
    // Paytm without a number sends nothing; a number typed for Paytm stays behind when the player
    // switches back to the bank.
    ASSERT_TRUE(phone->Run("wait 0.6\ntap Wallet/TopBar/Back\nwait 0.6\npress withdrawMoney\n"
                           "until \"Withdrawable Amount : 300\" 10\nwait 1\ntap Paytm/Box\ntype WithdrawAmount 100\n"
                           "wait 0.6\npress submitWithdrawMoney\n"))
        << phone->Output();
    EXPECT_TRUE(Logged("toast: Please enter valid mobile number"));
    EXPECT_EQ(Withdrawals(), 0u);
    // The amount is not typed again: the 100 entered under Paytm is still in the field and goes
    // out with the bank request.
    ASSERT_TRUE(phone->Run("type Mobile 5555\ntap Bank/Box\nwait 0.6\npress submitWithdrawMoney\n"
                           "until \"Withdraw request is sent\" 10\n"))
        << phone->Output();

    const nlohmann::json sent = hooks.Requests("payment2", kBankWithdraw);
    // Must stop the test when it fails, because sent[0] is read below. A single request also shows
    // that neither the 99 nor the Paytm attempt reached the server.
    ASSERT_EQ(sent.size(), 1u) << sent.dump();
    // The recorder's fields come back sorted; the order shows in the body the client logged.
    EXPECT_TRUE(std::regex_search(phone->Output(), std::regex(R"(requestCode = WithdrawBank  data = \{"userId":"\d+",)"
                                                              R"("withdrawAmount":"100","paymentType":"bank",)"
                                                              R"("userMobileNo":"9811130001","orderId":"B\w{13}"\})")));
    EXPECT_EQ(sent[0]["fields"]["userId"], phone->UserId());
    EXPECT_EQ(sent[0]["fields"]["withdrawAmount"], "100");
    EXPECT_EQ(sent[0]["fields"]["paymentType"], "bank");
    // The logged-in player's number, not the 5555 typed for Paytm.
    EXPECT_EQ(sent[0]["fields"]["userMobileNo"], "9811130001");
    // "B" and 13 more characters, the same shape as in the pattern above: 1 + 13 = 14.
    EXPECT_EQ(sent[0]["fields"]["orderId"].get<std::string>().size(), 14u);
    EXPECT_EQ(sent[0]["tokenMatched"], true);
    EXPECT_EQ(Winnings(), "200");

    EXPECT_EQ(Withdrawals(), 1u);
}

TEST_F(WalletDevServer, FractionalWinningsShowTheWholePartAndTheBackWaysRefreshAsTheyShould) {
    // Replaces the 300 from SetUp. The page shows 99, which is below the minimum of 100, so the
    // insufficient balance text must appear.
    hooks.Post("balance", {{"userId", phone->UserId()}, {"winWallet", "99.9"}});
    ASSERT_TRUE(phone->Run("wait 0.6\npress SideMenu\nwait 0.5\npress payout_withdraw\nuntil \"Withdrawable Amount : 99\" 10\n"
                          "until \"you dont have sufficient balance to withdraw\" 5\nwait 1\nexpect-no-text Loading\n"))
        << phone->Output();
    // Taken after the page has loaded, so that logins made while opening it are not counted as the
    // refresh on the way back.
    size_t before = Logins();
    ASSERT_TRUE(phone->Run("wait 0.6\ntap Wallet/TopBar/Back\nwait 1\nexpect Wallet inactive\n")) << phone->Output();
    EXPECT_EQ(Logins(), before + 1) << "back from the withdraw page refreshes the coins";

    ASSERT_TRUE(phone->Run("wait 0.6\npress addMoney\nuntil \"Minimum amount to deposit is 30\" 5\n"
                          "wait 1\nexpect-no-text Loading\nwait 0.6\n"))
        << phone->Output();
    before = Logins();
    ASSERT_TRUE(phone->Run("tap Wallet/TopBar/Back\nwait 1\nexpect Wallet inactive\n")) << phone->Output();
    EXPECT_EQ(Logins(), before) << "back from the deposit page sends nothing";

    // The back key closes the panel first, then leaves the hub.
    ASSERT_TRUE(phone->Run("wait 0.6\npress withdrawMoney\nexpect Wallet active\nwait 1\nexpect-no-text Loading\n"
                          "wait 0.6\nkey back\nwait 0.6\nexpect Wallet inactive\nexpect Layer1/PayoutManagement active\n"))
        << phone->Output();
}

TEST_F(WalletDevServer, ACouponCreditsOnceAndTheShownWalletFollows) {
    ASSERT_TRUE(phone->Run("wait 0.6\npress payout_add\nuntil \"Minimum amount to deposit is 30\" 10\n"
                          "wait 1\nexpect-no-text Loading\ntype code WELCOME50\nwait 0.6\npress checkCoupan\n"
                          "until \"You got 50 rupees coupon. Check your main wallet.\" 10\n"
                          "until \"₹ 150\" 10\nexpect Wallet/AddMoney/Balance/mainWallet text=150\n"
                          "press ok\nwait 0.6\npress checkCoupan\nuntil \"Plz Enter Valid Coupon Code\" 10\n"))
        << phone->Output();
    // The second press did reach the server, so the refusal is the server's answer and not a check
    // in the client.
    EXPECT_EQ(hooks.Requests("api", "/getCoupons").size(), 2u);
    // The 50 came on top of 100; a second credit would make it 200.
    EXPECT_EQ(hooks.Get("users/" + phone->UserId())["user"]["mainWallet"], "150");
}

TEST_F(WalletDevServer, CoinTilesOpenPaymentPagesThatDifferOnlyInTheirOrderNumber) {
    ASSERT_TRUE(phone->Run("wait 0.6\npress payout_add\nuntil \"1150\" 10\nwait 1\nexpect-no-text Loading\n"
                          "expect CoinTile4 active\ntap CoinTile1/coin_pnl (1)\nframes 2\ntap CoinTile1/coin_pnl (1)\nframes 2\n"))
        << phone->Output();
    // Group 1 is the page's address up to the order number, group 2 the order number, and group 3
    // the rest: user id, package and amount.
    const std::regex url(R"(url:::(http://[^/]+/index\.php/Register/payupi/)(\d+)(/\d+/\d+/\d+))");
    std::vector<std::smatch> seen;
    // The matches keep iterators into this string, so it needs a name and must outlive `seen`;
    // matching on a temporary would leave them dangling.
    const std::string out = phone->Output();
    for (auto it = std::sregex_iterator(out.begin(), out.end(), url); it != std::sregex_iterator(); ++it)
        seen.push_back(*it);
    ASSERT_EQ(seen.size(), 2u) << out;
    EXPECT_EQ(seen[0][1], seen[1][1]);
    EXPECT_EQ(seen[0][3], seen[1][3]);
    EXPECT_NE(seen[0][2], seen[1][2]);
    EXPECT_EQ(seen[0][3].str(), "/" + phone->UserId() + "/1/100");

    // The player pays on the first page: the package's coins reach the main wallet once.
    const std::string page = "/index.php/Register/payupi/" + seen[0][2].str() + seen[0][3].str() + "/confirm";
    hooks.PostRoute(server.PaymentPort(), page, nlohmann::json::object());
    hooks.PostRoute(server.PaymentPort(), page, nlohmann::json::object());
    // 100 from before plus the package's 100. The page was confirmed twice under one order number,
    // and a second credit would give 300.
    EXPECT_EQ(hooks.Get("users/" + phone->UserId())["user"]["mainWallet"], "200");
}

TEST_F(WalletDevServer, ASecondSubmitWhileTheServerHoldsTheFirstSendsNothing) {
    OpenWithdrawPage();
    // Set before the submit, so that the first request is still unanswered when the handler is
    // called again.
    ASSERT_TRUE(hooks.LateReply("payment2", kBankWithdraw, 3));
    ASSERT_TRUE(phone->Run("type WithdrawAmount 100\nwait 0.6\npress submitWithdrawMoney\nwait 0.6\n"
                           "expect-text Loading\n"))
        << phone->Output();
    // The loading screen stops a finger, not the handler: reach it again, past the button lock.
    ASSERT_NE(WalletManager::instance, nullptr);
    WalletManager::instance->OnClickOnButton("submitWithdrawMoney");
    ASSERT_TRUE(phone->Run("wait 0.6\n")) << phone->Output();
    // A third attempt, a further 0.6 s on, while the first request is still held.
    WalletManager::instance->OnClickOnButton("submitWithdrawMoney");
    ASSERT_TRUE(phone->Run("until \"Withdraw request is sent\" 10\n")) << phone->Output();
    // Counted only after the success text, when the first request has been answered, so one sent
    // by either extra call would show here.
    EXPECT_EQ(Withdrawals(), 1u);
    EXPECT_EQ(Winnings(), "200");
}

// The client gives up after 2 s; the server answers the first withdrawal after 3 s and pays it.
class WalletDevServerTimeOut : public WalletDevServer {
protected:
    // Has to stay below the 3 s passed to LateReply, or the client would get its answer and the
    // time-out would not occur.
    std::string ExtraSettings() const override { return R"("httpTimeoutSeconds":2)"; }
};

// The client cannot know whether the unanswered request was paid. Keeping the order id for the
// next submit lets the server recognise the repeat, so the player is not charged twice.
TEST_F(WalletDevServerTimeOut, ATimedOutWithdrawalResubmittedKeepsItsOrderIdAndIsPaidOnce) {
    OpenWithdrawPage();
    ASSERT_TRUE(hooks.LateReply("payment2", kBankWithdraw, 3));
    ASSERT_TRUE(phone->Run("type WithdrawAmount 100\nwait 0.6\npress submitWithdrawMoney\n"
                           "until \"Server response not found\" 10\npress ok\nwait 2\n"
                           "expect Layer1/MainMenu active\n"))
        << phone->Output();
    // Waits for the payment before resubmitting, so the second request repeats an order already
    // paid. The reopened page then shows 300 - 100 = 200.
    ASSERT_TRUE(phone->RunUntil([this] { return Winnings() == "200"; }, 15)) << "the unanswered request is paid";
    ASSERT_TRUE(phone->Run("wait 0.6\npress SideMenu\nwait 0.5\npress payout_withdraw\nuntil \"Withdrawable Amount : 200\" 10\n"
                          "wait 1\nexpect-no-text Loading\ntype WithdrawAmount 100\nwait 0.6\npress submitWithdrawMoney\n"
                          "until \"Withdraw request is sent\" 10\n"))
        << phone->Output();
    const nlohmann::json sent = hooks.Requests("payment2", kBankWithdraw);
    // Both attempts must have arrived; otherwise the equal order ids and the single payment would
    // prove nothing.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) EXPECT_EQ(request["fields"]["orderId"], sent[0]["fields"]["orderId"]);
    // Two payments would have left 100.
    EXPECT_EQ(Winnings(), "200") << "paid once";
}

}  // namespace
