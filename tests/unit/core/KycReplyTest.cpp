#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/net/replies/KycReply.h"
#include "core/util/LogRedactor.h"

namespace {

const char* kFullReply = R"({"success":"1","data":{
    "kyc_status":"Verified","adharCard_no":"123412341234","adharUserName":"Asha Rao",
    "panCard_no":"ABCDE1234F","panUserName":"ASHA RAO",
    "adharFron_img":"http://127.0.0.1/a-front.png","adharBack_img":"http://127.0.0.1/a-back.png",
    "pan_img":"http://127.0.0.1/pan.png",
    "bank_name":"State Bank","accno":"004512345678","ifsc":"SBIN0001234","bank_city":"Pune",
    "acc_holderName":"Asha Rao",
    "is_mobileVerified":"Yes","is_aadharVerified":"Verified","is_panVerified":"Rejected: blurred",
    "is_bankVerified":"under review",
    "aadharRejectionReason":null,"panRejectionReason":"Photo blurred","bankRejectionReason":""}})";

TEST(KycReply, FillsBothRecordsFromTheSameKeys) {
    const KycReply reply(kFullReply);
    ASSERT_TRUE(reply.Found());
    EXPECT_TRUE(reply.KycApproved());

    const KycDetails d = reply.Details("42");
    EXPECT_EQ(d.userId, 42);
    EXPECT_EQ(d.adharNo, "123412341234");
    EXPECT_EQ(d.aadharUserName, "Asha Rao");
    EXPECT_EQ(d.panNo, "ABCDE1234F");
    EXPECT_EQ(d.panUserName, "ASHA RAO");
    EXPECT_EQ(d.adharFrontImageURL, "http://127.0.0.1/a-front.png");
    EXPECT_EQ(d.adharBackImageURL, "http://127.0.0.1/a-back.png");
    EXPECT_EQ(d.panImageURL, "http://127.0.0.1/pan.png");
    EXPECT_EQ(d.bankName, "State Bank");
    EXPECT_EQ(d.accountNo, "004512345678");
    EXPECT_EQ(d.ifscCode, "SBIN0001234");
    EXPECT_EQ(d.bankAddress, "Pune");
    EXPECT_EQ(d.accountHolderName, "Asha Rao");
    EXPECT_EQ(d.mobileStatus, "Verified");
    EXPECT_TRUE(d.isMobileVerified);
    EXPECT_EQ(d.adharStatus, "Verified");
    EXPECT_TRUE(d.isAdharVerified);
    EXPECT_EQ(d.panStatus, "Rejected: blurred");
    EXPECT_FALSE(d.isPanVerified);
    EXPECT_EQ(d.bankStatus, "Pending");
    EXPECT_FALSE(d.isBankVerified);
    EXPECT_EQ(d.adharRejectionMessage, "");
    EXPECT_EQ(d.panRejectionMessage, "Photo blurred");
    EXPECT_EQ(d.bankRejectionMessage, "");
    EXPECT_FALSE(d.adharFrontImage);

    const KycDetails2 d2 = reply.Details2("42");
    EXPECT_EQ(d2.userId, "42");
    EXPECT_EQ(d2.adharNo, d.adharNo);
    EXPECT_EQ(d2.panNo, d.panNo);
    EXPECT_EQ(d2.accountNo, d.accountNo);
    EXPECT_EQ(d2.ifscCode, d.ifscCode);
    EXPECT_EQ(d2.bankName, d.bankName);
    EXPECT_EQ(d2.bankAddress, d.bankAddress);
    EXPECT_EQ(d2.accountHolderName, d.accountHolderName);
    EXPECT_EQ(d2.panImageURL, d.panImageURL);
    EXPECT_EQ(d2.mobileStatus, d.mobileStatus);
    EXPECT_EQ(d2.adharStatus, d.adharStatus);
    EXPECT_EQ(d2.panStatus, d.panStatus);
    EXPECT_EQ(d2.bankStatus, d.bankStatus);
    EXPECT_EQ(d2.panRejectionMessage, d.panRejectionMessage);
    EXPECT_TRUE(d2.isMobileVerified && d2.isAdharVerified && !d2.isPanVerified && !d2.isBankVerified);

    PlayerPersonalDetails player;
    reply.ApplyTo(player);
    EXPECT_TRUE(player.isKycApproved);
}

