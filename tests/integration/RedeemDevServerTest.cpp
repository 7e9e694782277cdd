// The redeem screen and the UPI or bank-account form against the dev server, tapped through as a
// player would: the Paytm split at 100, the checks before anything is sent, the KYC gate, the
// server's minimum offering Paytm, one withdrawal at a time, the offline message, the bodies and the
// token as the hosts received them, and the way back to MainMenu after a paid withdrawal.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"
#include "wallet/WalletManager.h"
#include "wallet/redeem/RedeemManager.h"
#include "wallet/withdrow_request.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// The two routes end alike but live on different hosts: this one is asked for under "payment2",
// the Paytm one under "payment". A check that nothing was sent has to name the right pair.
constexpr const char* kBankRoute = "/PhpApis/index.php/Withdraw/addWithdrawAmount";
constexpr const char* kPaytmRoute = "/Withdraw/addWithdrawAmount";
// Expects to start on the home screen and ends on a loaded redeem screen. The waits before each
// expect-no-text let a loading message appear and go, so the presses that follow don't land on a
// loading screen.
constexpr const char* kOpenRedeem =
    "wait 0.6\npress wallet\nuntil \"Total Balance\" 10\nwait 1\nexpect-no-text Fetching\npress redeem\n"
    "until \"Redeemable balance\" 10\nwait 1\nexpect-no-text Loading\nwait 0.6\n";

// GoogleTest builds a new fixture for each test, so each has its own server and player. The common
// start is 50 in the main wallet, 250 in winnings and approved KYC; tests that need something else
// override it through hooks.
class RedeemDevServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // all of this having worked.
        ASSERT_TRUE(server.Running()) << server.Log();
        phone = std::make_unique<OnlinePhone>(server, "9811130101");
        ASSERT_TRUE(phone->Seeded()) << server.Log();
        ASSERT_TRUE(phone->WaitForHome()) << phone->Output();
        // Only winWallet goes down when a withdrawal is paid. mainWallet is given a different
        // amount so that a total, 300, can't be mistaken for the winnings.
        hooks.Post("balance", {{"userId", phone->UserId()}, {"mainWallet", "50"}, {"winWallet", "250"}});
        // Files the bank details straight with the payment host, in place of filling in the KYC
        // form. The holder's name shows up on the bank page, and the mobile is the one a bank
        // withdrawal is expected to carry.
        hooks.PostRoute(server.PaymentPort(), "/index.php/Kyc/addKyc",
                        {{"userId", phone->UserId()},
                         {"mobile", "9811130101"},
                         {"accHolderName", "Ravi Kumar"},
                         {"accno", "12345678901"},
                         {"ifsc", "SBIN0001234"},
                         {"bankName", "State Bank"},
                         {"bankCity", "Pune"}});
        // Comes after the details, since it is the approval of what was just filed.
        hooks.Post("kyc", {{"userId", phone->UserId()}, {"state", "Verified"}});
    }

    bool Run(const std::string& script) { return phone->Run(script); }
    // Lists what the given host received on that path, oldest first. Asking the server instead of
    // the phone shows what really went over the network.
    nlohmann::json Sent(const char* host, const char* path) const { return hooks.Requests(host, path); }
    // The server's figure, as text without padding: 49.5 reads "49.5", although amounts are sent
    // as "49.50" would be. A reply in which it isn't a string throws.
    std::string Winnings() const { return hooks.Get("users/" + phone->UserId())["user"]["winWallet"]; }
    bool Logged(const std::string& text) const { return phone->Output().find(text) != std::string::npos; }
    // Types into a field past its content rule, as a paste would.
    static void Paste(engine::InputField* field, const std::string& text) {
        // An ASSERT leaves only this helper, which has to return void for it to compile. The
        // calling test goes on with the failure recorded.
        ASSERT_NE(field, nullptr);
        // Replaces the content, whereas typing in a script adds to it. Tests also use this to swap
        // an old amount for a new one.
        field->SetText(text);
    }

    // Order matters here: hooks is built from server, so server must be declared first. Members
    // are destroyed in reverse, so the phone goes before the server it is connected to.
    DevServerProcess server;
    DevServerHooks hooks{server};
    // Created in SetUp and not with the fixture, because it needs a server already found to be
    // running.
    std::unique_ptr<OnlinePhone> phone;
};

