// The transaction history against the dev server, tapped through as a player would: a played match
// listed as a lost game with the table's winner in its detail view, entries the server's own flows
// never write (left out or shown with the row's own texts), and replies that fail in each way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <string>

#include "match/ui/InGameUiManager.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// googletest builds a new fixture object for each test, so every test has its own server, and no
// ledger entry or canned reply reaches the next one.
class TransactionHistoryDevServer : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use phone without
    // checking it for null.
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << server.Log();
        phone = std::make_unique<OnlinePhone>(server, "9811140001");
        ASSERT_TRUE(phone->Seeded()) << server.Log();
    }
    // Adds one entry to the player's ledger on the server. ASSERT needs a void function and leaves
    // only this one, so after a refused entry the test is marked failed but still goes on to its
    // next line.
    void Ledger(const std::string& kind, const nlohmann::json& entry) {
        ASSERT_EQ(hooks.Post("ledger", {{"userId", phone->UserId()}, {"kind", kind}, {"entry", entry}})["status"], true);
    }
    // Opens the history from the side menu and waits for its list.
    bool OpenFromSideMenu(const std::string& firstText) {
        // Starts on the home screen. firstText must belong to a row that is shown, or the wait
        // runs out; it is set between double quotes, so it must not contain one.
        return phone->Run("wait 0.6\npress SideMenu\nwait 0.5\npress transaction\nuntil \"" + firstText +
                          "\" 10\nexpect-no-text Fetching\n");
    }

    // The order matters: hooks is built from server, and members are destroyed in reverse, so the
    // phone goes first while its server still exists.
    DevServerProcess server;
    DevServerHooks hooks{server};
    std::unique_ptr<OnlinePhone> phone;  // made in SetUp
};

TEST_F(TransactionHistoryDevServer, APlayedMatchIsListedAsALostGameWithTheWinnerInItsDetailView) {
    ASSERT_TRUE(phone->SitAtTable(2, true)) << phone->Output();
    ASSERT_TRUE(phone->RunUntil(
        [] { return InGameUiManager::instance && InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen); },
        150))
        << phone->Output() << server.Log();
    ASSERT_TRUE(phone->Run("until \"You Lose\" 5\nwait 1\npress home\nuntil \"Game Menu\" 20\n")) << phone->Output();
    // The opponent's name is not known beforehand, so it is read from the server's own reply. The
    // size check has to come before the indexing below it, because reading past the end of an
    // array in a const json is undefined.
    const nlohmann::json history = hooks.PostRoute(server.ApiPort(), "/transition", {{"userId", phone->UserId()}});
    ASSERT_EQ(history["data"][0].size(), 1u) << history.dump();
    const std::string winner = history["data"][0][0]["subusers"][0]["user_name"];

    // The match ends on the game menu; its wallet key leads to the hub.
    ASSERT_TRUE(phone->Run("wait 0.6\npress wallet\nuntil \"Total Balance\" 5\nwait 1\npress transactions\n"
                           "until \"Game Lost\" 10\nexpect-no-text Fetching\n"))
        << phone->Output();
    // The lost stake of 10 appears as -10 both in the row and in the detail view.
    ASSERT_TRUE(phone->Run("expect Row1/Amount text=-10\nexpect-text Lost from\ntap Row1/Button\n"
                           "until \"Lost From " + winner + "\" 5\nexpect RechargeHistoryElement/Image/Amount text=-10\n"
                           "expect Opponents active\nwait 0.6\npress closeView\nexpect Details inactive\n"))
        << phone->Output();
}

