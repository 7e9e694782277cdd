/*
 * Exercises the HTTP client over real sockets against small servers on the loopback address. The
 * fixture's server picks its reply from the request target and records what it received, so a test
 * can check both the bytes sent and the response handed back. Callbacks run only while the network
 * step is polled, which is why the tests send a request and then poll until a condition holds.
 * Failures arrive through the same callback as replies, told apart by the error field. Later tests
 * start servers of their own for cross-origin redirects, TLS and pictures.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/log/Logger.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "unit/platform/HttpTestHelpers.h"

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::HttpReply;
using testing_support::HttpRequestSeen;
using testing_support::LocalHttpServer;

namespace {

using Headers = std::map<std::string, std::string>;

// Members are destroyed in reverse order, so the client goes first, while the step and the log it
// was built with still exist.
class HttpClientTest : public ::testing::Test {
protected:
    // Sends the request and polls until its callback ran; the response it got.
    HttpResponse Fetch(HttpRequest request) {
        // Stays empty until the callback runs. If polling gives up after its ten-second bound, the
        // expectation fails and the caller gets a default response instead of reading an empty
        // optional.
        std::optional<HttpResponse> got;
        http.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(PollUntil(step, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(server.Port()); }

    // Targets with no rule of their own fall through to the JSON reply at the end, so a test may
    // use a path such as "/login" or "/a" without registering it.
    LocalHttpServer server{[](const HttpRequestSeen& r) {
        if (r.target == "/fail") return HttpReply{500, {{"Content-Type", "text/plain"}}, "database down"};
        // The last value set to true leaves the request without an answer, which the timeout test
        // depends on.
        if (r.target == "/hang") return HttpReply{200, {}, "", true};
        if (r.target == "/drop") return HttpReply{.drop = true};
        // Matched by prefix, as is "/final", because the redirect target carries a query string.
        if (r.target.starts_with("/moved"))
            return HttpReply{302, {{"Location", "/final?from=moved"}}, "see elsewhere"};
        if (r.target.starts_with("/final"))
            return HttpReply{200, {{"Content-Type", "text/plain"}}, "arrived"};
        return HttpReply{200, {{"Content-Type", "application/json"}}, R"({"status":"ok"})"};
    }};
    engine::NetworkStep step;
    engine::Logger log;
    engine::Logger::Capture logged{log};
    HttpClient http{step, log};
};

TEST_F(HttpClientTest, RawPostSendsExactlyTheBodyAndHeaders) {
    struct Case {
        const char* what;
        std::string body;
    };
    // The binary case gives its length of 3 explicitly. Built from the literal alone, the string
    // would end at the leading zero byte and the case would test nothing beyond the text.
    const Case cases[] = {
        {"json", R"({"mobileNo":"9876543210","password":"s3cret"})"},
        {"empty", ""},
        {"non-ascii and binary",
         std::string(
             "\xE2\x82\xB9 \xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87 ") +
             std::string("\0\x01\xff", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The server lives through the whole loop, so each case compares against the count before
        // it. Exactly one more request shows that nothing was sent twice.
        const size_t before = server.RequestCount();
        const HttpResponse r = Fetch(HttpRequest::PostRaw(server.Url("/login"), c.body, "application/json")
                                         .Header("x-access-token", "tok-123"));
        EXPECT_TRUE(r.Ok()) << r.errorText;
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, R"({"status":"ok"})");
        EXPECT_EQ(r.contentType, "application/json");
        ASSERT_EQ(server.RequestCount(), before + 1);
        const HttpRequestSeen seen = server.Requests().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.target, "/login");
        // The whole map is compared, so a header the client adds on its own fails the test just as
        // a missing one does. The map holds names in lower case, although the wire has "Host".
        EXPECT_EQ(seen.HeaderMap(), (Headers{{"host", Host()},
                                             {"accept", "*/*"},
                                             {"x-access-token", "tok-123"},
                                             {"content-type", "application/json"},
                                             {"content-length", std::to_string(c.body.size())}}));
        EXPECT_EQ(seen.body, c.body);
        // The body must also be the very last bytes on the wire, with nothing trailing it.
        EXPECT_EQ(seen.raw.substr(seen.raw.size() - c.body.size()), c.body);
    }
}

