// The KYC screen against the dev server, opened from the wallet hub's "kyc" button as a player would:
// the status rules and their colours, the Aadhaar gate, the bank field pop-ups and the submission
// checks, the mobile number change and its verification, the page asked for by another screen, and
// what the requests that change the account send once. No document number, name or bank detail of the
// fixture reaches the log or the preferences.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GlobalGameManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"
#include "wallet/kyc/KYCScreenScript.h"
#include "wallet/kyc/KycPages.h"

namespace {

using testsupport::DevServerHooks;
using testsupport::DevServerProcess;
using testsupport::OnlinePhone;

// Requests compares these two by address to choose the server's log, so callers pass the constants
// themselves and not a copy of the text.
constexpr const char* kGetKyc = "/index.php/Kyc/getKyc";
constexpr const char* kAddKyc = "/index.php/Kyc/addKyc";
const std::string kScripts = std::string(LUDO_SOURCE_DIR) + "/tests/scripts/";

// One value per line, and the order counts: the bank test takes index 5 as the account holder's
// name. The file must hold no blank line, because TearDown searches for each value and an empty
// string is found in any text.
std::vector<std::string> FixtureValues() {
    std::vector<std::string> values;
    std::ifstream in(kScripts + "kyc_fixture.txt");
    for (std::string line; std::getline(in, line);) values.push_back(line);
    return values;
}

// Joins every stored preference into one string, so a search finds a value whatever key it was
// saved under. The file is opened read-only because the running application owns it. The result is
// empty if the database can't be opened or read.
std::string StoredPlayer(OnlinePhone& phone) {
    std::string value;
    sqlite3* db = nullptr;
    const std::string file = phone.App().DataDir() + "/prefs.sqlite3";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        // group_concat over an empty table gives a row holding NULL, hence the test of the text
        // pointer before it is copied.
        if (sqlite3_prepare_v2(db, "SELECT group_concat(value, ' ') FROM prefs", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW && sqlite3_column_text(query, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
    }
    // Runs after a failed open too, since SQLite can hand out a handle even then.
    sqlite3_close(db);
    return value;
}

// Gives each test its own server and a logged-in phone that stands at the wallet hub with an empty
// request log. Tests change the account at the server through the helpers, open the screen by its
// button, and compare the page, the stored preferences and the requests the server received.
class KycDevServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << server.Log();
        phone = std::make_unique<OnlinePhone>(server, "9811140001", "",
                                              [](const std::string& dataDir, const std::string&) {
                                                  // The data directory goes in single quotes, so a
                                                  // path with spaces reaches the script as one
                                                  // argument.
                                                  const std::string documents =
                                                      kScripts + "kyc_documents.sh '" + dataDir + "' >/dev/null";
                                                  // A failed assertion here leaves the lambda but not
                                                  // SetUp, which goes on to its own checks.
                                                  ASSERT_EQ(std::system(documents.c_str()), 0);
                                              });
        ASSERT_TRUE(phone->Seeded()) << server.Log();
        ASSERT_TRUE(phone->WaitForHome()) << phone->Output();
        ASSERT_TRUE(phone->Run("wait 0.6\npress wallet\nuntil \"Total Balance\" 5\nwait 1\n")) << phone->Output();
        // Cleared last, once the hub has settled, so the counts in the tests start at zero.
        hooks.ClearRequests();  // the seed's own submissions
    }

    // Runs after every test, a failed one included, so each path through the screen is also
    // searched for leaked details. The phone is null if SetUp stopped at the server check, and
    // both texts are then empty.
    void TearDown() override {
        const std::string log = phone ? phone->Output() : "";
        const std::string stored = phone ? StoredPlayer(*phone) : "";
        for (const std::string& value : FixtureValues()) {
            EXPECT_EQ(log.find(value), std::string::npos) << value << " in the log";
            EXPECT_EQ(stored.find(value), std::string::npos) << value << " in the preferences";
        }
        EXPECT_EQ(log.find("/kyc-images/"), std::string::npos) << "a photo address in the log";
    }

    // From the hub (or, after "close", again from the hub): each opening fetches the record.
    void OpenKyc() {
        // Counted before the press: on a second opening the count is already 1, and waiting for
        // more than that keeps the earlier fetch from passing as the new one. The loading screen
        // must be gone as well, since the server logs a request before the phone has handled the
        // reply.
        const size_t fetches = Requests(kGetKyc);
        ASSERT_TRUE(phone->Run("press kyc\n")) << phone->Output();
        ASSERT_TRUE(phone->RunUntil([&] { return Requests(kGetKyc) > fetches && !Busy(); }, 10)) << phone->Output();
        ASSERT_TRUE(phone->Run("wait 0.5\nexpect-no-text Loading\n")) << phone->Output();
        ASSERT_NE(KYCScreenScript::instance, nullptr);
    }
    // Back to the hub (from any page) and in again. The hub refreshes the login, which an unverified
    // number would fail, so `unverifiedMobile` holds only while the screen fetches its record.
    void Reopen(bool unverifiedMobile = false) {
        // "close" is pressed from the Details page, so any other page is left through
        // "kyc_details" first.
        if (engine::Node* details = Page(KYCScreens::Details); details && !details->ActiveSelf())
            ASSERT_TRUE(phone->Run("press kyc_details\nwait 0.3\n")) << phone->Output();
        ASSERT_TRUE(phone->Run("press close\nuntil \"Total Balance\" 5\nwait 1\n")) << phone->Output();
        // Switched off after the hub has loaded and back on once the record is in, so no login
        // refresh meets an unverified number.
        if (unverifiedMobile) MobileVerified(false);
        OpenKyc();
        if (unverifiedMobile) MobileVerified(true);
    }
    // The loading screen stands for a request still under way; before the menu exists nothing
    // counts as busy.
    bool Busy() const {
        return MainMenuController::instance && MainMenuController::instance->IsScreenActive(MainMenuScreens::LoadingScreen);
    }
    // The two KYC paths are counted in the payment server's log and every other path in that of
    // the API server.
    size_t Requests(const char* path) const { return hooks.Requests(path == kGetKyc || path == kAddKyc ? "payment" : "api", path).size(); }

    static KYCScreenScript& Kyc() { return *KYCScreenScript::instance; }
    // The page array is indexed by the enum's value, so both must keep the same order. Null until
    // the screen exists.
    static engine::Node* Page(KYCScreens page) {
        return KYCScreenScript::instance ? Kyc().kycScreens[static_cast<size_t>(page)].Get() : nullptr;
    }
    // Null when the page, the node or its text component is missing, so callers test the result
    // before using it.
    static engine::Text* TextAt(KYCScreens page, const std::string& path) {
        engine::Node* node = Page(page) ? Page(page)->Find(path) : nullptr;
        return node ? node->GetComponent<engine::Text>() : nullptr;
    }
    // A missing node ends this helper and marks the test as failed, but the test itself runs on.
    static void ExpectStatus(const std::string& path, const std::string& text, engine::Color color) {
        engine::Text* status = TextAt(KYCScreens::Details, path);
        ASSERT_NE(status, nullptr) << path;
        EXPECT_EQ(status->GetText(), text) << path;
        EXPECT_EQ(status->GetColor(), color) << path;
    }
    // Shares its name with the accessor above, but changes the player's record at the server. The
    // phone learns of the change at its next fetch, so a test opens or reopens the screen
    // afterwards.
    void Kyc(const nlohmann::json& fields) {
        nlohmann::json body = fields;
        body["userId"] = phone->UserId();
        hooks.Post("kyc", body);
    }
    void MobileVerified(bool verified) { hooks.Post("user", {{"userId", phone->UserId()}, {"verified", verified}}); }
    // Replaces the next getKyc reply; the fetch after it gets the server's own record again. The
    // "msg" is in every such reply but is shown when "success" is a refusal.
    void CannedKyc(const nlohmann::json& data, const char* success = "1") {
        ASSERT_TRUE(hooks.CannedReply("payment", kGetKyc, 200, {{"status", true}, {"success", success}, {"msg", "KYC details not found"}, {"data", data}}));
    }
    // Reads the record straight from the server, independent of what the screen holds.
    nlohmann::json ServerKyc() const { return hooks.Get("users/" + phone->UserId())["user"]["kyc"]; }

    DevServerProcess server;
    DevServerHooks hooks{server};
    // Declared last and so destroyed first: the phone is gone before the server it talks to stops.
    std::unique_ptr<OnlinePhone> phone;
};

// Takes the status lines through three fetches: the server's own record, the same with an
// unverified number, and a canned record with free texts. A fourth reply is a refusal.
TEST_F(KycDevServer, StatusRulesAndColoursFollowTheServerTexts) {
    Kyc({{"is_aadharVerified", "Verified"}, {"is_panVerified", "Rejected"}});
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    ExpectStatus("MobileNo/Status", "Verified", KycPages::kGreen);
    ExpectStatus("Document/Status", "Verified", KycPages::kGreen);
    ExpectStatus("Document/StatusPan", "Rejected", KycPages::kRed);
    EXPECT_TRUE(phone->Run("expect-text 482915736204\nexpect-text QWERT5678K\nexpect-text State Bank of India\n"
                           "expect-no-text Pending\n"))
        << phone->Output();
    // The bank line has a status node too, but it stays hidden.
    EXPECT_FALSE(Page(KYCScreens::Details)->Find("BankDetails/Status")->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Reopen(true));
    ExpectStatus("MobileNo/Status", "Pending", KycPages::kYellow);

    // Free texts: neither word reads "Pending"; a rejection is shown as sent.
    CannedKyc({{"kyc_status", "Verified"},
               {"is_mobileVerified", "Yes"},
               {"is_aadharVerified", "Under review"},
               {"is_panVerified", "Rejected: blurred photo"},
               {"is_bankVerified", nullptr}});
    ASSERT_NO_FATAL_FAILURE(Reopen());
    // The mobile status arrives as "Yes" or "No" and not as a status word; "Yes" is shown as
    // "Verified".
    ExpectStatus("MobileNo/Status", "Verified", KycPages::kGreen);
    ExpectStatus("Document/Status", "Pending", KycPages::kYellow);
    ExpectStatus("Document/StatusPan", "Rejected: blurred photo", KycPages::kRed);
    // The approval comes from "kyc_status" alone here, as the Aadhaar and PAN texts of this record
    // are not verified. It is checked in memory and in the saved preferences.
    EXPECT_TRUE(GlobalGameManager::instance->GetPlayerPersonalDetails().isKycApproved);
    EXPECT_NE(StoredPlayer(*phone).find(R"("isKycApproved":true)"), std::string::npos);

    // A refusal is the server's "msg"; the record already held stays.
    CannedKyc(nullptr, "0");
    ASSERT_TRUE(phone->Run("press close\nuntil \"Total Balance\" 5\nwait 1\npress kyc\nuntil \"KYC details not found\" 10\npress ok\nwait 0.6\n"
                           "expect Details active\n"))
        << phone->Output();
    EXPECT_FALSE(Kyc().kycDetails.has_value()) << "a fresh screen holds no record until a reply is accepted";
}

// Covers the three answers to the Aadhaar button: a question when Aadhaar is already verified, a
// refusal when PAN is, and the page at once when neither is.
TEST_F(KycDevServer, TheAadhaarGateAsksRefusesOrOpens) {
    Kyc({{"is_aadharVerified", "Verified"}});
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    // Pressed twice to try both answers: "no" stays on Details, "yes" opens the page.
    ASSERT_TRUE(phone->Run("press kyc_adhar\nuntil \"Your aadhaar is already verified are you sure\" 5\npress no\n"
                           "wait 0.6\nexpect Details active\npress kyc_adhar\nuntil \"Your aadhaar is already verified\" 5\n"
                           "press yes\nwait 0.6\nexpect Adhar active\nexpect-text \"Status : Verified\"\n"
                           "expect-text \"Aadhaar Front (max size 500kb)\"\n"))
        << phone->Output();

    // One verified document is enough, so with PAN verified the pending Aadhaar can't be opened.
    Kyc({{"is_aadharVerified", "Pending"}, {"is_panVerified", "Verified"}});
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_TRUE(phone->Run("press kyc_adhar\nuntil \"You have already submited your pan details you cannot upload multiple "
                           "documents\" 5\npress ok\nwait 0.6\nexpect Details active\n"))
        << phone->Output();

    Kyc({{"state", "Pending"}});
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_TRUE(phone->Run("press kyc_adhar\nwait 0.6\nexpect Adhar active\nexpect-text \"Status : Pending\"\n"))
        << phone->Output();
    // The photos arrive under their names and replace the indicators.
    ASSERT_TRUE(phone->RunUntil([] { return Kyc().kycDetails->adharFrontImage && Kyc().kycDetails->adharBackImage; }, 10));
    ASSERT_TRUE(phone->Run("wait 0.2\nexpect AdharFront/Mask/Photo active\nexpect AdharFront/Mask/Loading inactive\n"
                           "expect AdharBack/Mask/Photo active\n"))
        << phone->Output();
    // Loaded with the record as well, although its page was not opened.
    EXPECT_TRUE(Kyc().kycDetails->panImage);
    // The wizard's panel opens over the page with the document chosen.
    ASSERT_TRUE(phone->Run("press edit_aadhar\nexpect KYC/verifyAadharPanScreen active\n")) << phone->Output();
    EXPECT_EQ(GlobalGameManager::instance->selectId, 0);
}

// Types a bad value into each bank field's pop-up, then completes it. The pop-up stays open with
// its text after a refusal, so the second entry is added to the first.
TEST_F(KycDevServer, FieldPopUpsRefuseThenKeepEachBankDetail) {
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.6\nexpect BankDetails active\n")) << phone->Output();
    struct Case {
        const char* event;
        const char* desc;
        const char* refused;  // typed first
        const char* refusal;
        const char* more;  // typed after the refusal: the field keeps the entry
        const char* kept;
        const char* pageText;
    };
    // In each row the kept text is the refused one followed by the rest: "12345" is refused, "6"
    // is added and "123456" is stored. The bank name starts from nothing, which covers the empty
    // field.
    const Case cases[] = {
        {"edit_account_holder_name", "Enter account holder name.", "Ravi", "Please enter valid Account holder name",
         "Kumar", "RaviKumar", "AccountHolderName/Text"},
        {"edit_account_no", "Enter your bank account no.", "12345", "Please enter valid Bank Account no.", "6",
         "123456", "AccountNo/Text"},
        {"edit_ifsc", "Enter bank IFSC code.", "SBIN", "Please enter valid IFSC code.", "0001234", "SBIN0001234",
         "IFSC/Text"},
        {"edit_bank_name", "Enter bank name", "", "Please enter valid Bank Name.", "Union Bank", "Union Bank",
         "BankName/Text"},
        {"edit_bank_address", "Enter bank address", "Pun", "Please enter valid Bank Address.", "e City", "Pune City",
         "Bank_Address/Text"},
    };
    // A failure in one row is reported with its event and the remaining rows still run.
    for (const Case& c : cases) {
        std::string script = std::string("press ") + c.event + "\nwait 0.3\nexpect FieldPopUp active\n" +
                             "expect FieldPopUp/Header/Text text=Bank Details\nexpect FieldPopUp/Desc text=" + c.desc + "\n";
        if (*c.refused) script += std::string("type FieldPopUp/InputField ") + c.refused + "\n";
        script += std::string("press submit_field\nuntil \"") + c.refusal + "\" 5\npress ok\nwait 0.6\n" +
                  "expect FieldPopUp active\ntype FieldPopUp/InputField " + c.more + "\npress submit_field\nwait 0.6\n" +
                  "expect FieldPopUp inactive\nexpect BankDetails/" + c.pageText + " text=" + c.kept + "\n";
        EXPECT_TRUE(phone->Run(script)) << c.event << "\n" << phone->Output();
    }
    EXPECT_EQ(Kyc().kycDetails->accountNo, "123456");
    EXPECT_EQ(Kyc().kycDetails->bankAddress, "Pune City");
    // The pop-up's close leaves the record as it was.
    EXPECT_TRUE(phone->Run("press edit_account_no\ntype FieldPopUp/InputField 999999\npress close_field\nwait 0.3\n"
                           "expect FieldPopUp inactive\nexpect BankDetails/AccountNo/Text text=123456\n"))
        << phone->Output();

    // A short account number that came with the record is refused at submission.
    CannedKyc({{"is_mobileVerified", "Yes"}, {"acc_holderName", "Ravi Kumar"}, {"accno", "12345"}, {"ifsc", "SBIN0001234"},
               {"bank_name", "Union Bank"}});
    // This account number did not pass through the pop-up, so the submission has to check the
    // length again: five digits are refused and no form is sent.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.6\npress submit_bank_details\nuntil \"Please enter valid account no.\" 5\n"
                           "press ok\n"))
        << phone->Output();
    EXPECT_EQ(Requests(kAddKyc), 0u);
}

