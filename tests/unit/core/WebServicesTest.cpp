/*
 * Drives WebServices inside a started game against a local HTTP server and checks both ends: what
 * the server received and what the callbacks were given. The fixture points the server addresses
 * in the game's settings at that one server and tells the roles apart by path prefix. Requests
 * finish while the game runs its frames, so a test sends, runs frames until enough replies have
 * arrived, and then looks at them. Replies may come back in another order than they were sent,
 * which is why several tests sort them by path or name. Other tests cut the network or shorten the
 * timeout to see how failures are reported.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/OTPData.h"
#include "core/net/requests/RegistrationData.h"
#include "core/net/requests/UpdateProfileData.h"
#include "core/state/GlobalGameManager.h"
#include "support/LocalHttpServer.h"
#include "unit/core/GameFixture.h"
#include "unit/platform/HttpTestHelpers.h"

namespace {

using testing_support::HttpReply;
using testing_support::HttpRequestSeen;
using testing_support::LocalHttpServer;

// Holds the four arguments of one callback, in the callback's own order.
struct Reply {
    RequestType code;
    std::string response;
    bool showErrors;
    std::string error;
};

// Every server role points at one local server that answers by path.
class WebServicesTest : public coretest::GameTest {
protected:
    // The paths decide the answer: /hang gets none, /getRoomDetails fails with status 500,
    // /picture.png returns a real image, and any other path gets a small JSON success.
    WebServicesTest()
        : server([this](const HttpRequestSeen& r) {
              HttpReply reply;
              reply.hang = r.target == "/hang";
              reply.status = r.target == "/getRoomDetails" ? 500 : 200;
              reply.body = r.target == "/getRoomDetails" ? "oops"
                           : r.target == "/picture.png"  ? EncodedPicture(3, 2, true)
                                                         : R"({"status":true})";
              return reply;
          }) {
        // The addresses contain the running server's own URL, so they are filled in here, once the
        // server member exists, and before StartGame so that the game starts with them.
        // WebServices::instance is read after the start for the same reason.
        overrides = {{"apiBaseUrl", server.Url("")},
                     {"tournamentBaseUrl", server.Url("/t")},
                     {"paymentBaseUrl", server.Url("/p")},
                     {"secondPaymentBaseUrl", server.Url("/q")},
                     {"accessToken", "tok-SECRET-123"}};
        StartGame();
        web = WebServices::instance;
    }

    // Each callback appends to the fixture's list through this, so the requests of a test share
    // one list and must not outlive the fixture.
    ServerResponseCallback Record() {
        return [this](RequestType code, const std::string& response, bool show, const std::string& error) {
            replies.push_back({code, response, show, error});
        };
    }
    // Waits for at least n replies, so a surplus one does not fail here. Tests that demand exactly
    // one keep running frames and count again.
    bool WaitReplies(size_t n) {
        return RunUntil([&] { return replies.size() >= n; });
    }

    LocalHttpServer server;
    WebServices* web = nullptr;
    std::vector<Reply> replies;
};

TEST_F(WebServicesTest, EveryRequestTypeGoesToItsEndpoint) {
    for (int i = 0; i < kRequestTypeCount; ++i)
        web->SendRequest(static_cast<RequestType>(i), "{}", true, true, Record());
    ASSERT_TRUE(WaitReplies(kRequestTypeCount));
    // Counts requests by path. Looking up a path that was not requested gives 0, which then fails
    // the expectation.
    std::map<std::string, int> seen;
    for (const auto& r : server.Requests()) ++seen[r.target];
    EXPECT_EQ(seen["/login"], 1);
    // Two request types share this address, and the same goes for the next one; the prefixes /p,
    // /q and /t further down show which base address was used.
    EXPECT_EQ(seen["/resendOtp"], 2);      // ResendOtp and ForgotPassword
    EXPECT_EQ(seen["/updateProfile"], 2);  // UpdateProfile and ChangeMobile
    EXPECT_EQ(seen["/p/index.php/Kyc/getKyc"], 1);
    EXPECT_EQ(seen["/p/Withdraw/addWithdrawAmount"], 1);
    EXPECT_EQ(seen["/q/PhpApis/index.php/Withdraw/addWithdrawAmount"], 1);
    EXPECT_EQ(seen["/t/getWinLossTourHistory"], 1);
    EXPECT_EQ(seen["/getMaintainance"], 1);
    for (int i = 0; i < kRequestTypeCount; ++i) {
        // GAME_URLS is indexed by request type. Cutting off the server's base address leaves the
        // path in the form in which the server records it.
        const std::string path = GameConstant::GAME_URLS[i].substr(server.Url("").size());
        EXPECT_GE(seen[path], 1) << RequestTypeName(static_cast<RequestType>(i)) << " " << path;
    }
    for (const auto& r : replies) {
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.showErrors);
    }
}

TEST_F(WebServicesTest, BodiesContentTypeAndHeaders) {
    UpdateProfileData profile;
    profile.userId = "42";
    profile.name = "José";
    web->SendRequest(RequestType::GetSettings, "{}", true, true, Record());
    web->SendRequest(RequestType::UpdateProfile, RequestBody(profile), true, true, Record());
    web->SendRequest(RequestType::Report, R"({"message":"café ₹"})", true, true, Record());
    web->SendRequest(RequestType::GetMaintenance, "", true, true, Record());
    // When form fields are passed, they replace the text body and the content type changes with
    // them.
    web->SendRequest(RequestType::SetKycDetails, "ignored", true, true, Record(),
                     engine::HttpFields{{"userId", "42"}, {"bankName", "S B&I"}});
    ASSERT_TRUE(WaitReplies(5));
    // The five requests go to five different paths, so the path identifies each one whatever order
    // they arrive in.
    std::map<std::string, HttpRequestSeen> byPath;
    for (const auto& r : server.Requests()) byPath[r.target] = r;

    const auto& settings = byPath["/getSettings"];
    EXPECT_EQ(settings.method, "POST");
    EXPECT_EQ(settings.body, "{}");
    EXPECT_EQ(settings.Header("content-type"), "application/json");
    EXPECT_EQ(settings.Header("x-access-token"), "tok-SECRET-123");
    EXPECT_EQ(settings.Header("access-control-allow-origin"), "*");
    EXPECT_EQ(byPath["/updateProfile"].body,
              R"({"userId":"42","name":"Jos\u00E9","email":null,"mobile":null,"country_name":null})");
    EXPECT_EQ(byPath["/support"].body, R"({"message":"caf? ?"})");
    EXPECT_EQ(byPath["/getMaintainance"].body, "");
    EXPECT_EQ(byPath["/getMaintainance"].Header("content-length"), "0");
    const auto& form = byPath["/p/index.php/Kyc/addKyc"];
    // Values are percent-encoded. Without that, the & in the bank name would start a new field.
    EXPECT_EQ(form.body, "userId=42&bankName=S%20B%26I");
    EXPECT_EQ(form.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(form.Header("x-access-token"), "tok-SECRET-123");
}

TEST_F(WebServicesTest, ErrorStatusesAndTransportFailuresReachTheCallbackAsReplies) {
    web->SendRequest(RequestType::GetRoomDetails, "{}", true, true, Record());
    ASSERT_TRUE(WaitReplies(1));
    EXPECT_EQ(replies[0].code, RequestType::GetRoomDetails);
    // An error status is still an answer: its body is handed on and the error text stays empty, so
    // the callback can't tell from the error that the status was 500.
    EXPECT_EQ(replies[0].response, "oops");
    EXPECT_EQ(replies[0].error, "");

    // Nobody listens: an empty reply and an empty error text.
    GameConstant::GAME_URLS[0] = "http://127.0.0.1:1/signUp";
    web->SendRequest(RequestType::Registration, "{}", true, true, Record());
    ASSERT_TRUE(WaitReplies(2));
    // For a transport failure too the error text is empty; the empty response is the sign that
    // nothing came back.
    EXPECT_EQ(replies[1].response, "");
    EXPECT_EQ(replies[1].error, "");
}

TEST_F(WebServicesTest, ARequestThatNeverAnswersEndsAtTheTimeOut) {
    // Shortened so that the request to the silent path ends quickly.
    app->Http().SetTimeout(std::chrono::milliseconds(300));
    GameConstant::GAME_URLS[1] = server.Url("/hang");
    web->SendRequest(RequestType::Login, "{}", true, true, Record());
    ASSERT_TRUE(WaitReplies(1));
    EXPECT_EQ(replies[0].code, RequestType::Login);
    EXPECT_EQ(replies[0].response, "");
    EXPECT_EQ(replies[0].error, "");
    // The reason reaches the log alone, as the callback gets two empty texts.
    EXPECT_TRUE(capture->Contains("Login failed: "));
}

TEST_F(WebServicesTest, OfflineCallsBackOnceAfterTwoSecondsAndSendsNothing) {
    app->Network().Force(false);
    web->SendRequest(RequestType::Login, "{}", true, true, Record());
    // Of the three calls, just the first may produce a reply: this one passes false as its third
    // argument and the next has no callback.
    web->SendRequest(RequestType::GetSettings, "{}", false, true, Record());
    web->SendRequest(RequestType::GetMaintenance, "{}", true, true, nullptr);
    // Measured on the game's own clock, which advances with the frames run below. The five-second
    // limit keeps a missing callback from looping for ever.
    const double sent = app->Time().Time();
    while (replies.empty() && app->Time().Time() - sent < 5) app->RunFrame();
    ASSERT_EQ(replies.size(), 1u);
    // The delay is noticed on a frame, so it may be late by one frame of 1/30 second but not
    // early. The 1e-9 allows for rounding.
    EXPECT_NEAR(app->Time().Time() - sent, 2.0, 1.0 / 30 + 1e-9);
    EXPECT_GE(app->Time().Time() - sent, 2.0 - 1e-9);
    EXPECT_EQ(replies[0].code, RequestType::Login);
    EXPECT_EQ(replies[0].response, "");
    EXPECT_TRUE(replies[0].showErrors);
    EXPECT_EQ(replies[0].error, "Internet Connection not available.");
    // Runs on for another 90 frames so that a second or late callback would show up.
    app->RunFrames(90);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebServicesTest, DirectFormPostsCarryTheTokenAndAlwaysCallBackOnce) {
    std::vector<std::pair<std::string, std::string>> direct;
    const auto record = [&](const std::string& reply, const std::string& error) { direct.emplace_back(reply, error); };
    // PostForm takes a path and a callback with two texts, reply and error, without a request
    // type. The callbacks write into a local list, so the test waits for each one before it goes
    // on.
    web->PostForm("/withdraw", {{"userId", "42"}, {"upi_id", "a b@x"}}, record);
    ASSERT_TRUE(RunUntil([&] { return direct.size() == 1; }));
    EXPECT_EQ(direct[0], std::make_pair(std::string(R"({"status":true})"), std::string()));
    const HttpRequestSeen seen = server.Requests().back();
    EXPECT_EQ(seen.target, "/withdraw");
    EXPECT_EQ(seen.body, "userId=42&upi_id=a%20b%40x");
    EXPECT_EQ(seen.Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.Header("x-access-token"), "tok-SECRET-123");

    app->Http().SetTimeout(std::chrono::milliseconds(300));
    web->PostForm("/hang", {}, record);
    ASSERT_TRUE(RunUntil([&] { return direct.size() == 2; }));
    EXPECT_EQ(direct[1], std::make_pair(std::string(), std::string()));
    EXPECT_TRUE(capture->Contains("/hang failed: "));

    // Earlier posts have already reached the server, so the offline check compares with this count
    // and not with zero.
    const size_t sentBefore = server.RequestCount();
    app->Network().Force(false);
    web->PostForm("/withdraw", {{"userId", "42"}}, record);
    ASSERT_TRUE(RunUntil([&] { return direct.size() == 3; }));
    // Being offline is reported with a message, unlike the timeout above, where both texts were
    // empty.
    EXPECT_EQ(direct[2], std::make_pair(std::string(), std::string(WebServices::kOfflineMessage)));
    app->RunFrames(90);
    EXPECT_EQ(direct.size(), 3u);
    EXPECT_EQ(server.RequestCount(), sentBefore);
}

TEST_F(WebServicesTest, MultipartPostsSendTheFileBytesFromMemoryLikeAForm) {
    std::vector<std::pair<std::string, std::string>> direct;
    const auto record = [&](const std::string& reply, const std::string& error) {
        direct.emplace_back(reply, error);
    };
    // The length is given because the data contains a zero byte; without it the string would end
    // there, after 8 of the 10 bytes. That makes the comparison below prove that the file is sent
    // whole.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    engine::HttpFilePart file{
        .field = "file", .fileName = "file.png", .contentType = "image/png", .data = bytes};
    web->PostMultipart("/updateimage", {{"userid", "42"}}, file, record);
    ASSERT_TRUE(RunUntil([&] { return direct.size() == 1; }));
    EXPECT_EQ(direct[0].first, R"({"status":true})");
    const HttpRequestSeen seen = server.Requests().back();
    EXPECT_EQ(seen.target, "/updateimage");
    EXPECT_TRUE(seen.Header("content-type").starts_with("multipart/form-data; boundary="));
    EXPECT_EQ(seen.Header("x-access-token"), "tok-SECRET-123");
    // A blank line separates the headers of a part from its value, so this matches the value 42 as
    // well as the field name.
    EXPECT_NE(seen.body.find("name=\"userid\"\r\n\r\n42\r\n"), std::string::npos);
    EXPECT_NE(
        seen.body.find("name=\"file\"; filename=\"file.png\"\r\nContent-Type: image/png\r\n\r\n" + bytes),
        std::string::npos);

    const size_t sentBefore = server.RequestCount();
    app->Network().Force(false);
    web->PostMultipart("/updateimage", {{"userid", "42"}}, file, record);
    ASSERT_TRUE(RunUntil([&] { return direct.size() == 2; }));
    EXPECT_EQ(direct[1].second, WebServices::kOfflineMessage);
    EXPECT_EQ(server.RequestCount(), sentBefore);
}

// Sends passwords and a one-time code by each route, JSON body and form fields, and searches every
// log line for them. The access token contains SECRET as well, so a logged header would also be
// caught.
TEST_F(WebServicesTest, LogsNeverCarrySecrets) {
    LoginData login;
    login.email = "9876543210";
    login.password = "pw-SECRET-1";
    OTPData otp;
    otp.mobile = "9876543210";
    otp.otp = "918273";
    RegistrationData signUp;
    signUp.password = "pw-SECRET-2";
    web->SendRequest(RequestType::Login, RequestBody(login), true, true, Record());
    web->SendRequest(RequestType::OtpVerification, RequestBody(otp), true, true, Record());
    web->SendRequest(RequestType::Registration, RequestBody(signUp), true, true, Record());
    web->SendRequest(RequestType::ChangePassword, "", true, true, Record(),
                     engine::HttpFields{{"userId", "1"}, {"newPassword", "pw-SECRET-3"}});
    ASSERT_TRUE(WaitReplies(4));
    // Proves that the calls were logged at all; otherwise the search below could pass on an empty
    // log.
    EXPECT_TRUE(capture->Contains("Calling API sending data requestCode = Login  data = "));
    for (const auto& line : capture->Lines())
        for (const char* secret : {"SECRET", "918273"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_NE(server.Requests()[0].body.find("pw-SECRET-1"), std::string::npos);  // the server still gets it
}

TEST_F(WebServicesTest, ProgressUploadCarriesTheRecordText) {
    // Storing the progress is enough to start the upload; the test itself sends no request. The
    // user id is set first because it is part of the body.
    auto* ggm = GlobalGameManager::instance;
    ggm->SetUserId("42");
    PlayerProgressData progress;
    progress.Count(GameMode::ONLINE, MatchCounters::ClassicWin) = 1;
    ggm->SetPlayerProgressData(progress, true);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& r : server.Requests())
            if (r.target == "/updateplayerProgress") return true;
        return false;
    }));
    for (const auto& r : server.Requests()) {
        if (r.target != "/updateplayerProgress") continue;
        // The record travels as a string inside the JSON and not as a nested object, hence the
        // escaped quotes. One online classic win sits at index 1 * 4 + 0 = 4.
        EXPECT_EQ(r.body,
                  R"({"userId":"42","playerProgress":"{\"profilePicture\":\"user\",\"socialId\":\"\",)"
                  R"(\"winMatches\":[0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}"})");
    }
    // The local copy must hold the same record text that was uploaded.
    EXPECT_EQ(Stored("PlayerProgressData"), progress.ToText());
}

TEST_F(WebServicesTest, DownloadImage) {
    std::vector<std::pair<std::string, engine::SpriteRef>> got;
    auto record = [&](engine::SpriteRef picture, const std::string& name) {
        got.emplace_back(name, picture);
    };
    web->DownloadImage(server.Url("/picture.png"), "me", record);
    // The server answers this path with JSON and status 200, so the download succeeds and decoding
    // is what fails.
    web->DownloadImage(server.Url("/not-a-picture"), "broken", record);
    web->DownloadImage("http://127.0.0.1:1/x.png", "refused", record);
    ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
    // The three downloads may finish in any order, so they are looked up by the name that comes
    // back with each picture. A failure also calls back, with an empty picture under its own name.
    std::map<std::string, engine::SpriteRef> byName(got.begin(), got.end());
    ASSERT_TRUE(byName["me"].texture);
    EXPECT_EQ(byName["me"].texture->width, 3);
    EXPECT_TRUE(byName["broken"].Empty());
    EXPECT_TRUE(byName["refused"].Empty());

    app->Network().Force(false);
    web->DownloadImage_banner(server.Url("/picture.png"), "offline", record);
    // No frame has run since the call: offline, the callback comes before DownloadImage_banner
    // returns. A caller must have its state ready beforehand, in contrast to SendRequest, which
    // waits two seconds.
    ASSERT_EQ(got.size(), 4u);  // at once
    EXPECT_EQ(got.back().first, "offline");
    EXPECT_TRUE(got.back().second.Empty());
}

}  // namespace