TEST_F(TransactionHistoryDevServer, EntriesTheServerNeverWritesAreLeftOutOrKeepTheRowsOwnTexts) {
    // Nine entries go in and five rows come out. A zero in the field that counts drops an entry:
    // betvalue for a loss, coins for a win, referalAmount for the spin, and netamt for the
    // referral even though its amount is 5.
    Ledger("game", {{"isWin", "Loss"}, {"betvalue", 0}, {"created", "2024-03-01T10:00:00"}});
    Ledger("game", {{"isWin", "Win"}, {"betvalue", 10}, {"coins", 0}, {"created", "2024-03-01T10:00:00"}});
    Ledger("game", {{"isWin", "Draw"}, {"betvalue", 10}, {"created", "2024-03-02T10:00:00"}});
    // A win shows the stake plus the coins: 10 + 1.12 gives the +11.12 expected in Row3.
    Ledger("game", {{"isWin", "Win"}, {"betvalue", 10}, {"coins", 1.12}, {"created", "2024-03-03T10:00:00"}});
    Ledger("credit", {{"fromUserId", 0}, {"referalAmountBy", "SpinWheel"}, {"referalAmount", 0}});
    Ledger("credit", {{"fromUserId", 7}, {"referalAmountBy", "Refer"}, {"amount", 5}, {"netamt", 0}});
    Ledger("payment", {{"paymentType", "upi"}, {"status", "Pending"}, {"amount", 50}, {"created", "2024-03-04T10:00:00"}});
    Ledger("payment", {{"paymentType", "upi"}, {"status", "Failed"}, {"amount", 50}, {"created", "2024-03-04T09:00:00"}});
    Ledger("withdrawal", {{"amount", 100}});
    ASSERT_TRUE(phone->WaitForHome()) << phone->Output();

    ASSERT_TRUE(OpenFromSideMenu("Game Win")) << phone->Output();
    // By date, the payments of 4 March at 10:00 and 09:00 are Row1 and Row2, the win of 3 March
    // Row3, the draw of 2 March Row4 and the undated withdrawal Row5. The entries were posted in
    // another order, so the rows prove the sorting.
    ASSERT_TRUE(phone->Run(
        // The two payments and the other result text keep the row's own texts, newest first.
        "expect Row1/Header_small text=Transaction\nexpect Row2/Header_small text=Transaction\n"
        "expect Row3/Amount text=+11.12\nexpect Row4/Header_small text=Transaction\n"
        // No "created": the oldest, on the default date.
        "expect Row5/Header_small text=Game Withdrawal\nexpect Row5/Date text=01/01/0001 00:00\n"
        "expect-no-text Row6\nexpect-no-text Spin Wheel\nexpect-no-text Refer Level income\nexpect-no-text Game Lost\n"))
        << phone->Output();
}

TEST_F(TransactionHistoryDevServer, EachFailedReplyEndsOnAMessageThatLeadsToTheWalletHub) {
    // The rule is kept as a function so that it is set on the server only when its case begins,
    // not while the array is being built.
    struct Case {
        const char* what;
        std::function<bool()> rule;
        const char* message;
    };
    // The last two replies differ only in success: with the same empty data, 0 counts as a failed
    // reply and 1 as a history without records.
    const Case cases[] = {
        {"not JSON", [&] { return hooks.CannedReply("api", "/transition", 200, "<html>busy</html>", 20); }, "Server response not found."},
        {"no reply at all", [&] { return hooks.DropReply("api", "/transition", 20); }, "Server response not found."},
        {"a refusal", [&] { return hooks.CannedReply("api", "/transition", 200, {{"success", 0}, {"data", nlohmann::json::array()}}, 20); },
         "Server response not found."},
        {"no lists", [&] { return hooks.CannedReply("api", "/transition", 200, {{"success", 1}, {"data", nlohmann::json::array()}}, 20); },
         "No record found"},
    };
    ASSERT_TRUE(phone->WaitForHome()) << phone->Output();
    // Every round has to end on the home screen, since the next one starts from its side menu; the
    // closing wait for "Play Online" makes sure of that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.rule());
        ASSERT_TRUE(phone->Run("wait 0.6\npress SideMenu\nwait 0.5\npress transaction\nuntil \"" + std::string(c.message) +
                               "\" 20\npress ok\nuntil \"Total Balance\" 5\nuntil \"₹ 100\" 10\nwait 1\nexpect-no-text Fetching\n"
                               "wait 0.6\npress back\nuntil \"Play Online\" 5\n"))
            << phone->Output();
        // Removes what is left of this case's rule, so that it cannot answer a request in the next
        // one.
        hooks.ClearReplies();
    }
}

}  // namespace