// Appended to scripts whose withdrawal was paid: the app has to return to the main menu by itself.
constexpr const char* kHome = "until \"Roll · Race · Win real cash\" 10\nexpect Layer1/MainMenu active\n";

// Tries both sides of the split: 100 is the last amount for the Paytm route, and 100.5 already
// takes the bank route.
TEST_F(RedeemDevServer, PaytmUpToOneHundredGoesToPaytmAboveItByTheBankRouteAndEachEndsOnMainMenu) {
    // The field showing "Enter amount" again means that the paid amount was cleared and can't be
    // sent a second time by accident.
    ASSERT_TRUE(
        Run(std::string(kOpenRedeem) +
            "press Paytm\ntype PaytmAmount 100\ntype PaytmMobile 9811130101\nwait 0.6\npress PaytmWithdraw\n"
            "until \"Amount withdrawal successfuly.\" 10\nexpect PaytmAmount text=Enter amount\n" +
            kHome))
        << phone->Output();
    const nlohmann::json paytm = Sent("payment", kPaytmRoute);
    ASSERT_EQ(paytm.size(), 1u) << paytm.dump();
    // Compares the whole set of fields, so an extra or missing one fails as well.
    EXPECT_EQ(paytm[0]["fields"],
              (nlohmann::json{
                  {"userId", phone->UserId()}, {"withdrawAmount", "100"}, {"userMobileNo", "9811130101"}}));
    EXPECT_EQ(paytm[0]["tokenMatched"], true);
    // Taken from the winnings: 250 - 100 = 150.
    EXPECT_EQ(Winnings(), "150");

    // The refresh brought the new balance: 50 + 150.
    ASSERT_TRUE(
        Run("press ok\n" + std::string(kOpenRedeem) +
            "expect WithdrawalScreen/BalanceCard/Balance text=200\npress Paytm\ntype PaytmAmount 100.5\n"
            "type PaytmMobile 9811130101\nwait 0.6\npress PaytmWithdraw\n"
            "until \"Amount withdrawal successfuly.\" 10\n" +
            kHome))
        << phone->Output();
    // Still the one request from before: the second withdrawal did not come this way too.
    EXPECT_EQ(Sent("payment", kPaytmRoute).size(), 1u);
    const nlohmann::json bank = Sent("payment2", kBankRoute);
    ASSERT_EQ(bank.size(), 1u) << bank.dump();
    // Typed as 100.5 and sent with two decimals.
    EXPECT_EQ(bank[0]["fields"]["withdrawAmount"], "100.50");
    // The route is the bank's, but the type still says where the money is to go.
    EXPECT_EQ(bank[0]["fields"]["paymentType"], "paytm");
    EXPECT_EQ(bank[0]["fields"]["userMobileNo"], "9811130101");
    // The order id differs from one withdrawal to the next, so only its length is checked.
    EXPECT_EQ(bank[0]["fields"]["orderId"].get<std::string>().size(), 14u);
    EXPECT_EQ(bank[0]["tokenMatched"], true);
    // 150 - 100.5 = 49.5.
    EXPECT_EQ(Winnings(), "49.5");
}

TEST_F(RedeemDevServer, ABankWithdrawalOpensOnZeroCarriesTheKycMobileAndIsPaidOnce) {
    // The page opens with "0" in the field, and withdrawing that unchanged must be refused on the
    // phone.
    ASSERT_TRUE(
        Run(std::string(kOpenRedeem) +
            "press bankTransfer\nexpect BankAmount text=0\nexpect AccountHolderName text=Ravi Kumar\n"
            "wait 0.6\npress BankWithdraw\nuntil \"Please Enter valid amount to withdraw\" 5\npress ok\n"))
        << phone->Output();
    EXPECT_EQ(Sent("payment2", kBankRoute).size(), 0u);
    // Typing adds to the "0" the page showed.
    ASSERT_TRUE(
        Run("type BankAmount 150\nexpect BankAmount text=0150\nwait 0.6\npress BankWithdraw\n"
            "until \"Amount withdrawal successfuly.\" 10\n" +
            std::string(kHome)))
        << phone->Output();
    const nlohmann::json bank = Sent("payment2", kBankRoute);
    ASSERT_EQ(bank.size(), 1u);
    // The leading zero of "0150" is dropped, so the server gets a plain number.
    EXPECT_EQ(bank[0]["fields"]["withdrawAmount"], "150");
    EXPECT_EQ(bank[0]["fields"]["paymentType"], "bank");
    // No mobile is typed on this page; the number is the one filed with KYC in SetUp.
    EXPECT_EQ(bank[0]["fields"]["userMobileNo"], "9811130101");
    EXPECT_EQ(Winnings(), "100");
    EXPECT_FALSE(Logged("12345678901")) << "the account number never reaches the log";
}

