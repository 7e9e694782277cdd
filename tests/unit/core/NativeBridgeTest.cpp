// The phone and outside-service components as the game starts them: the first-start permission
// sequence, the notification permission, the share sheet, the web view and the small facades.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/native/FacebookIntegration.h"
#include "core/native/FireBaseAnalyticsIntegration.h"
#include "core/native/LoggerBridge.h"
#include "core/native/NativeFunctionalityIntegration.h"
#include "core/native/TableIdLinks.h"
#include "core/native/VoiceChatController.h"
#include "core/native/firebase_notiification_controller.h"
#include "engine/scene/Node.h"

namespace {

using coretest::GameTest;

constexpr const char* kReadSms = "android.permission.READ_SMS";
constexpr const char* kReceiveSms = "android.permission.RECEIVE_SMS";
constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";
constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kCamera = "android.permission.CAMERA";
constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

class NativeBridgeTest : public GameTest {
protected:
    NativeFunctionalityIntegration& Native() { return *NativeFunctionalityIntegration::SharedInstance(*app); }

    // The permission names whose stand-in dialog showed, in order.
    std::vector<std::string> Dialogs() const {
        std::vector<std::string> shown;
        for (const auto& line : capture->Lines())
            if (line.starts_with("I permission dialog ") && line.ends_with(" shown"))
                shown.push_back(line.substr(20, line.size() - 20 - 6));
        return shown;
    }
    size_t LinesContaining(const std::string& text) const {
        const auto& lines = capture->Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(NativeBridgeTest, FirstStartAsksEachPermissionAfterTheFocusComesBackAndSkipsGrantedOnes) {
    overrides = {{"permissions",
                  {{kReadSms, "ask"},
                   {kReceiveSms, "deny"},
                   {kRecordAudio, "grant"},
                   {kStorage, "ask"},
                   {kCamera, "ask"}}}};
    StartGame();
    EXPECT_TRUE(Native().isItPermissionTime);
    app->RunFrames(20);

    std::vector<std::string> sequence = Dialogs();
    EXPECT_EQ(std::count(sequence.begin(), sequence.end(), kCamera), 1) << "the camera is requested";
    std::erase(sequence, kCamera);
    EXPECT_EQ(sequence, (std::vector<std::string>{kReadSms, kReceiveSms, kStorage}));
    EXPECT_TRUE(capture->Contains(std::string("permission ") + kRecordAudio + " granted: True"));
    EXPECT_TRUE(capture->Contains(std::string("permission ") + kReceiveSms + " granted: False"));
    EXPECT_FALSE(Native().isItPermissionTime);
    EXPECT_TRUE(Native().permissions.empty());

    // Each one is asked only once the dialog of the one before it has closed, the camera's between them
    // included: one system dialog at a time.
    std::string waitingFor;  // asked, its dialog not closed yet
    for (const auto& line : capture->Lines()) {
        if (line.starts_with("I permission ") && line.ends_with(" granted: False")) {
            EXPECT_EQ(waitingFor, "") << line;
            waitingFor = line.substr(13, line.size() - 13 - 15);
        } else if (!waitingFor.empty() && line.starts_with("I permission dialog " + waitingFor + ": ")) {
            waitingFor.clear();
        }
    }
    EXPECT_EQ(app->Prefs().GetInt(NativeFunctionalityIntegration::kPermissionsAskedKey), 2);
    EXPECT_EQ(app->Prefs().GetInt(NativeFunctionalityIntegration::kCameraAskedKey), 2);
    EXPECT_FALSE(capture->Contains("webcam found"));

    // A second start on the same store asks nothing, the camera neither.
    StartGame();
    app->RunFrames(20);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(Native().isItPermissionTime);
}

TEST_F(NativeBridgeTest, AllGrantedTheSequenceEndsAtOnceAndTheCameraIsFound) {
    StartGame();
    EXPECT_FALSE(Native().isItPermissionTime);
    EXPECT_TRUE(capture->Contains("webcam found"));
    app->RunFrames(5);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(app->Prefs().GetInt(NativeFunctionalityIntegration::kPermissionsAskedKey), 2);
}

// The notification permission is asked at every start above level 12 while it is not granted.
TEST_F(NativeBridgeTest, TheNotificationPermissionIsAskedAtEveryStartAboveLevelTwelve) {
    struct Case {
        int level;
        size_t asked;  // over two starts
    };
    for (const Case c : {Case{33, 2}, Case{13, 2}, Case{12, 0}}) {
        SCOPED_TRACE(c.level);
        overrides = {{"androidApiLevel", c.level}, {"permissions", {{kNotifications, "deny"}}}};
        size_t asked = 0;
        for (int start = 0; start < 2; ++start) {
            StartGame();
            app->RunFrames(6);
            EXPECT_TRUE(capture->Contains("Enter The Android API level : " + std::to_string(c.level)));
            EXPECT_TRUE(capture->Contains("push: device token requested"));
            const auto dialogs = Dialogs();
            asked += std::count(dialogs.begin(), dialogs.end(), kNotifications);
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(FireBaseAnalyticsIntegration::TOKEN, "");
    }
}

// Two taps while the sheet is open open one sheet; once the app has the focus back a new one opens.
TEST_F(NativeBridgeTest, OneShareSheetUntilTheAppIsBackAndBothTextsExact) {
    overrides = {{"roomCodeShareLink", "https://example.test/room"},
                 {"referralShareLink", "https://example.test/ref"}};
    StartGame();
    Native().ShareRoomCode("R7781204");
    Native().ShareRoomCode("R7781204");
    EXPECT_TRUE(Native().isProcessing);
    app->RunFrames(3);
    Native().ShareReferalCode("ASHA42");
    EXPECT_EQ(LinesContaining("share ["), 1u);
    EXPECT_TRUE(
        capture->Contains("I share [Share room code] Invite Friends: Get the Quorvisel application to play "
                          "with your friends and "
                          "family! Please install from https://example.test/room My Room Code is R7781204"));

    ASSERT_TRUE(RunUntil([&] { return !Native().isProcessing; }));
    EXPECT_FALSE(app->Phone().ShareOpen());
    Native().ShareReferalCode("ASHA42");
    EXPECT_EQ(LinesContaining("share ["), 2u);
    EXPECT_TRUE(capture->Contains(
        "I share [Refer and Earn] Invite Friends: Get the Ludo Vendrix application to play with your friends "
        "and family! Please install from https://example.test/ref\nUse my referal code: ASHA42."));
}

// A lookup before the component exists finds nothing, and that miss is not kept.
TEST_F(NativeBridgeTest, SharedInstanceKeepsNoMiss) {
    app = NewApp();
    engine::Logger::Capture quiet(app->Log());
    EXPECT_EQ(NativeFunctionalityIntegration::SharedInstance(*app), nullptr);
    EXPECT_EQ(FireBaseAnalyticsIntegration::SharedInstance(*app), nullptr);
    auto& native = app->GetScene().CreateRoot("Native", true).AddComponent<NativeFunctionalityIntegration>();
    EXPECT_EQ(NativeFunctionalityIntegration::SharedInstance(*app), &native);
    app->GetScene().Destroy(native.GetNode());
    app->RunFrame();
    EXPECT_EQ(NativeFunctionalityIntegration::SharedInstance(*app), nullptr);
}

TEST_F(NativeBridgeTest, TheWebViewShowsItsOverlayAndLoadsNothing) {
    StartGame();
    const size_t pending = app->Http().PendingCount();
    Native().OpenWebView("https://example.test/terms");
    app->RunFrame();
    EXPECT_EQ(app->Overlay().Current(), "Web view: https://example.test/terms");
    EXPECT_EQ(app->Http().PendingCount(), pending);
    EXPECT_TRUE(capture->Contains("nothing is loaded"));
    Native().CloseWebView();
    EXPECT_EQ(app->Overlay().Current(), "");
}

TEST_F(NativeBridgeTest, TheSmallFacadesAtStart) {
    StartGame();
    EXPECT_TRUE(capture->Contains("I Initialising facebook sdk"));
    EXPECT_EQ(FacebookIntegration::SharedInstance->getUserID(), "");

    // A second social account component removes itself.
    FacebookIntegration* first = FacebookIntegration::SharedInstance;
    app->GetScene().CreateRoot("Second", true).AddComponent<FacebookIntegration>();
    app->RunFrame();
    EXPECT_EQ(FacebookIntegration::SharedInstance, first);
    EXPECT_EQ(app->GetScene().FindObjectOfType<FacebookIntegration>(), first);

    app->GetScene().FindObjectOfType<LoggerBridge>()->doLog("from the phone");
    EXPECT_TRUE(capture->Contains("I from the phone"));

    firebase_notiification_controller& notifications = *firebase_notiification_controller::_instance;
    notifications.ReadLaunchExtras({{"sendeUserName", "Asha"}});
    EXPECT_FALSE(notifications.launch.fromNotification) << "no table, no notification launch";
    notifications.ReadLaunchExtras({{"tbl_Id", "T12"}, {"sendeUserName", "Asha"}, {"socketid", "s9"}});
    EXPECT_EQ(notifications.launch.tableId, "T12");
    EXPECT_EQ(notifications.launch.senderName, "Asha");
    EXPECT_EQ(notifications.launch.senderSocketId, "s9");
    EXPECT_TRUE(notifications.launch.fromNotification);
}

// A stand-in match client that announces table ids.
class AnnouncingTables : public TableIdLinks {
public:
    Connection OnTableIDFound(Listener listener) override { return found.Add(std::move(listener)); }
    engine::Signal<const std::string&> found;
};

// The channel follows the table ids announced while the component lives, an empty one is never joined,
// and the listener goes with the component.
TEST_F(NativeBridgeTest, VoiceFollowsTheTableAndJoinsNoEmptyChannel) {
    AnnouncingTables tables;
    TableIdLinks::Scoped scoped(tables);
    StartGame();
    VoiceChatController& voice = *VoiceChatController::instance;
    auto& channel = app->Outside().voice;

    voice.ToggleChat();  // no table yet
    EXPECT_TRUE(voice.isChatEnabled);
    EXPECT_TRUE(capture->Contains("I tap joinChannel with channel name "));
    EXPECT_FALSE(capture->Contains("voice: join"));
    voice.ToggleChat();

    tables.found.Raise("T-4411");
    EXPECT_EQ(voice.ChannelName, "T-4411");
    voice.ToggleChat();
    EXPECT_EQ(channel.Channel(), "T-4411");
    voice.MuteButtonTapped();
    EXPECT_TRUE(voice.isMuted);
    EXPECT_TRUE(channel.Muted());
    voice.SpeakerOn(true);
    EXPECT_TRUE(channel.Speaker());

    app->GetScene().Destroy(voice.GetNode());
    app->RunFrame();
    EXPECT_EQ(VoiceChatController::instance, nullptr);
    EXPECT_TRUE(tables.found.Empty());
}

TEST_F(NativeBridgeTest, AnalyticsEventsCarryTheirParameterAndNumberedValues) {
    StartGame();
    auto& analytics = *FireBaseAnalyticsIntegration::SharedInstance(*app);
    analytics.LogEvent(FireBaseAnalyticsIntegration::Online_Multiplayer,
                       FireBaseAnalyticsIntegration::Online_Multiplayer_End, {"win", "", "source"},
                       {.Currency_Value = 10});
    EXPECT_TRUE(
        capture->Contains("I analytics: Online_Multiplayer OnlineMultiplayer_End= Param_1=win Param_3=source "
                          "Currency_Value=10"));
    analytics.LogEvent(FireBaseAnalyticsIntegration::TC);
    EXPECT_TRUE(capture->Contains("I analytics: Terms&Conditions"));
}

}  // namespace