TEST(KycReply, StatusRules) {
    struct Case {
        std::optional<std::string> text;
        std::string status;
        bool verified;
    };
    const Case documents[] = {
        {std::nullopt, "Pending", false},
        {"", "Pending", false},
        {"Submitted", "Pending", false},
        {"verified", "Pending", false},  // the words are matched as written
        {"Rejected", "Rejected", false},
        {"Rejected: name differs", "Rejected: name differs", false},
        {"Verified", "Verified", true},
        {"Not Verified", "Not Verified", true},  // containment, as the server's texts are read everywhere
    };
    for (const auto& c : documents) {
        EXPECT_EQ(KycReply::DocumentStatus(c.text), c.status) << c.text.value_or("<missing>");
        EXPECT_EQ(KycReply::HoldsVerified(KycReply::DocumentStatus(c.text)), c.verified);
    }
    const Case mobiles[] = {
        {std::nullopt, "Pending", false}, {"No", "Pending", false}, {"", "Pending", false},
        {"yes", "Pending", false},        {"Yes", "Verified", true},
    };
    for (const auto& c : mobiles) EXPECT_EQ(KycReply::MobileStatus(c.text), c.status) << c.text.value_or("<missing>");
}

TEST(KycReply, MissingNullAndOddValuesGiveSafeDefaults) {
    const KycReply reply(R"({"success":1,"data":{"is_aadharVerified":null,"accno":12345,"kyc_status":null}})");
    ASSERT_TRUE(reply.Found());
    EXPECT_FALSE(reply.KycApproved());
    const KycDetails d = reply.Details("not a number");
    EXPECT_EQ(d.userId, 0);
    EXPECT_EQ(d.adharStatus, "Pending");
    EXPECT_EQ(d.panStatus, "Pending");
    EXPECT_EQ(d.mobileStatus, "Pending");
    EXPECT_FALSE(d.isMobileVerified);
    EXPECT_EQ(d.accountNo, "12345");  // a number prints as the number
    EXPECT_EQ(d.adharNo, "");
    EXPECT_EQ(reply.Details2("").userId, "");

    PlayerPersonalDetails player;
    player.isKycApproved = true;
    reply.ApplyTo(player);
    EXPECT_FALSE(player.isKycApproved);
}

TEST(KycReply, OnlySuccessOneIsFound) {
    struct Case {
        const char* text;
        bool found;
        const char* msg;
    };
    const Case cases[] = {
        {R"({"success":"1","data":{}})", true, ""},
        {R"({"success":" 1 ","data":{}})", true, ""},
        {R"({"success":"0","msg":"KYC not found"})", false, "KYC not found"},
        {R"({"success":2,"msg":"Try later"})", false, "Try later"},
        {R"({"msg":"no success key"})", false, "no success key"},
        {R"({"success":"1.0"})", false, ""},
        {"not json", false, ""},
        {"", false, ""},
        {"[1]", false, ""},
    };
    for (const auto& c : cases) {
        const KycReply reply(c.text);
        EXPECT_EQ(reply.Found(), c.found) << c.text;
        EXPECT_EQ(reply.Message(), c.msg) << c.text;
    }
    // "data" as a list is read from its first record; a found reply without "data" reads all empty.
    EXPECT_EQ(KycReply(R"({"success":"1","data":[{"panCard_no":"P1"}]})").Details("1").panNo, "P1");
    EXPECT_EQ(KycReply(R"({"success":"1"})").Details("1").bankStatus, "Pending");
}

TEST(KycReply, LoggedRepliesAndFormsCarryNoDocumentOrBankDetail) {
    const std::string logged = LogRedactor::Redact(kFullReply);
    for (const char* secret : {"123412341234", "Asha Rao", "ASHA RAO", "ABCDE1234F", "a-front.png", "a-back.png",
                               "pan.png", "State Bank", "004512345678", "SBIN0001234", "Pune"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in " << logged;
    EXPECT_NE(logged.find(R"("kyc_status":"Verified")"), std::string::npos);
    EXPECT_NE(logged.find(R"("panRejectionReason":"Photo blurred")"), std::string::npos);

    const std::string form = LogRedactor::Redact({{"userId", "42"},
                                                  {"mobile", "9876543210"},
                                                  {"panNo", ""},
                                                  {"aadharNo", ""},
                                                  {"accHolderName", "Asha Rao"},
                                                  {"accno", "004512345678"},
                                                  {"ifsc", "SBIN0001234"},
                                                  {"bankName", "State Bank"},
                                                  {"bankCity", "Pune"}});
    EXPECT_EQ(form,
              "userId=42&mobile=9876543210&panNo=***&aadharNo=***&accHolderName=***&accno=***&ifsc=***&"
              "bankName=***&bankCity=***");
}

}  // namespace