TEST_F(HttpClientTest, FormPostEncodesEveryFieldInOrder) {
    const HttpResponse r = Fetch(
        HttpRequest::PostForm(server.Url("/updateDeviceToken"),
                              {{"user_id", "42"}, {"device_token", "a b&c=d"}, {"name", "\xE2\x82\xB9"}}));
    EXPECT_TRUE(r.Ok());
    const HttpRequestSeen seen = server.Requests().back();
    EXPECT_EQ(seen.method, "POST");
    // A space becomes %20 rather than a plus sign, the separators & and = inside a value become
    // %26 and %3D, and the three UTF-8 bytes of the rupee sign are escaped one by one.
    EXPECT_EQ(seen.body, "user_id=42&device_token=a%20b%26c%3Dd&name=%E2%82%B9");
    EXPECT_EQ(seen.HeaderMap(), (Headers{{"host", Host()},
                                         {"accept", "*/*"},
                                         {"content-type", "application/x-www-form-urlencoded"},
                                         {"content-length", std::to_string(seen.body.size())}}));
}

TEST_F(HttpClientTest, MultipartPostCarriesFieldsThenTheFileBytes) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("ludo-http-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Explicit lengths keep the zero byte in the data. An upload that treated the file as text
    // would stop there or alter the line endings.
    const std::string fileBytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\xff body", 7);
    std::ofstream(dir / "aadhaar.png", std::ios::binary) << fileBytes;

    // The file part leaves its third value empty, and the name sent is then the last component of
    // the path, "aadhaar.png", without the directory.
    const HttpResponse r =
        Fetch(HttpRequest::PostMultipart(server.Url("/addKyc"), {{"user_id", "42"}, {"type", "PAN"}},
                                         {"document", (dir / "aadhaar.png").string(), "", "image/png"})
                  .Header("x-access-token", "tok"));
    EXPECT_TRUE(r.Ok()) << r.errorText;
    const HttpRequestSeen seen = server.Requests().back();
    // The client chooses the boundary itself, so the expected body can only be built after reading
    // it back from the content type.
    const std::string type = seen.Header("content-type");
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_TRUE(type.starts_with(prefix)) << type;
    // Each part opens with two dashes and the boundary; the closing line repeats this and adds two
    // more dashes.
    const std::string b = "--" + type.substr(prefix.size());
    const std::string expected =
        b + "\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n42\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"type\"\r\n\r\nPAN\r\n" + b +
        "\r\nContent-Disposition: form-data; name=\"document\"; filename=\"aadhaar.png\"\r\n"
        "Content-Type: image/png\r\n\r\n" +
        fileBytes + "\r\n" + b + "--\r\n";
    EXPECT_EQ(seen.body, expected);
    EXPECT_EQ(seen.HeaderMap(), (Headers{{"host", Host()},
                                         {"accept", "*/*"},
                                         {"x-access-token", "tok"},
                                         {"content-type", type},
                                         {"content-length", std::to_string(expected.size())}}));

    // A file that cannot be read is reported through the callback as a bad request, with its name
    // in the error text.
    const HttpResponse missing = Fetch(HttpRequest::PostMultipart(
        server.Url("/addKyc"), {}, {"document", (dir / "gone.png").string(), "", "image/png"}));
    EXPECT_EQ(missing.error, HttpError::BadRequest);
    EXPECT_NE(missing.errorText.find("gone.png"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, GetSendsHeadersAndGivesTheReply) {
    const HttpResponse r =
        Fetch(HttpRequest::Get(server.Url("/leaderboard?page=2")).Header("x-access-token", "tok"));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.body, R"({"status":"ok"})");
    const HttpRequestSeen seen = server.Requests().back();
    // Comparing the raw bytes fixes the order of the headers as well, and shows that a GET carries
    // no content type or length.
    EXPECT_EQ(seen.raw, "GET /leaderboard?page=2 HTTP/1.1\r\nHost: " + Host() +
                            "\r\nAccept: */*\r\nx-access-token: tok\r\n\r\n");
}

// A status of 500 means the exchange itself worked, so the error stays None and the body is kept,
// yet Ok() is false. Callers that look only at the error field would take this for success.
TEST_F(HttpClientTest, ServerErrorIsAReplyWithItsBody) {
    const HttpResponse r = Fetch(HttpRequest::Get(server.Url("/fail")));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "database down");
    EXPECT_EQ(r.error, HttpError::None);
    EXPECT_FALSE(r.Ok());
}