// Starts with a refused submission, then saves a changed account number and follows it to the
// server and back.
TEST_F(KycDevServer, BankDetailsNeedAVerifiedMobileThenAreSavedOnce) {
    // Refused for the mobile number before any field is looked at (this holder name would fail too).
    CannedKyc({{"is_mobileVerified", "No"}, {"acc_holderName", "Ab"}, {"accno", "12"}});
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.6\npress submit_bank_details\nuntil \"Please verify your mobile number.\" 5\n"
                           "press ok\nwait 0.6\nexpect BankDetails active\n"))
        << phone->Output();
    EXPECT_EQ(Requests(kAddKyc), 0u);

    // The canned record is used up, so this fetch brings the stored one, whose mobile number is
    // verified.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.6\npress edit_account_no\ntype FieldPopUp/InputField 5566778899\n"
                           "press submit_field\nwait 0.6\n"))
        << phone->Output();
    // Two taps before the loading screen covers the page send one form.
    ASSERT_TRUE(hooks.LateReply("payment", kAddKyc, 1.0));
    // The handler is called directly, twice within one frame. Pressing through the interface would
    // let frames pass, and the loading screen would take the second tap. The reply delayed by one
    // second keeps that screen up long enough to be seen below.
    Kyc().OnClickOnButton("submit_bank_details");
    Kyc().OnClickOnButton("submit_bank_details");
    ASSERT_TRUE(phone->Run("wait 0.2\nexpect-text Loading\n")) << phone->Output();
    ASSERT_TRUE(phone->RunUntil([&] { return !Busy() && Requests(kAddKyc) > 0; }, 10));
    ASSERT_TRUE(phone->Run("wait 0.6\nexpect Details active\n")) << phone->Output();
    const nlohmann::json sent = hooks.Requests("payment", kAddKyc);
    ASSERT_EQ(sent.size(), 1u) << sent.dump();
    EXPECT_EQ(sent[0]["tokenMatched"], true);
    EXPECT_EQ(sent[0]["fields"]["userId"], phone->UserId());
    EXPECT_EQ(sent[0]["fields"]["mobile"], "9811140001");
    EXPECT_EQ(sent[0]["fields"]["bankCity"], "Pune");
    // The order the form went out in shows in the client's log, values masked.
    EXPECT_NE(phone->Output().find("data = userId=" + phone->UserId() +
                                   "&mobile=9811140001&panNo=***&aadharNo=***&accHolderName=***&accno=***&ifsc=***&"
                                   "bankName=***&bankCity=***"),
              std::string::npos);
    EXPECT_EQ(ServerKyc()["accno"], "5566778899");
    // Asks the payment route itself, as the phone would at its next opening. The holder's name was
    // not edited and must come back as the fixture has it.
    const nlohmann::json fetched = hooks.PostRoute(server.PaymentPort(), kGetKyc, {{"userId", phone->UserId()}});
    EXPECT_EQ(fetched["data"]["accno"], "5566778899");
    EXPECT_EQ(fetched["data"]["acc_holderName"], FixtureValues()[5]);
}

