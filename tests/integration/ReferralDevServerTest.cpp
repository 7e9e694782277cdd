// The referral record and the referred-users panel against the dev server, tapped through as a player
// would: a referrer whose two players signed up with its code and verified by OTP (one of them then
// played a match) sees its sign-up, Register and Playgame rows numbered; replies that cannot be shown
// give their message; a player nobody signed up under sees "No record found" in the list; a transfer is refused for bad amounts and the whole main wallet, moves
// money once when accepted (both balances on the server), sends one post for a double tap, and offline
// gives the offline message.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/ScreenScript.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"
#include "wallet/referral/Refered_Users_.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

constexpr const char* kTransfer = "/transferAmountBitweenUsers";
constexpr const char* kMobile = "9811141001";

// Fast matches: a seated player without a connection runs out of time on its first turn.
std::vector<std::string> FastMatchFlags() {
    return {"--turn-time", "0.15", "--lives", "1", "--bot-wait", "0.3", "--bot-roll", "0.01",
            "--bot-move",  "0.01", "--step-time", "0.001", "--turn-gap", "0.005"};
}

class ReferralDevServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Running()) << server.Log(); }

    // The referrer's phone; `prepare` runs on the server before the app starts, with the referrer's id.
    // The referrer has not verified its number yet unless `verified`.
    void StartPhone(const std::function<void(const std::string&)>& prepare, bool verified = true) {
        phone = std::make_unique<OnlinePhone>(
            server, kMobile, "", [&](const std::string&, const std::string& id) { prepare(id); },
            std::string(R"("name":"Stored Name","verified":)") + (verified ? "true" : "false"));
        ASSERT_TRUE(phone->Seeded()) << server.Log();
        phone->App().SetRenderer(engine::SdlRenderer::Offscreen(phone->App().Log()));
        ASSERT_TRUE(phone->Run("realtime on\nuntil \"Stored Name\" 10\nwait 1\n")) << phone->Output();
    }

    // A player signing up with the code on the API host and verifying the OTP; its user id.
    std::string SignUp(const std::string& name, const std::string& mobile, const std::string& code) const {
        hooks.PostRoute(server.ApiPort(), "/signUp",
                        {{"name", name}, {"mobile", mobile}, {"password", "abc"}, {"referalCode", code},
                         {"deviceId", name}});
        return hooks.PostRoute(server.ApiPort(), "/OtpVerify", {{"mobile", mobile}, {"otp", "1234"}})["userId"];
    }
    // The referrer verifies its number for the first time, which pays its sign-up bonus.
    void VerifyFirstTime() const {
        hooks.PostRoute(server.ApiPort(), "/resendOtp", {{"mobile", kMobile}});
        hooks.PostRoute(server.ApiPort(), "/OtpVerify", {{"mobile", kMobile}, {"otp", "1234"}});
    }
    std::string CodeOf(const std::string& id) const { return User(id)["referalCode"]; }
    nlohmann::json User(const std::string& id) const { return hooks.Get("users/" + id)["user"]; }
    size_t Transfers() const { return hooks.Requests("api", kTransfer).size(); }

    void ShowRecord() {
        ASSERT_TRUE(phone->Run("wait 0.6\n"));
        MainMenuController::instance->ShowScreen(MainMenuScreens::RefferRecord);
    }
    // From the record to the list of referred players, waiting for the list to arrive.
    void OpenReferredUsers(const std::string& waitFor) {
        ShowRecord();
        ASSERT_TRUE(phone->Run("until \"Referral Record\" 5\nwait 1.5\nexpect-no-text Loading\n"
                               "tap Record/ReferredUsers\nuntil \"" + waitFor + "\" 10\nwait 0.6\n"))
            << phone->Output();
    }
    // The transfer panel for the first listed player, its amount field empty, then `amount` sent.
    bool Send(const std::string& amount) {
        return phone->Run("tap Transfer/Close\nwait 0.6\ntap Rows/Viewport/Container/UserRow/view\nwait 0.3\n"
                          "type Transfer/Amount " + amount + "\ntap Transfer/Send\n");
    }

    // Each row's "no", "player", "matces/status", "matces" and "Amount" texts, top to bottom.
    static std::vector<std::vector<std::string>> RecordRows() {
        std::vector<std::vector<std::string>> rows;
        ScreenScript* screen = MainMenuController::instance->GetScreen(MainMenuScreens::RefferRecord);
        engine::Node* list = screen ? screen->GetNode().Find("Record/Card/List/Viewport/Container") : nullptr;
        if (!list) return rows;
        for (const auto& row : list->Children()) {
            if (row->IsMarkedForDestroy()) continue;
            std::vector<std::string> texts;
            for (const char* child : {"no", "player", "matces/status", "matces", "Amount"}) {
                engine::Node* node = row->Find(child);
                auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
                texts.push_back(text ? text->GetText() : "?");
            }
            rows.push_back(texts);
        }
        return rows;
    }
    void Shoot(const std::string& name) {
        std::filesystem::create_directories("referral-screens");
        std::string error;
        EXPECT_TRUE(phone->App().GetRenderer().SaveScreenshot("referral-screens/" + name + ".png", error)) << error;
    }

    DevServerProcess server{FastMatchFlags()};
    DevServerHooks hooks{server};
    std::unique_ptr<OnlinePhone> phone;
};