TEST_F(RedeemDevServer, EveryCheckRefusesBeforeAnythingIsSent) {
    // Total 80, of which 30 are winnings. That puts the total below the bank minimum of 100, so no
    // amount can pass the bank page's range check.
    hooks.Post("balance", {{"userId", phone->UserId()}, {"mainWallet", "50"}, {"winWallet", "30"}});
    // Goes in through the side menu, whose page shows the winnings alone, 30, while the redeem
    // screen shows the total, 80. The refusal quotes both limits as they stand, "between 100 to
    // 80".
    ASSERT_TRUE(Run(
        "wait 0.6\npress SideMenu\nwait 0.5\npress payout_withdraw\nuntil \"Withdrawable Amount : 30\" 10\n"
        "wait 1\nexpect-no-text Loading\nwait 0.6\ntap Wallet/TopBar/Back\nwait 0.6\npress redeem\n"
        "until \"Redeemable balance\" 10\nwait 1\nexpect-no-text Loading\n"
        "expect WithdrawalScreen/BalanceCard/Balance text=80\nwait 0.6\npress bankTransfer\n"
        "type BankAmount 90\nwait 0.6\npress BankWithdraw\n"
        "until \"Withdraw amount should be in between 100 to 80\" 5\npress ok\n"))
        << phone->Output();
    ASSERT_NE(RedeemManager::instanse, nullptr);
    // Holds for the rest of the test because the script moves between pages of the same screen and
    // doesn't leave it.
    RedeemManager& redeem = *RedeemManager::instanse;
    // An exponent, a minus sign, a third decimal and a number too long for a 64-bit integer. Each
    // could slip through a loose number parser, so each has to be refused as invalid and not by
    // the range check.
    for (const char* typed : {"1e3", "-5", "100.999", "123456789012345678901234567890"}) {
        Paste(redeem.withdrawAmountField, typed);
        ASSERT_TRUE(Run(
            "wait 0.6\npress BankWithdraw\nuntil \"Please Enter valid amount to withdraw\" 5\npress ok\n"))
            << typed << "\n"
            << phone->Output();
    }
    // 49 is one below the Paytm minimum of 50. Typing adds to the field, so the 0 that follows
    // turns 49 into 490, which is above the total of 80 and brings the other message.
    ASSERT_TRUE(Run(
        "wait 0.6\ntap Wallet/TopBar/Back\nwait 0.6\npress Paytm\ntype PaytmAmount 49\nwait 0.6\n"
        "press PaytmWithdraw\nuntil \"Withdraw amount should be greater than or equals to 50\" 5\npress ok\n"
        "type PaytmAmount 0\nwait 0.6\npress PaytmWithdraw\n"
        "until \"Withdraw amount should be less than or equals to your total amount\" 5\npress ok\n"))
        << phone->Output();
    // Between the minimum of 50 and the total of 80, so the amount passes and the five-digit
    // mobile is what gets refused.
    Paste(redeem.withdrawPaytmField, "60");
    ASSERT_TRUE(
        Run("type PaytmMobile 98111\nwait 0.6\npress PaytmWithdraw\n"
            "until \"Please enter valid mobile number which is linked with Paytm.\" 5\npress ok\n"))
        << phone->Output();
    // Both routes are checked, since a request slipping out on either one would be a withdrawal.
    EXPECT_EQ(Sent("payment2", kBankRoute).size(), 0u);
    EXPECT_EQ(Sent("payment", kPaytmRoute).size(), 0u);
}

