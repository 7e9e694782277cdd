// The phone stand-ins as the game meets them: through the application's frame and the script driver.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneQuery.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "support/LocalHttpServer.h"
#include "unit/platform/TempDir.h"

using engine::Application;
using engine::Permissions;

namespace {

// Notes each focus change with the frame it arrived in, so tests can check the order and the exact
// timing.
class FocusRecorder : public engine::Behaviour {
public:
    void OnApplicationFocus(bool focused) override { events.push_back({focused, App().Time().FrameCount()}); }
    struct Event {
        bool focused;
        uint64_t frame;
        // Lets a whole vector of events be compared with an expected list.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
};

class PhoneStandInTest : public ::testing::Test {
protected:
    // The settings have to be declared before app() is first called, since that call builds the
    // application from them.
    PhoneStandInTest() {
        engine::DeclareEngineSettings(settings);
        recorder = &app().GetScene().CreateRoot("Recorder").AddComponent<FocusRecorder>();
    }
    Application& app() {
        // Built on first use and then kept, so every helper works on the same application.
        if (!app_)
            app_ = std::make_unique<Application>(engine::ApplicationOptions{.dataDir = dir.Path()}, settings);
        return *app_;
    }
    // Runs script lines; the driver's exit code, its output in `out`.
    int Script(const std::string& lines) {
        // Clears the output of the previous run, so a search in it sees only what these lines
        // produced.
        out.str("");
        std::istringstream in(lines);
        return engine::HeadlessDriver(app(), out).Run(in);
    }
    bool Shows(const std::string& text) {
        return engine::SceneQuery(app().GetScene()).AnyVisibleTextContains(text);
    }
    uint64_t Frame() { return app().Time().FrameCount(); }

    // Destruction runs in reverse, so the application goes before the settings and the data
    // directory it was given. The recorder is a plain pointer to a component held by the scene.
    TempDir dir;
    engine::Settings settings;
    std::unique_ptr<Application> app_;
    FocusRecorder* recorder = nullptr;
    std::ostringstream out;
};

TEST_F(PhoneStandInTest, PermissionDialogAnswersThroughAFocusRoundTrip) {
    ASSERT_EQ(
        Script(
            "permission android.permission.READ_SMS ask\npermission android.permission.RECORD_AUDIO deny\n"),
        0);
    auto& permissions = app().Phone().Permissions();
    EXPECT_FALSE(permissions.IsGranted("android.permission.READ_SMS"));
    EXPECT_TRUE(permissions.IsGranted("android.permission.RECEIVE_SMS"));  // the desktop grants the rest

    std::vector<std::pair<std::string, bool>> answers;
    // Builds one callback per permission, each adding its name and answer to the shared list, so
    // the list also shows the order of the answers.
    auto record = [&](const char* name) {
        return [&, name](bool granted) { answers.push_back({name, granted}); };
    };
    permissions.Request("android.permission.READ_SMS", record("sms"));
    permissions.Request("android.permission.RECEIVE_SMS", record("receive"));
    permissions.Request("android.permission.RECORD_AUDIO", record("audio"));
    EXPECT_TRUE(answers.empty()) << "no answer inside the request";

    const uint64_t start = Frame();
    // Requests are worked through one after another, and two of the three need a dialog of two
    // focus changes each. That makes four frames, so six leave room for an unwanted extra event to
    // show up.
    app().RunFrames(6);
    using Event = FocusRecorder::Event;
    // sms: dialog (lost), granted (gained); receive: granted at once; audio: dialog, refused.
    EXPECT_EQ(
        recorder->events,
        (std::vector<Event>{{false, start + 1}, {true, start + 2}, {false, start + 3}, {true, start + 4}}));
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{
                           {"sms", true}, {"receive", true}, {"audio", false}}));
    EXPECT_TRUE(permissions.IsGranted("android.permission.READ_SMS"));
    EXPECT_FALSE(permissions.IsGranted("android.permission.RECORD_AUDIO"));

    // An unknown answer word makes the script fail and explains what the command accepts.
    EXPECT_NE(Script("permission android.permission.CAMERA maybe\n"), 0);
    EXPECT_NE(out.str().find("FAIL 1: permission takes"), std::string::npos);
}

TEST_F(PhoneStandInTest, PermissionsAndApiLevelComeFromSettings) {
    engine::Logger log;
    settings.LoadJson(
        {{"permissions", {{"android.permission.CAMERA", "deny"}, {"x", "perhaps"}}}, {"androidApiLevel", 12}},
        log);
    // A second application with its own data directory, because the fixture's one was already
    // built before these settings were loaded.
    Application configured({.dataDir = dir.File("other")}, settings);
    EXPECT_FALSE(configured.Phone().HasCameraAuthorization());
    EXPECT_TRUE(configured.Phone().Permissions().IsGranted("x")) << "a bad value is ignored";
    EXPECT_EQ(configured.Phone().ApiLevel(), 12);
    // Starts empty, so a request that was never answered cannot pass for a refusal when compared
    // with false below.
    std::optional<bool> answered;
    configured.Phone().RequestCameraAuthorization([&](bool granted) { answered = granted; });
    configured.RunFrames(2);
    EXPECT_EQ(answered, false);
}