TEST_F(ReferralDevServer, RecordListsTheSignUpBonusThenRegisterAndPlaygameRowsNumbered) {
    StartPhone([&](const std::string& me) {
        VerifyFirstTime();
        const std::string code = CodeOf(me);
        const std::string asha = SignUp("Asha", "9811141002", code);
        SignUp("Bala", "9811141003", code);
        // Asha plays one match at a public table (the sign-up bonus pays its entry) and runs out of time.
        hooks.Post("seat", {{"roomId", "c2-10"}, {"userId", asha}});
        for (int i = 0; i < 400 && User(asha)["totalLoss"] != 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(User(asha)["totalLoss"], 1) << server.Log();
    }, false);
    ShowRecord();
    ASSERT_TRUE(phone->Run("until \"My SignUp Bonus\" 10\nwait 0.6\nexpect-no-text Loading\n")) << phone->Output();
    EXPECT_EQ(RecordRows(), (std::vector<std::vector<std::string>>{{"1", "Stored Name", "My SignUp Bonus", "0", "+10"},
                                                                   {"2", "Asha", "Register", "0", "+25"},
                                                                   {"3", "Asha", "Playgame", "1", "+2"},
                                                                   {"4", "Bala", "Register", "0", "+25"}}));
    Shoot("record");
    const auto asked = hooks.Requests("api", "/myReferrRecord");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["fields"], (nlohmann::json{{"userId", phone->UserId()}, {"type", "All"}}));
    EXPECT_TRUE(asked[0]["tokenMatched"]);

    // Refresh builds the same rows again, not twice as many; close goes back to the account menu.
    ASSERT_TRUE(phone->Run("press refferHistory\nwait 1.5\nexpect-no-text Loading\n")) << phone->Output();
    EXPECT_EQ(RecordRows().size(), 4u);
    ASSERT_TRUE(phone->Run("wait 0.6\ntap Record/TopBar/Back\nwait 0.6\nexpect Layer1/PlayerProfileMenu active\n"))
        << phone->Output();
}

TEST_F(ReferralDevServer, APlayerNobodySignedUpUnderSeesAnEmptyRecordAndNoRecordFoundInTheList) {
    StartPhone([](const std::string&) {});
    OpenReferredUsers("No record found");
    EXPECT_TRUE(RecordRows().empty());
    ASSERT_TRUE(phone->Run("expect-no-text Fetching\npress ok\nwait 0.6\nexpect Layer1/PayoutManagement active\n"))
        << phone->Output();
}