TEST_F(HttpClientTest, RefusedConnectionIsATransportError) {
    // A port that was just free and has no listener.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one when the socket is bound.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The chosen port has to be read back before the socket is closed. The socket never listened,
    // so a later connection to that port is refused.
    socklen_t size = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &size);
    ::close(s);
    const HttpResponse r = Fetch(HttpRequest::PostRaw(
        "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/login", "{}", "application/json"));
    EXPECT_EQ(r.error, HttpError::Refused) << r.errorText;
    // Status 0 marks that no HTTP reply arrived at all.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.errorText.empty());
}

TEST_F(HttpClientTest, APostWhoseConnectionClosesWithoutAReplyIsSentOnceAndFails) {
    // A GET first leaves a kept-alive connection that a resending client would reuse.
    ASSERT_TRUE(Fetch(HttpRequest::Get(server.Url("/warm"))).Ok());
    // Raw and form bodies are both tried. Sending either again could carry out the same action
    // twice, so a lost reply has to surface as an error.
    for (const auto& request : {HttpRequest::PostRaw(server.Url("/drop"), "{}", "application/json"),
                                HttpRequest::PostForm(server.Url("/drop"), {{"amount", "100"}})}) {
        const size_t before = server.RequestCount();
        const HttpResponse r = Fetch(request);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.error, HttpError::None);
        // The server counts a request even when it drops the connection, so a silent second
        // attempt would show here as two.
        EXPECT_EQ(server.RequestCount(), before + 1);
    }
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    // Shortens the wait for this test. The lower bound checked below is 290 rather than 300 ms,
    // leaving a little room for timer rounding while still proving that the client really waited.
    http.SetTimeout(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(HttpRequest::Get(server.Url("/hang")));
    EXPECT_EQ(r.error, HttpError::TimedOut);
    EXPECT_EQ(r.errorText, "timed out");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
}

TEST_F(HttpClientTest, GetFollowsRedirectsAndPostDoesNot) {
    const HttpResponse got = Fetch(HttpRequest::Get(server.Url("/moved")).Header("x-access-token", "tok"));
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "arrived");
    const auto seen = server.Requests();
    // The redirect and its target are separate requests, so at least two must have been recorded
    // before the last is examined.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back().target, "/final?from=moved");
    EXPECT_EQ(seen.back().Header("x-access-token"), "tok");  // same origin

    const HttpResponse posted = Fetch(HttpRequest::PostRaw(server.Url("/moved"), "{}", "application/json"));
    // The POST gets the 302 itself with its body, and the last request the server saw is still the
    // first address, so the body was not sent on to another one.
    EXPECT_EQ(posted.status, 302);
    EXPECT_EQ(posted.body, "see elsewhere");
    EXPECT_EQ(server.Requests().back().target, "/moved");
}