// Tries a number that is too short, one that another player has and a free one, then confirms the
// free one with the one-time password.
TEST_F(KycDevServer, AMobileChangeIsStoredOnlyOnceAcceptedThenVerified) {
    // Creates the other player whose number is refused below.
    hooks.Post("users", {{"mobile", "9811140099"}});
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    ASSERT_TRUE(phone->Run("press edit_mobile\nwait 0.3\npress kyc_add_mobile\nwait 0.3\ntype EnterMobile/Mobile 98111\n"
                           "press kyc_submit_mobile\nuntil \"Please enter valid mobile number.\" 5\npress ok\nwait 0.6\n"))
        << phone->Output();
    // The short number was refused on the phone, before any request.
    EXPECT_EQ(Requests("/updateProfile"), 0u);
    // Typing goes on after the "98111" left in the field, which gives the other player's number.
    // After the server's refusal the field is empty and shows its placeholder.
    ASSERT_TRUE(phone->Run("type EnterMobile/Mobile 40099\npress kyc_submit_mobile\nuntil \"Mobile already exist\" 10\n"
                           "press ok\nwait 0.6\nexpect EnterMobile/Mobile text=Mobile number\n"))
        << phone->Output();
    // The next store of the player record (the KYC reply's) keeps the old number.
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(GlobalGameManager::instance->GetPlayerPersonalDetails().mobileNo, "9811140001");
    EXPECT_NE(StoredPlayer(*phone).find(R"("mobileNo":"9811140001")"), std::string::npos);
    EXPECT_EQ(Kyc().changedMobileNumber, "");

    ASSERT_TRUE(phone->Run("press edit_mobile\nwait 0.3\npress kyc_add_mobile\nwait 0.3\ntype EnterMobile/Mobile 9811140077\n"
                           "press kyc_submit_mobile\nuntil \"OTP is sent on your mobile number\" 10\n"))
        << phone->Output();
    // The password is requested after the profile change, so both that request and the end of
    // loading are awaited before the pop-up is closed.
    ASSERT_TRUE(phone->RunUntil([&] { return Requests("/resendOtp") > 0 && !Busy(); }, 10));
    ASSERT_TRUE(phone->Run("wait 0.6\npress ok\nwait 0.6\nexpect MobileOtpVerification active\n")) << phone->Output();
    EXPECT_NE(StoredPlayer(*phone).find(R"("mobileNo":"9811140077")"), std::string::npos);
    EXPECT_EQ(hooks.Get("users/" + phone->UserId())["user"]["mobile"], "9811140077");

    // Submitted empty first, which is refused and leaves the page open for the password.
    ASSERT_TRUE(phone->Run("press submit_otp\nuntil \"Please enter valid OTP\" 5\npress ok\nwait 0.6\n"
                           "type MobileOtpVerification/OTP 1234\n"))
        << phone->Output();
    // Two taps check the password once: a second check would meet the server's refusal of a used one.
    Kyc().OnClickOnButton("submit_otp");
    Kyc().OnClickOnButton("submit_otp");
    ASSERT_TRUE(phone->RunUntil([&] { return !Busy() && Requests("/OtpVerify") > 0; }, 10));
    ASSERT_TRUE(phone->Run("wait 0.6\nexpect Details active\nexpect-text 9811140077\n")) << phone->Output();
    EXPECT_EQ(Requests("/OtpVerify"), 1u);
    ExpectStatus("MobileNo/Status", "Verified", KycPages::kGreen);
    EXPECT_EQ(hooks.Get("users/" + phone->UserId())["user"]["verified"], true);
    // Already verified: asking again says so.
    ASSERT_TRUE(phone->Run("press edit_mobile\nwait 0.3\npress show_verify_mobile\nuntil \"Your mobile number already verified.\" 5\n"))
        << phone->Output();
}