TEST_F(PhoneStandInTest, ShareSheetTakesFocusUntilTheNextFocusChangeOrOneSecond) {
    auto& phone = app().Phone();
    EXPECT_TRUE(phone.Share("My Room Code is 123456", "Invite Friends", "Share room code"));
    EXPECT_FALSE(phone.Share("again", "Invite Friends", "Share room code")) << "one sheet at a time";
    // The focus is lost in the next frame, not inside the call to Share.
    app().RunFrame();
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_FALSE(recorder->events[0].focused);
    // The limit of 60 frames, twice the expected time, turns a sheet that never closes into a
    // failure instead of an endless loop.
    const uint64_t opened = Frame();
    while (phone.ShareOpen() && Frame() < opened + 60) app().RunFrame();
    EXPECT_FALSE(phone.ShareOpen());
    EXPECT_EQ(Frame() - opened, 30u) << "one second at 30 frames per second";
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_TRUE(recorder->events[1].focused);

    // The player comes back earlier: that focus change ends the sheet, with no second regain.
    EXPECT_TRUE(phone.Share("Use my referal code: AB12.", "Invite Friends", "Refer and Earn"));
    app().RunFrame();
    ASSERT_EQ(Script("app focus-gained\n"), 0);
    EXPECT_FALSE(phone.ShareOpen());
    app().RunFrames(40);
    // Lost and regained for the first sheet, then lost and regained through the script for the
    // second. The 40 extra frames outlast the sheet's 30, so a leftover timer would have added a
    // fifth event.
    EXPECT_EQ(recorder->events.size(), 4u);
}

TEST_F(PhoneStandInTest, ToastAndWebViewShowAsOverlayText) {
    auto& phone = app().Phone();
    phone.OpenWebView("http://127.0.0.1:3004/PhpApis/Register/pay/terms");
    phone.ShowToast("Profile updated");
    // Both texts share one overlay, the web view above the toast, although each has its own
    // lifetime.
    EXPECT_EQ(app().Overlay().Current(),
              "Web view: http://127.0.0.1:3004/PhpApis/Register/pay/terms\nProfile updated");
    app().RunFrame();
    EXPECT_EQ(Script("expect-text \"Profile updated\"\nexpect-text \"Web view: http\"\n"), 0) << out.str();
    // Two seconds are 60 frames at 30 per second, so one more is surely past the end. The web view
    // has no such limit and stays until it is closed.
    app().RunFrames(61);
    EXPECT_FALSE(Shows("Profile updated")) << "a toast lasts two seconds";
    EXPECT_TRUE(Shows("Web view:"));
    phone.CloseWebView();
    app().RunFrame();
    EXPECT_FALSE(Shows("Web view:"));
    EXPECT_EQ(app().Overlay().Current(), "");
}

TEST_F(PhoneStandInTest, OpenUrlTakesOnlyWebMailAndPhoneAddresses) {
    // Collects the log lines, since an accepted address shows itself there.
    engine::Logger::Capture logged(app().Log());
    EXPECT_TRUE(app().Phone().OpenUrl("https://example.com/privacy"));
    EXPECT_TRUE(app().Phone().OpenUrl("mailto:support@example.com"));
    EXPECT_FALSE(app().Phone().OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(app().Phone().OpenUrl("javascript:alert(1)"));
    EXPECT_FALSE(app().Phone().OpenUrl("no scheme"));
    EXPECT_TRUE(logged.Contains("open url: https://example.com/privacy"));
}

TEST_F(PhoneStandInTest, GalleryAnswersWithTheScriptsFileOrACancel) {
    const std::string picture = dir.File("pan card.jpg");
    WriteFileBytes(picture, "\xff\xd8\xff picture");
    // An empty entry stands for a cancelled pick and a path for a chosen file, so the size of the
    // list tells whether an answer came at all.
    std::vector<std::optional<std::string>> picked;
    auto& gallery = app().Gallery();

    EXPECT_NE(Script("gallery cancel\n"), 0);  // nothing is picking
    gallery.Pick([&](std::optional<std::string> path) { picked.push_back(path); });
    // A file that cannot be read fails the script line but leaves the pick open, so a later line
    // can still answer it.
    EXPECT_NE(Script("gallery " + dir.File("missing.jpg") + "\n"), 0);
    EXPECT_NE(out.str().find("cannot read"), std::string::npos);
    EXPECT_TRUE(gallery.Picking());
    // The quotes keep the path together as one argument, since the file name contains a space.
    ASSERT_EQ(Script("gallery \"" + picture + "\"\n"), 0) << out.str();
    EXPECT_TRUE(picked.empty()) << "the answer comes in the platform step";
    app().RunFrame();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], picture);

    gallery.Pick([&](std::optional<std::string> path) { picked.push_back(path); });
    // The second script line runs a frame, which delivers the answer without a separate RunFrame
    // call.
    ASSERT_EQ(Script("gallery cancel\nframes 1\n"), 0);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_FALSE(picked[1]);
}