TEST_F(RedeemDevServer, WithoutApprovedKycTheBankWaysAskForItAndKycStatusOpensTheKycScreen) {
    // Replaces the approval from SetUp before the redeem screen is opened, so the screen loads the
    // pending state.
    hooks.Post("kyc", {{"userId", phone->UserId()}, {"state", "Pending"}});
    // Answering no must leave the player on the redeem screen.
    ASSERT_TRUE(Run(
        std::string(kOpenRedeem) +
        "press bankTransfer\nuntil \"Your KYC is not completed, please make sure to submit all details.\" 5\n"
        "expect WithdrawalScreen active\npress no\nwait 0.6\n"))
        << phone->Output();
    // The bank page is out of reach without KYC: reach its withdraw event from code.
    ASSERT_NE(RedeemManager::instanse, nullptr);
    // Calls the handler with the button's name, as a press would. The withdraw step has to check
    // KYC on its own and not rely on the page being closed to the player.
    RedeemManager::instanse->OnClickOnButton("BankWithdraw");
    ASSERT_TRUE(Run("until \"Your KYC is not completed\" 5\npress yes\nwait 1\nexpect Layer1/KYC active\n"))
        << phone->Output();
    EXPECT_EQ(Sent("payment2", kBankRoute).size(), 0u);
}

TEST_F(RedeemDevServer, ChangingBankDetailsMarksTheWayBackAndOpensTheKycScreen) {
    ASSERT_NE(MainMenuController::instance, nullptr);
    // Checked beforehand, so that finding it true later can be put down to the press on kyc_bank.
    EXPECT_FALSE(MainMenuController::instance->isComeFromRedeem);
    ASSERT_TRUE(Run(std::string(kOpenRedeem) + "press bankTransfer\nwait 0.6\npress kyc_bank\nwait 1\n"
                                               "expect Layer1/KYC active\nuntil \"Bank Details\" 5\n"
                                               "expect BankDetails active\n"))
        << phone->Output();
    // Looked up afresh, because screens have changed since the first check.
    ASSERT_NE(MainMenuController::instance, nullptr);
    EXPECT_TRUE(MainMenuController::instance->isComeFromRedeem);
    // The KYC screen consumed the page asked for when it opened on it.
    EXPECT_EQ(MainMenuController::instance->defaultKycScreen, KYCScreens::Details);
}

// The server answers with success "2" although status is true, and the app has to act on the code.
// The text shown is the app's own offer, not the "msg" of the reply.
TEST_F(RedeemDevServer, TheServersMinimumOffersThePaytmPage) {
    ASSERT_TRUE(hooks.CannedReply("payment2", kBankRoute, 200,
                                  {{"status", true},
                                   {"success", "2"},
                                   {"msg", "Withdraw amount should be greater than or equal 100"}}));
    // 120 passes the app's own minimum of 100, so the request does go out and meets the prepared
    // reply.
    ASSERT_TRUE(
        Run(std::string(kOpenRedeem) +
            "press bankTransfer\ntype BankAmount 120\nwait 0.6\npress BankWithdraw\n"
            "until \"If you want to withdraw this amount then use Paytm transfer.\" 10\n"
            "expect DualButtonPopUp/Yes/Text text=PayTm\npress yes\nwait 0.6\nexpect PaytmScreen active\n"))
        << phone->Output();
    // The prepared reply stands in for the withdrawal, so the winnings stay as they were.
    EXPECT_EQ(Winnings(), "250");
}