TEST_F(ReferralDevServer, RepliesThatCannotBeShownGiveTheirMessageAndAnOddIdIsShownAsItCame) {
    StartPhone([](const std::string&) {});
    struct Case {
        nlohmann::json body;
        const char* message;
    };
    for (const Case& c : {Case{"", "Server response not found."}, Case{"<html>", "Server response not found."},
                          Case{{{"success", "0"}, {"message", "Invalid User"}, {"result", nlohmann::json::array()}},
                               "No record found"},
                          Case{{{"success", "1"}, {"result", nlohmann::json::array()}}, "No record found"}}) {
        SCOPED_TRACE(c.body.dump());
        ASSERT_TRUE(hooks.CannedReply("api", "/myReferrRecord", 200, c.body));
        ShowRecord();
        ASSERT_TRUE(phone->Run(std::string("until \"") + c.message + "\" 10\nwait 0.6\npress ok\nwait 0.6\n"
                               "expect Layer1/PlayerProfileMenu active\n"))
            << phone->Output();
    }
    // Offline the REST client's own message stands in for the record.
    ASSERT_TRUE(phone->Run("network off\n"));
    ShowRecord();
    ASSERT_TRUE(phone->Run("until \"Internet Connection not available.\" 10\nwait 0.6\npress ok\nwait 0.6\n"
                           "expect Layer1/PlayerProfileMenu active\nnetwork on\n"))
        << phone->Output();

    // A list that is no list, then a player whose id is no number and whose date cannot be read.
    ASSERT_TRUE(hooks.CannedReply("api", "/getMyReferalcodeUsers", 200, {{"user_id", 1}}));
    OpenReferredUsers("Server response not found.");
    ASSERT_TRUE(phone->Run("press ok\nwait 0.6\nexpect Layer1/PayoutManagement active\n")) << phone->Output();
    ASSERT_TRUE(hooks.CannedReply("api", "/getMyReferalcodeUsers", 200,
                                  nlohmann::json::array({{{"user_id", "abc"}, {"name", "Odd"}, {"signup_date", "soon"}}})));
    OpenReferredUsers("Odd");
    ASSERT_TRUE(phone->Run("expect-text soon\ntap Rows/Viewport/Container/UserRow/view\nwait 0.3\n"
                           "expect-text \"User Id : abc\"\n"))
        << phone->Output();
}

TEST_F(ReferralDevServer, TransfersAreRefusedForBadAmountsAndTheWholeWalletThenOneMovesMoneyOnce) {
    std::string friendId;
    StartPhone([&](const std::string& me) {
        friendId = SignUp("Asha", "9811141002", CodeOf(me));
        // The phone's main wallet: 150, with no referral bonus left to collect.
        hooks.Post("user", {{"userId", me}, {"referredAmt", "0"}});
        hooks.Post("balance", {{"userId", me}, {"mainWallet", "150"}});
    });
    OpenReferredUsers("Asha");
    Shoot("referred-users");
    ASSERT_TRUE(phone->Run("tap Rows/Viewport/Container/UserRow/view\nwait 0.3\nexpect Transfer active\n"
                           "expect-text \"User Id : " + std::to_string(std::stoll(friendId) + 100000) + "\"\n"
                           "expect-text \"Name : Asha\"\nexpect-no-text \"Players who joined\"\n"))
        << phone->Output();
    Shoot("transfer-panel");

    struct Refusal {
        const char* amount;
        const char* message;
    };
    for (const Refusal& r : {Refusal{"150", "Insufficient Balance"}, Refusal{"0", "Please Enter Amount"},
                             Refusal{"00", "Please Enter Amount"}, Refusal{"-5", "Please enter a whole amount"}}) {
        SCOPED_TRACE(r.amount);
        ASSERT_TRUE(Send(r.amount)) << phone->Output();
        ASSERT_TRUE(phone->Run(std::string("until \"") + r.message + "\" 3\nwait 0.6\npress ok\nwait 0.6\n"))
            << phone->Output();
    }
    EXPECT_EQ(Transfers(), 0u);

    ASSERT_TRUE(Send("20")) << phone->Output();
    ASSERT_TRUE(phone->Run("until \"Amount transferred successfully\" 10\nwait 0.6\n")) << phone->Output();
    EXPECT_EQ(User(phone->UserId())["mainWallet"], "130");
    EXPECT_EQ(User(friendId)["mainWallet"], "30");  // the sign-up bonus and the transfer
    const auto sent = hooks.Requests("api", kTransfer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["fields"],
              (nlohmann::json{{"senderId", phone->UserId()}, {"recieverId", friendId}, {"amount", "20"}}));
    EXPECT_TRUE(sent[0]["tokenMatched"]);
    // OK refreshes the balances and opens the wallet hub with the new total.
    ASSERT_TRUE(phone->Run("press ok\nuntil \"Total Balance\" 5\nuntil \"₹ 130\" 10\n")) << phone->Output();
}