TEST_F(HttpClientTest, RedirectToAnotherOriginDropsCustomHeaders) {
    LocalHttpServer other([](const HttpRequestSeen&) { return HttpReply{200, {}, "elsewhere"}; });
    // Both servers share the host and differ only in port, which already makes them different
    // origins. The handler refers to the other server, which is declared first and so outlives
    // this one.
    LocalHttpServer bouncer([&](const HttpRequestSeen&) {
        return HttpReply{301, {{"Location", other.Url("/x")}}, ""};
    });
    const HttpResponse r = Fetch(HttpRequest::Get(bouncer.Url("/")).Header("x-access-token", "tok"));
    EXPECT_EQ(r.body, "elsewhere");
    ASSERT_EQ(other.RequestCount(), 1u);
    // An absent header reads as an empty string, so this shows the token did not travel to the
    // second server.
    EXPECT_EQ(other.Requests()[0].Header("x-access-token"), "");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInPollAndNeverAfterCancel) {
    int calls = 0;
    // Cancelled before the first poll, so its callback must never add to the count.
    const auto first = http.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) { ++calls; });
    // A request that fails at once still answers in a later Poll, not inside Send.
    http.Send(HttpRequest::Get("http://127.0.0.1:1/").Header("bad\r\nname", "x"), [&](const HttpResponse& r) {
        EXPECT_EQ(r.error, HttpError::BadRequest);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // By now both requests have been sent and neither has called back. Only the malformed one may
    // still answer, which is why the count settles at 1 and not 2.
    http.Cancel(first);
    EXPECT_TRUE(PollUntil(step, [&] { return calls == 1; }));
    // The condition never holds, so this simply polls for the full 100 ms and gives a late answer
    // to the cancelled request time to appear.
    PollUntil(
        step, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelFromAnotherCallbackOfTheSameFrameHolds) {
    // Both fail at once, so both are due in the same Poll; the first cancels the second.
    int secondCalls = 0;
    // Declared ahead of the first request because that callback captures it by reference. It is
    // read only during Poll, after the second Send has filled it in.
    engine::HttpRequestId second = 0;
    http.Send(HttpRequest::Get("http://127.0.0.1:1/").Header("bad\nname", ""),
              [&](const HttpResponse&) { http.Cancel(second); });
    second = http.Send(HttpRequest::Get("http://127.0.0.1:1/").Header("bad\nname", ""),
                       [&](const HttpResponse&) { ++secondCalls; });
    // A single poll must settle both requests. A client that collected the due callbacks first and
    // then ran them without checking again would still call the second one.
    step.Poll();
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(HttpClientTest, NoCallbackAfterTheClientIsGone) {
    bool called = false;
    {
        // The inner block destroys the client before any poll takes place, while the shared step
        // lives on and keeps being polled.
        HttpClient shortLived(step, log);
        shortLived.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) { called = true; });
    }
    PollUntil(
        step, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(called);

    // Destroyed from inside its own callback: the other finished request stays silent.
    auto owned = std::make_unique<HttpClient>(step, log);
    int calls = 0;
    // The colon makes the header name invalid, so both requests fail at once and are due together.
    // Whichever callback runs first destroys the client in the middle of its own dispatch, and the
    // total must stay at 1.
    for (int i = 0; i < 2; ++i)
        owned->Send(HttpRequest::Get("http://127.0.0.1:1/").Header("bad:", "x"), [&](const HttpResponse&) {
            ++calls;
            owned.reset();
        });
    PollUntil(step, [&] { return calls > 0; });
    PollUntil(
        step, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
    // An HTTPS server with a self-signed certificate (openssl and node, when both are there).
    const auto dir = std::filesystem::temp_directory_path() / ("ludo-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    // The -nodes option leaves the key unencrypted, so node can load it without asking for a
    // passphrase.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    // Either tool may be absent on the machine. The directory is removed here because the skip
    // returns before the cleanup at the end.
    if (std::system(make.c_str()) != 0 || std::system("node --version >/dev/null 2>&1") != 0) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "needs openssl and node";
    }
    // The server listens on port 0 and prints the port it was given, so no fixed number is needed.
    // Resuming stdin matters: without a reader the end event would not fire and the process would
    // stay alive.
    const std::string script =
        "const fs=require('fs');const s=require('https').createServer({key:fs.readFileSync(process.argv[1]),"
        "cert:fs.readFileSync(process.argv[2])},(q,r)=>r.end('secret page'));"
        "s.listen(0,'127.0.0.1',()=>console.log(s.address().port));process.stdin.on('end',()=>process.exit(0)"
        ");"
        "process.stdin.resume();";
    // The first pipe brings the port number back from node; the second is node's stdin, held open
    // only so that closing it ends the process. In each pair index 0 reads and index 1 writes.
    int out[2], in[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(in), 0);
    const pid_t node = ::fork();
    // The child must close its copy of the write end of its own stdin, or that stream would never
    // end. If node cannot be started, _exit leaves without running the test program's own cleanup.
    if (node == 0) {
        ::dup2(out[1], 1);
        ::dup2(in[0], 0);
        ::close(out[0]);
        ::close(in[1]);
        ::execlp("node", "node", "-e", script.c_str(), key.c_str(), cert.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    // Reading blocks until node has printed its line, so the server is already listening when the
    // request goes out. If node dies early the pipe ends and the text stays empty.
    std::string port;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') port += c;
    ASSERT_FALSE(port.empty());

    const HttpResponse r = Fetch(HttpRequest::Get("https://127.0.0.1:" + port + "/"));
    EXPECT_EQ(r.error, HttpError::Tls) << r.errorText;
    // The page must not reach the caller even though the server was ready to send it.
    EXPECT_TRUE(r.body.empty());

    ::close(in[1]);  // node exits when its stdin ends
    ::close(out[0]);
    ::waitpid(node, nullptr, 0);
    std::filesystem::remove_all(dir);
}

// A local file address is refused as a bad request, and no file content comes back in the body.
TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    const HttpResponse r = Fetch(HttpRequest::Get("file:///etc/passwd"));
    EXPECT_EQ(r.error, HttpError::BadRequest);
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, AnAddressItsOwnParserRefusesIsNeverSent) {
    // curl alone guesses "http://" for these: "000" (the server's "no picture" marker) would be fetched
    // from 0.0.0.0, and a bare host and port from that host.
    for (const std::string& url :
         {std::string("000"), std::string(), std::string("no address"), Host() + "/picture.png"}) {
        SCOPED_TRACE(url);
        // The last address points at this very server, so if a scheme were guessed for it the
        // request would be counted here.
        const size_t before = server.RequestCount();
        const HttpResponse r = Fetch(HttpRequest::Image(url));
        EXPECT_EQ(r.error, HttpError::BadRequest) << r.errorText;
        EXPECT_EQ(server.RequestCount(), before);
    }
}

TEST_F(HttpClientTest, LogHasOneLinePerRequestWithoutBodiesQueriesOrHeaders) {
    logged.Clear();
    Fetch(
        HttpRequest::PostRaw(server.Url("/login?otp=123456"), R"({"password":"hunter2"})", "application/json")
            .Header("x-access-token", "tok-secret"));
    ASSERT_EQ(logged.Lines().size(), 1u);
    // Comparing the full line proves that the query with its code, the JSON body and the token
    // header are all left out, while method, address, path and status are kept.
    EXPECT_EQ(logged.Lines()[0],
              "I http POST http://127.0.0.1:" + std::to_string(server.Port()) + "/login -> 200");
}

TEST_F(HttpClientTest, ImageDownloadDecodesPngAndJpegAndRejectsTheRest) {
    const std::string png = EncodedPicture(3, 2, true), jpeg = EncodedPicture(16, 8, false);
    LocalHttpServer pictures([&](const HttpRequestSeen& r) {
        if (r.target == "/a.png") return HttpReply{200, {{"Content-Type", "image/png"}}, png};
        if (r.target == "/b.jpg") return HttpReply{200, {{"Content-Type", "image/jpeg"}}, jpeg};
        // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes still announce a
        // valid size but break off inside the next chunk. The decoder has to notice the missing
        // data.
        if (r.target == "/truncated.png") return HttpReply{200, {}, png.substr(0, 40)};
        return HttpReply{200, {}, "<html>not a picture</html>"};
    });
    const HttpResponse a = Fetch(HttpRequest::Image(pictures.Url("/a.png")));
    ASSERT_TRUE(a.Ok()) << a.errorText;
    ASSERT_TRUE(a.image);
    EXPECT_EQ(a.image->width, 3);
    EXPECT_EQ(a.image->height, 2);
    // Four bytes per pixel give 24 here. Checked as an assertion because the next lines index into
    // the bytes.
    ASSERT_EQ(a.image->pixels.size(), 3u * 2 * 4);
    // The picture was filled with red 200, green 40, blue 10 and alpha 255. PNG is lossless, so
    // the values must match exactly, in that byte order.
    EXPECT_EQ(a.image->pixels[0], 200);
    EXPECT_EQ(a.image->pixels[1], 40);
    EXPECT_EQ(a.image->pixels[3], 255);

    const HttpResponse b = Fetch(HttpRequest::Image(pictures.Url("/b.jpg")));
    ASSERT_TRUE(b.image) << b.errorText;
    EXPECT_EQ(b.image->width, 16);
    EXPECT_EQ(b.image->height, 8);
    // JPEG is lossy, so the red value may drift a little from 200.
    EXPECT_NEAR(b.image->pixels[0], 200, 12);

    for (const char* bad : {"/page.html", "/truncated.png"}) {
        const HttpResponse r = Fetch(HttpRequest::Image(pictures.Url(bad)));
        // The server answered 200 in both cases. The failure comes from decoding and has its own
        // error value.
        EXPECT_EQ(r.error, HttpError::Image) << bad;
        EXPECT_FALSE(r.image);
    }
}

}  // namespace