TEST_F(PhoneStandInTest, OutsideServicesAreLoggedCallsThatAnswerLater) {
    engine::Logger::Capture logged(app().Log());
    auto& outside = app().Outside();
    outside.analytics.LogEvent("OnlineMultiplayer_Start",
                               {{"Parameter", "2 players"}, {"Currency_Value", "10"}});
    EXPECT_TRUE(logged.Contains("analytics: OnlineMultiplayer_Start Parameter=2 players Currency_Value=10"));

    std::optional<std::string> token;
    outside.push.RequestToken([&](const std::string& t) { token = t; });
    // The outer optional tells whether the login has answered, the inner one whether that answer
    // holds a profile.
    std::optional<std::optional<engine::SocialLogin::Profile>> profile;
    outside.social.SetStandInProfile(engine::SocialLogin::Profile{"fb-1", "Asha", "asha@example.com", ""});
    outside.social.LogIn([&](const auto& p) { profile = p; });
    EXPECT_FALSE(token);
    EXPECT_FALSE(profile);
    app().RunFrame();
    EXPECT_EQ(token, "");
    // Both levels must be filled before the name can be read.
    ASSERT_TRUE(profile && *profile);
    EXPECT_EQ((*profile)->name, "Asha");
    EXPECT_TRUE(outside.social.LoggedIn());
    outside.social.LogOut();
    EXPECT_FALSE(outside.social.LoggedIn());

    outside.voice.Join("table-77");
    outside.voice.SetMuted(true);
    outside.voice.SetSpeaker(true);
    outside.voice.SetAudioProfile("music-standard");
    // The channel name is kept from Join until Leave, which clears it.
    EXPECT_EQ(outside.voice.Channel(), "table-77");
    EXPECT_TRUE(outside.voice.Muted());
    outside.voice.Leave();
    EXPECT_EQ(outside.voice.Channel(), "");
    EXPECT_TRUE(logged.Contains("voice: join \"table-77\""));
    EXPECT_TRUE(logged.Contains("voice: leave \"table-77\""));

    app().Vibrator().Vibrate();
    EXPECT_EQ(app().Vibrator().Count(), 1u);
    EXPECT_TRUE(logged.Contains("vibrate"));
}

// A screen that fetches in a coroutine.
class Fetcher : public engine::Behaviour {
public:
    // Must be set after AddComponent and before the next frame, because Start reads it when it
    // launches the coroutine.
    std::string url;
    std::optional<engine::HttpResponse> got;
    void Start() override { StartCoroutine(Run()); }
    // The coroutine is suspended at the await and stores the response only when it is resumed, so
    // an empty value means no answer yet.
    engine::Task Run() { got = co_await App().Http().Fetch(engine::HttpRequest::Get(url)); }
};

TEST_F(PhoneStandInTest, CoroutinesAwaitRequestsAndDyingOnesCancelThem) {
    testing_support::LocalHttpServer server([](const testing_support::HttpRequestSeen& r) {
        return testing_support::HttpReply{200, {}, r.target == "/hang" ? "" : "coins", r.target == "/hang"};
    });
    app().Time().SetRealTime(true);  // the server answers in wall-clock time
    auto& node = app().GetScene().CreateRoot("Screen");
    auto& fetcher = node.AddComponent<Fetcher>();
    fetcher.url = server.Url("/getCoinPackages");
    // Bounded at 300 frames, about ten seconds in real time, so a lost answer fails the test
    // instead of hanging it.
    for (int i = 0; i < 300 && !fetcher.got; ++i) app().RunFrame();
    ASSERT_TRUE(fetcher.got);
    EXPECT_EQ(fetcher.got->body, "coins");

    auto& dying = app().GetScene().CreateRoot("Dying").AddComponent<Fetcher>();
    dying.url = server.Url("/hang");
    // Waits until the second request has reached the server. The node is then destroyed with a
    // request truly under way and not one still waiting to start.
    for (int i = 0; i < 300 && server.RequestCount() < 2; ++i) app().RunFrame();
    EXPECT_EQ(app().Http().PendingCount(), 1u);
    app().GetScene().Destroy(dying.GetNode());
    // The pending count is checked after one more frame, by which time destroying the node must
    // have cancelled the request its coroutine was waiting for.
    app().RunFrame();
    EXPECT_EQ(app().Http().PendingCount(), 0u);
}

}  // namespace