// Another screen can ask for the page the KYC screen opens on, and a visit from the redeem screen
// changes where a saved bank account leads.
TEST_F(KycDevServer, ThePageAskedForShowsOnceAndTheRedeemPathsLeadBack) {
    MainMenuController::instance->SetKycScreen(KYCScreens::BankDetails);
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    EXPECT_TRUE(Page(KYCScreens::BankDetails)->ActiveSelf());
    EXPECT_FALSE(Page(KYCScreens::Details)->ActiveSelf());
    // The wish is used up by the opening and falls back to Details, so the reopening below shows
    // the usual first page.
    EXPECT_EQ(MainMenuController::instance->defaultKycScreen, KYCScreens::Details);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_TRUE(Page(KYCScreens::Details)->ActiveSelf());
    EXPECT_FALSE(Page(KYCScreens::BankDetails)->ActiveSelf());

    // Entered from the redeem screen: a saved bank account leads to the hub, "kyc_details" back to redeem.
    MainMenuController::instance->isComeFromRedeem = true;
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.6\npress submit_bank_details\n")) << phone->Output();
    ASSERT_TRUE(phone->RunUntil([&] { return Requests(kAddKyc) > 0 && !Busy(); }, 10));
    ASSERT_TRUE(phone->Run("until \"Total Balance\" 5\nwait 1\n")) << phone->Output();
    ASSERT_NO_FATAL_FAILURE(OpenKyc());
    ASSERT_TRUE(phone->Run("press kyc_bank\nwait 0.3\ntap BankDetails/TopBar/Back\nwait 0.6\n")) << phone->Output();
    EXPECT_TRUE(MainMenuController::instance->IsScreenActive(MainMenuScreens::Wallet));
}