TEST_F(ReferralDevServer, ADoubleTapSendsOnePostAndALateReplyIsWaitedFor) {
    std::string friendId;
    StartPhone([&](const std::string& me) { friendId = SignUp("Asha", "9811141002", CodeOf(me)); });
    OpenReferredUsers("Asha");
    ASSERT_TRUE(hooks.LateReply("api", kTransfer, 2));
    ASSERT_TRUE(phone->Run("tap Rows/Viewport/Container/UserRow/view\nwait 0.3\ntype Transfer/Amount 20\n"
                           "tap Transfer/Send\n"))
        << phone->Output();
    // The loading screen covers the button at once; a second tap that still reaches it sends nothing.
    ScreenScript* screen = MainMenuController::instance->GetScreen(MainMenuScreens::RefferRecord);
    ASSERT_NE(screen, nullptr);
    screen->GetNode().GetComponentInChildren<Refered_Users_>()->submit_button();
    ASSERT_TRUE(phone->Run("expect-text Loading\nuntil \"Amount transferred successfully\" 10\n"
                           "expect-no-text Loading\n"))
        << phone->Output();
    EXPECT_EQ(Transfers(), 1u);
    EXPECT_NE(phone->Output().find("a transfer is already on its way"), std::string::npos);
    EXPECT_EQ(User(friendId)["mainWallet"], "30");
}

TEST_F(ReferralDevServer, OfflineTheTransferGivesTheOfflineMessageAndSendsNothing) {
    StartPhone([&](const std::string& me) { SignUp("Asha", "9811141002", CodeOf(me)); });
    OpenReferredUsers("Asha");
    ASSERT_TRUE(phone->Run("tap Rows/Viewport/Container/UserRow/view\nwait 0.3\ntype Transfer/Amount 20\n"
                           "network off\ntap Transfer/Send\nuntil \"Internet Connection not available.\" 5\n"
                           "wait 0.6\npress ok\nwait 0.6\nexpect Transfer active\nnetwork on\n"))
        << phone->Output();
    EXPECT_EQ(Transfers(), 0u);
    // Back on line the same panel sends it.
    ASSERT_TRUE(phone->Run("tap Transfer/Send\nuntil \"Amount transferred successfully\" 10\n")) << phone->Output();
    EXPECT_EQ(Transfers(), 1u);
}

TEST_F(ReferralDevServer, BackOpensTheWalletHubAndHomeGoesHomeWithTheBalanceRefreshed) {
    StartPhone([&](const std::string& me) { SignUp("Asha", "9811141002", CodeOf(me)); });
    OpenReferredUsers("Asha");
    ASSERT_TRUE(phone->Run("tap ReferredUsers/TopBar/Back\nuntil \"Total Balance\" 5\n"
                           "expect Layer1/PayoutManagement active\n"))
        << phone->Output();
    OpenReferredUsers("Asha");
    hooks.Post("balance", {{"userId", phone->UserId()}, {"mainWallet", "175"}});
    ASSERT_TRUE(phone->Run("tap ReferredUsers/TopBar/Home\nuntil \"₹ 175\" 10\nexpect Layer1/MainMenu active\n"))
        << phone->Output();
}

}  // namespace