TEST_F(RedeemDevServer, ASecondTapWhileTheServerHoldsTheFirstSendsNothingAndOfflineNothingGoes) {
    // Holds the reply for 3 s. The two extra attempts come after about 0.6 s and 1.2 s, while the
    // first request is still open.
    ASSERT_TRUE(hooks.LateReply("payment2", kBankRoute, 3));
    ASSERT_TRUE(Run(std::string(kOpenRedeem) + "press bankTransfer\ntype BankAmount 100\nwait 0.6\npress "
                                               "BankWithdraw\nwait 0.6\nexpect-text Loading\n"))
        << phone->Output();
    // The loading screen stops a finger, not the handler: reach it again, past the button lock.
    ASSERT_NE(RedeemManager::instanse, nullptr);
    // The first repeat, which must be ignored because a request is under way.
    RedeemManager::instanse->OnClickOnButton("BankWithdraw");
    // Lets the button lock run out, so the next attempt can't be stopped by the lock alone.
    ASSERT_TRUE(Run("wait 0.6\n")) << phone->Output();
    RedeemManager::instanse->OnClickOnButton("BankWithdraw");
    ASSERT_TRUE(Run("until \"Amount withdrawal successfuly.\" 10\n" + std::string(kHome) + "press ok\n"))
        << phone->Output();
    // Three attempts, one request; the winnings confirm it with a single deduction, 250 - 100 =
    // 150.
    EXPECT_EQ(Sent("payment2", kBankRoute).size(), 1u);
    EXPECT_EQ(Winnings(), "150");

    // The network goes off after the form is filled and just before the press. The loading screen
    // must not be left hanging, and the player stays on the page to try again.
    ASSERT_TRUE(
        Run(std::string(kOpenRedeem) +
            "press Paytm\ntype PaytmAmount 60\ntype PaytmMobile 9811130101\n"
            "network off\nwait 0.6\npress PaytmWithdraw\nuntil \"Internet Connection not available.\" 10\n"
            "expect-no-text Loading\nexpect PaytmScreen active\n"))
        << phone->Output();
    EXPECT_EQ(Sent("payment", kPaytmRoute).size(), 0u);
}

TEST_F(RedeemDevServer, EveryRefusingReplyShowsItsTextAndNothingIsPaid) {
    // One row for each kind of reply: a message to pass on, no message, a body that isn't an
    // object, and status and success values the app doesn't expect. For those without a usable
    // reason the app's own text is shown.
    const struct {
        const char* host;
        const char* path;
        nlohmann::json body;
        const char* shown;
    } cases[] = {
        {"payment",
         kPaytmRoute,
         {{"status", true}, {"success", "3"}, {"msg", "Paytm is busy"}},
         "Paytm is busy"},
        {"payment", kPaytmRoute, {{"status", true}, {"success", "3"}}, "Server response not found."},
        {"payment", kPaytmRoute, "not json", "Server response not found."},
        {"payment",
         kPaytmRoute,
         {{"status", false}, {"success", "0"}, {"msg", "Limit reached"}},
         "Limit reached"},
        {"payment",
         kPaytmRoute,
         {{"status", false}, {"success", "5"}, {"msg", "Odd"}},
         "Server response not found."},
        {"payment2",
         kBankRoute,
         {{"status", true}, {"success", "3"}, {"msg", "Bank is closed"}},
         "Bank is closed"},
        {"payment2", kBankRoute, {{"status", false}, {"msg", "Odd"}}, "Server response not found."},
    };
    // The page is opened and the mobile typed once for all rows. This works because each refusal
    // must leave the page open, which every round checks at its end.
    ASSERT_TRUE(Run(std::string(kOpenRedeem) + "press Paytm\ntype PaytmMobile 9811130101\n"))
        << phone->Output();
    for (const auto& c : cases) {
        // Set anew in each round, before the press, so the request meets this row's reply and not
        // the previous one.
        ASSERT_TRUE(hooks.CannedReply(c.host, c.path, 200, c.body));
        // 60 goes to the Paytm route, 160 by the bank route.
        const std::string amount = std::string(c.path) == kPaytmRoute ? "60" : "160";
        // Pasted because typing would add to the amount left over from the previous row.
        Paste(RedeemManager::instanse->withdrawPaytmField, amount);
        // Closing the message at the end is needed for the next round, whose text would otherwise
        // be waited for behind an open one.
        ASSERT_TRUE(
            Run("wait 0.6\npress PaytmWithdraw\nuntil \"" + std::string(c.shown) +
                "\" 10\n"
                "expect-no-text Amount withdrawal successfuly.\npress ok\nexpect PaytmScreen active\n"))
            << c.body.dump() << "\n"
            << phone->Output();
    }
    // Checked once after all rows: any payment along the way would have lowered it.
    EXPECT_EQ(Winnings(), "250");
}