// Drops the record from the screen to check that a tap fetches it again, then goes through the
// server's other answers to a bank submission.
TEST_F(KycDevServer, ATapWithoutARecordFetchesItAgainAndOtpSendKeepsTheNumber) {
    CannedKyc(nullptr, "0");
    // OpenKyc is not used here, because the refusal's pop-up has to be closed before the page can
    // be tapped.
    ASSERT_TRUE(phone->Run("press kyc\nuntil \"KYC details not found\" 10\npress ok\nwait 0.6\n")) << phone->Output();
    ASSERT_FALSE(Kyc().kycDetails.has_value());
    // The page stays where the tap was, behind the loading screen, until the record is back.
    struct Tap {
        const char* page;
        const char* event;
        const char* then;
    };
    // The first case ends by moving to the bank page, where the second one taps.
    for (const Tap& tap : {Tap{"Details", "kyc_adhar", "press kyc_bank\nwait 0.3\n"},
                           Tap{"BankDetails", "submit_bank_details", ""}}) {
        const size_t fetches = Requests(kGetKyc);
        // Dropped in each round, since the round before has fetched the record again.
        Kyc().kycDetails.reset();
        ASSERT_TRUE(phone->Run(std::string("press ") + tap.event + "\n")) << phone->Output();
        ASSERT_TRUE(phone->RunUntil([&] { return Requests(kGetKyc) > fetches && Kyc().kycDetails && !Busy(); }, 10))
            << tap.event;
        ASSERT_TRUE(phone->Run(std::string("wait 0.6\nexpect ") + tap.page + " active\n" + tap.then))
            << phone->Output();
    }
    // The submit tap without a record led to a fetch and sent no form.
    EXPECT_EQ(Requests(kAddKyc), 0u);

    // Code "4" asks for a one-time password and opens the same page as a mobile change does. No
    // new number was entered, so the stored one must stay.
    ASSERT_TRUE(hooks.CannedReply("payment", kAddKyc, 200, {{"status", true}, {"success", "4"}, {"message", "otp send"}}));
    ASSERT_TRUE(phone->Run("press submit_bank_details\n"
                           "until \"Please enter OTP sent to your mail id.\" 10\npress ok\nwait 0.6\n"
                           "expect MobileOtpVerification active\n"))
        << phone->Output();
    EXPECT_EQ(GlobalGameManager::instance->GetPlayerPersonalDetails().mobileNo, "9811140001");

    // A refusal with a message shows that message as it came; the next one has none and gets the
    // general text. The way through "kyc_details" leaves the password page first.
    ASSERT_TRUE(hooks.CannedReply("payment", kAddKyc, 200, {{"status", false}, {"success", "6"}, {"message", "Bank details are under review"}}));
    ASSERT_TRUE(phone->Run("press kyc_details\nwait 0.3\npress kyc_bank\nwait 0.6\npress submit_bank_details\n"
                           "until \"Bank details are under review\" 10\npress ok\n"))
        << phone->Output();
    ASSERT_TRUE(hooks.CannedReply("payment", kAddKyc, 200, {{"status", false}, {"success", "0"}}));
    ASSERT_TRUE(phone->Run("wait 0.6\npress submit_bank_details\nuntil \"Something went wrong.\" 10\npress ok\n"))
        << phone->Output();
}

}  // namespace