// ---- the UPI or bank-account form on the wallet panel's withdraw page ----

constexpr const char* kOpenForm =
    "wait 0.6\npress SideMenu\nwait 0.5\npress payout_withdraw\nuntil \"Withdrawable Amount : 250\" 10\nwait "
    "1\n"
    "expect-no-text Loading\npress upi_form\nexpect UpiForm active\n";

// Looked up on every call instead of being kept, as the form is opened more than once in a test.
// Call it with the form open, after kOpenForm or its like.
withdrow_request& Form() {
    auto* form = WalletManager::instance && WalletManager::instance->withdrowRequestForm
                     ? WalletManager::instance->withdrowRequestForm->GetComponent<withdrow_request>()
                     : nullptr;
    EXPECT_NE(form, nullptr);
    return *form;
}

TEST_F(RedeemDevServer, TheFormPostsFromTwoHundredByBankUnlessUpiIsChosen) {
    // The account details are filled in first, so the refusals that follow concern the amount:
    // none at all, then 199, one below the minimum.
    ASSERT_TRUE(
        Run(std::string(kOpenForm) +
            "type AccountNo 998877665544\ntype Ifsc SBIN0001234\n"
            "type UpiForm/Name Ravi Kumar\nwait 0.6\npress send_request\nuntil \"Please Enter Amount.\" 5\n"
            "press ok\ntype Amount 199\nwait 0.6\npress send_request\n"
            "until \"Minimum Amount to Withdraw is 200.\" 5\npress ok\n"))
        << phone->Output();
    EXPECT_TRUE(Form().upiid->readOnly) << "the bank account comes first";
    // The same odd amounts as on the bank page. This form has its own check and its own wording,
    // so it is tested separately.
    for (const char* typed : {"1e3", "-5", "100.999", "123456789012345678901234567890"}) {
        Paste(Form().amount, typed);
        ASSERT_TRUE(Run("wait 0.6\npress send_request\nuntil \"Please enter a valid amount\" 5\npress ok\n"))
            << typed << "\n"
            << phone->Output();
    }
    EXPECT_EQ(Sent("api", "/withdraw").size(), 0u);
    // Empties the field, since typing 200 after the last pasted number would only make it longer.
    Paste(Form().amount, "");
    // A paid request closes the wallet and leads to the payout page, from where the second half of
    // the test starts.
    ASSERT_TRUE(
        Run("type Amount 200\nwait 0.6\npress send_request\n"
            "until \"WithDraw Request is send Successfully.\" 10\npress ok\nwait 0.6\n"
            "expect Wallet inactive\nexpect Layer1/PayoutManagement active\n"))
        << phone->Output();
    nlohmann::json sent = Sent("api", "/withdraw");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["fields"]["user_id"], phone->UserId());
    EXPECT_EQ(sent[0]["fields"]["type"], "bank");
    EXPECT_EQ(sent[0]["fields"]["amount"], "200");
    // The field is sent even though the bank was chosen, just without content.
    EXPECT_EQ(sent[0]["fields"]["upi_id"], "");
    EXPECT_EQ(sent[0]["tokenMatched"], true);
    // The recorder sorts the fields; the order shows in what the client logged, the details masked.
    EXPECT_TRUE(Logged(
        "Posting form to /withdraw  data = user_id=" + phone->UserId() +
        "&type=bank&bank_account_no=***&bank_ifsc_code=***&bank_account_name=***&upi_id=***&amount=200"))
        << phone->Output();
    // 250 - 200 = 50.
    EXPECT_EQ(Winnings(), "50");

    // 50 is too little for another request of at least 200, so the winnings are topped up before
    // the UPI round.
    hooks.Post("balance", {{"userId", phone->UserId()}, {"winWallet", "300"}});
    // Choosing UPI drops the account number already typed: the field shows its placeholder again,
    // so details of the way not chosen aren't left behind.
    ASSERT_TRUE(
        Run("wait 0.6\npress withdrawMoney\nuntil \"Withdrawable Amount : 300\" 10\nwait 1\n"
            "expect-no-text Loading\npress upi_form\nexpect UpiForm active\ntype AccountNo 998877665544\n"
            "tap Upi/Box\nexpect AccountNo text=Account number\n"))
        << phone->Output();
    // The two ways exclude each other. The account field is now locked, as the UPI field was at
    // the start.
    EXPECT_TRUE(Form().acoountno->readOnly);
    EXPECT_TRUE(Form().isupi);
    ASSERT_TRUE(
        Run("type UpiId ravi@okbank\ntype Amount 250.5\nwait 0.6\npress send_request\n"
            "until \"WithDraw Request is send Successfully.\" 10\npress ok\n"))
        << phone->Output();
    sent = Sent("api", "/withdraw");
    // The recorder keeps the first request as well, so the UPI one is the second entry.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["fields"]["type"], "upi");
    // Two decimals again, from 250.5 as typed.
    EXPECT_EQ(sent[1]["fields"]["amount"], "250.50");
    EXPECT_EQ(Winnings(), "49.5");
    EXPECT_TRUE(Logged("upi enable"));
    // The number was typed in both rounds, once sent and once discarded, and must not appear in
    // the log from either.
    EXPECT_FALSE(Logged("998877665544"));
    EXPECT_FALSE(Logged("ravi@okbank"));
}

TEST_F(RedeemDevServer, TheFormShowsTheServersReasonOrThatNoReplyWasFound) {
    // The form lets the malformed id through and shows the reason the server gives, so this also
    // checks that a refusal leaves the form open.
    ASSERT_TRUE(Run(
        std::string(kOpenForm) +
        "tap Upi/Box\ntype UpiId not-an-id\ntype Amount 200\nwait 0.6\n"
        "press send_request\nuntil \"Please enter a valid UPI id\" 10\npress ok\nexpect UpiForm active\n"))
        << phone->Output();
    // A 200 with a page in place of JSON, as a proxy might give. The fields still hold their
    // values, so the next script only has to press send again.
    ASSERT_TRUE(hooks.CannedReply("api", "/withdraw", 200, "<html>busy</html>"));
    ASSERT_TRUE(
        Run("wait 0.6\npress send_request\nuntil \"Server response not found.\" 10\npress ok\n"
            "expect UpiForm active\n"))
        << phone->Output();
    EXPECT_EQ(Winnings(), "250");
}

TEST_F(RedeemDevServer, TheFormSendsOnceWhileHeldAndNothingOffline) {
    // Three seconds leave time for the repeats below to fall within the first request.
    ASSERT_TRUE(hooks.LateReply("api", "/withdraw", 3));
    ASSERT_TRUE(Run(std::string(kOpenForm) +
                    "type AccountNo 998877665544\ntype Ifsc SBIN0001234\ntype UpiForm/Name Ravi Kumar\n"
                    "type Amount 200\nwait 0.6\npress send_request\nwait 0.6\n"))
        << phone->Output();
    // Called directly, since the screen would stop a finger. Two calls in a row with no pause must
    // both be dropped while the first request is open.
    Form().send_request();
    Form().send_request();
    ASSERT_TRUE(Run("until \"WithDraw Request is send Successfully.\" 10\n")) << phone->Output();
    EXPECT_EQ(Sent("api", "/withdraw").size(), 1u);
    // One deduction: 250 - 200 = 50.
    EXPECT_EQ(Winnings(), "50");

    // The 200 is more than the 50 left, yet the expected message is the one about the connection.
    // The amount must stay in the field, so the player can send it again once online.
    ASSERT_TRUE(
        Run("press ok\nwait 0.6\npress withdrawMoney\nuntil \"Withdrawable Amount : 50\" 10\nwait 1\n"
            "expect-no-text Loading\npress upi_form\ntype AccountNo 998877665544\ntype Ifsc SBIN0001234\n"
            "type UpiForm/Name Ravi Kumar\ntype Amount 200\nnetwork off\nwait 0.6\npress send_request\n"
            "until \"Internet Connection not available.\" 10\npress ok\nexpect UpiForm active\n"
            "expect Amount text=200\n"))
        << phone->Output();
    // The count still includes the request from the first half, so one means that nothing was
    // added offline.
    EXPECT_EQ(Sent("api", "/withdraw").size(), 1u);
}

}  // namespace
