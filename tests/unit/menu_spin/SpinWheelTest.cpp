// The spin wheel and its two countdowns in the whole game, with the trusted and device clocks under the
// test's hand, against a local server whose replies the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/sound/SoundManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/TrustedClock.h"
#include "engine/ui/Text.h"
#include "menu/login/LastSpinDate.h"
#include "menu/spin/BinaryDateText.h"
#include "menu/spin/FortuneWheelScript.h"
#include "menu/spin/SetTimerForSpinWheel.h"
#include "menu/spin/setspintimertohome.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kDeviceStart = 1'798'596'000'000;  // the device clock at the test's start, ms (UTC)
constexpr const char* kCredited = R"({"status":true,"success":1,"message":"Amount added successfully"})";

class SpinWheelTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        StartSignedIn();
        // The trusted clock runs on the frame clock plus what the test adds; the device clock stands
        // still until the test moves it.
        app->TrustedTime() = engine::TrustedClock(
            [this] {
                return std::chrono::steady_clock::time_point{} +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(app->Time().Time()) + carried);
            },
            [this] { return deviceMs; });
    }

    std::chrono::local_seconds DeviceLocalNow() const { return LastSpinDate::ToLocal(deviceMs / 1000); }

    // A login reply that reports the last spin `ago` before now.
    void LastSpinAgo(std::chrono::seconds ago) {
        Game().currentSpinDatatime = DeviceLocalNow();
        Game().lastSpinDatatime = Game().currentSpinDatatime - ago;
        Game().spintimeset = true;
    }

    std::string HomeTimer() {
        return setspintimertohome::instance && setspintimertohome::instance->timerText
                   ? setspintimertohome::instance->timerText->GetText()
                   : "<none>";
    }
    FortuneWheelScript& Wheel() { return *FortuneWheelScript::instance; }
    SetTimerForSpinWheel& WheelTimer() { return *SetTimerForSpinWheel::instance; }
    std::string WheelText(const char* path) {
        engine::Node* node = Wheel().GetNode().Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    // Opens the wheel and waits for the server's prices, whose reply restarts the countdown.
    void OpenWheel() {
        capture->Clear();
        Menu().ShowScreen(MainMenuScreens::SpinWheel);
        ASSERT_TRUE(RunUntil([&] { return WheelReplies() == 2; }));
        Wait(1.2);  // past the first tick and the status check
    }
    size_t WheelReplies() const {
        size_t n = 0;
        for (const auto& line : capture->Lines()) n += line.find("wheel resounce = ") != std::string::npos;
        return n;
    }
    void ClosePopUp() {
        ASSERT_NE(MessageScript::instance, nullptr);
        engine::Button* ok = Find(MessageScript::instance->GetNode(), "ok");
        ASSERT_NE(ok, nullptr);
        ok->Click();
        Wait(0.6);
    }
    void PressOnWheel(const std::string& event) {
        engine::Button* button = Find(Wheel().GetNode(), event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
    }
    // Seeds the game's random numbers so that the next spin stops at `segment`.
    void NextSpinStopsAt(int segment) {
        for (uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, FortuneWheelScript::TOTAL_COLUMNS_IN_WHEEL) == segment) {
                app->Rng().Seed(seed);
                return;
            }
        }
    }
    // A spin that can start: the last one lies past the interval.
    void SpinTo(int segment) {
        Game().TotalSeconds = 86400;
        LastSpinAgo(25h);
        OpenWheel();
        ASSERT_TRUE(Wheel().isSpinAvailable);
        NextSpinStopsAt(segment);
        PressOnWheel("spin");
        Wait(FortuneWheelScript::duration + 0.2);
    }

    std::chrono::duration<double> carried{0};  // monotonic time beyond the frame clock
    int64_t deviceMs = kDeviceStart;
};

TEST_F(SpinWheelTest, HomeCountsADayFromTheLastSpinAndKeepsSpinShut) {
    LastSpinAgo(10h);
    Wait(1.0);
    EXPECT_EQ(HomeTimer(), "Next 13:59:59");
    Press("spin");
    Wait(0.6);
    EXPECT_FALSE(Shows(MainMenuScreens::SpinWheel));

    // Once the server has named a shorter interval, the home counts that one.
    Game().TotalSeconds = 60;
    LastSpinAgo(50s);
    Wait(1.0);
    EXPECT_EQ(HomeTimer(), "Next 0:00:09");

    // A later login reply with the server's zero date: long past, so the spin opens.
    Game().currentSpinDatatime = DeviceLocalNow();
    Game().lastSpinDatatime = *LastSpinDate::Parse("0000-00-00 00:00:00");
    Game().spintimeset = true;
    Wait(0.3);
    EXPECT_EQ(HomeTimer(), "Spin is available");
    Press("spin");
    ASSERT_TRUE(RunUntil([&] { return FortuneWheelScript::instance != nullptr; }));
    Wait(1.2);
    EXPECT_TRUE(Wheel().isSpinAvailable);
    EXPECT_EQ(WheelText("SpinWheelPanel/Timer"), "Spin is available");
    EXPECT_EQ(WheelText("SpinWheelPanel/Wheel/Prize11"), "6");
}

TEST_F(SpinWheelTest, TheWheelCountsTheServersIntervalAndADayUntilItIsKnown) {
    Game().TotalSeconds = 86400;
    LastSpinAgo(10h);
    OpenWheel();
    EXPECT_FALSE(Wheel().isSpinAvailable);
    EXPECT_EQ(WheelText("SpinWheelPanel/Timer"), "NextNext Spin - 13:59:58");
    EXPECT_EQ(WheelText("Message/popup/Timer2"), "Next Spin - 13:59:58");
    PressOnWheel("spin");
    Wait(0.5);
    EXPECT_FALSE(Wheel().isSpinning);

    // Before "/getSettings" answers, the interval is taken as a day, not as no interval at all.
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    Wait(0.6);
    Game().TotalSeconds = 0;
    LastSpinAgo(2h);
    OpenWheel();
    EXPECT_EQ(WheelTimer().totalSec, 86400);
    EXPECT_FALSE(Wheel().isSpinAvailable);

    // A short interval from the server ends while the wheel is up.
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    Wait(0.6);
    Game().TotalSeconds = 60;
    LastSpinAgo(55s);
    OpenWheel();
    EXPECT_FALSE(Wheel().isSpinAvailable);
    EXPECT_EQ(WheelText("SpinWheelPanel/Timer"), "NextNext Spin - 0:00:03");
    Wait(3.0);
    EXPECT_TRUE(Wheel().isSpinAvailable);
    EXPECT_EQ(WheelText("SpinWheelPanel/Timer"), "Spin is available");
}

TEST_F(SpinWheelTest, TheLastSegmentTurnsTenRoundsAndElevenStepsAndASecondSpinIsIgnored) {
    Game().GetSettingsData().isMusicOn = false;
    Game().TotalSeconds = 86400;
    LastSpinAgo(25h);
    OpenWheel();
    NextSpinStopsAt(11);
    PressOnWheel("spin");
    Wait(3.0);
    EXPECT_TRUE(Wheel().isSpinning);
    EXPECT_TRUE(Wheel().bg_music->IsPlaying());
    PressOnWheel("spin");           // ignored: the turn already under way is the only one
    Wheel().OnClickOnButton("ok");  // no prize yet
    Wait(FortuneWheelScript::duration - 3.0 + 0.2);
    EXPECT_FALSE(Wheel().isSpinning);
    EXPECT_EQ(Wheel().columnIndex, 11);
    EXPECT_FLOAT_EQ(Wheel().wheel->LocalRotation(), -3930.0f);
    EXPECT_FALSE(Wheel().bg_music->IsPlaying());
    EXPECT_FALSE(SoundManager::instance->bgMusic->IsPlaying()) << "the music switch is off";
    EXPECT_FALSE(Wheel().spinWheel->ActiveSelf());
    EXPECT_EQ(WheelText("Message/popup/Text"), "YOU WON 6 Coins!");
    EXPECT_EQ(WheelText("Message/popup/pnl/coin/Text"), "6");
    EXPECT_EQ(Sent("/transferamount"), 0u);
    // A new full day from now, which a late prices reply does not undo.
    const int64_t end = WheelTimer().timerEndTimestamp;
    Wheel().OnServerResponseFound(RequestType::GetSpinPrices, "{}", true, "");
    EXPECT_EQ(WheelTimer().timerEndTimestamp, end);
    Wait(1.0);
    EXPECT_EQ(WheelText("Message/popup/Timer2"), "Next Spin - 23:59:58");
    EXPECT_FALSE(Wheel().isSpinAvailable);
    // The prize is claimed with "ok" only: "close" does nothing on the prize panel.
    Wheel().OnClickOnButton("close");
    Wait(0.6);
    EXPECT_TRUE(Shows(MainMenuScreens::SpinWheel));
}

TEST_F(SpinWheelTest, SegmentZeroIsBetterLuckAndIsStillClaimedOnce) {
    Reply("/transferamount", kCredited);
    SpinTo(0);
    EXPECT_FLOAT_EQ(Wheel().wheel->LocalRotation(), -3600.0f);
    EXPECT_EQ(WheelText("Message/popup/Text"), "Better Luck Next Time!");
    EXPECT_EQ(WheelText("Message/popup/pnl/coin/Text"), "0");
    const size_t logins = Sent("/login");
    PressOnWheel("ok");
    PressOnWheel("ok");  // the claim is on its way: not sent again
    ASSERT_TRUE(
        RunUntil([&] { return Shows(MainMenuScreens::MainMenu) && !Shows(MainMenuScreens::LoadingScreen); }));
    EXPECT_EQ(Sent("/transferamount"), 1u);
    ASSERT_TRUE(RunUntil([&] { return Sent("/login") == logins + 1; })) << "the balance refresh";
    for (const auto& r : server.Requests()) {
        if (r.target != "/transferamount") continue;
        EXPECT_EQ(r.body, "amount=0&userId=42&name=Asha");
        EXPECT_EQ(r.Header("x-access-token"), "ludo-dev-token");
    }
}

TEST_F(SpinWheelTest, ARefusalShowsTheServersMessageAndAFailureKeepsOk) {
    Reply("/transferamount", "<html>busy</html>");
    SpinTo(3);
    EXPECT_EQ(WheelText("Message/popup/Text"), "YOU WON 2 Coins!");
    PressOnWheel("ok");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Something went wrong"; }));
    EXPECT_TRUE(Shows(MainMenuScreens::SpinWheel));
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    EXPECT_TRUE(Wheel().PrizeUnclaimed());
    ClosePopUp();

    Reply("/transferamount", R"({"status":false,"success":0,"message":"Spin is not available yet"})");
    PressOnWheel("ok");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Spin is not available yet"; }));
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    EXPECT_EQ(Sent("/transferamount"), 2u);
    ClosePopUp();

    // Offline, nothing is sent.
    app->Network().Force(false);
    SpinTo(5);
    PressOnWheel("ok");
    Wait(0.5);
    EXPECT_EQ(PopUp(), "Internet Connection not available.");
    EXPECT_EQ(Sent("/transferamount"), 2u);
    EXPECT_TRUE(Wheel().PrizeUnclaimed());
}

TEST_F(SpinWheelTest, APauseKeepsTheEndTimeWhateverTheDeviceClockDoes) {
    Game().TotalSeconds = 86400;
    LastSpinAgo(10h);
    OpenWheel();
    const int64_t end = WheelTimer().timerEndTimestamp;
    EXPECT_EQ(BinaryDateText::Read(app->Prefs().GetString("spinTimerEnd", "")), end);
    EXPECT_EQ(app->Prefs().GetString("spinTimerEnd", "").front(), '-');

    app->NotifyPause(true);
    carried += 2h;
    deviceMs -= 5 * 3600'000;  // the player sets the device clock back meanwhile
    app->NotifyPause(false);
    EXPECT_EQ(WheelTimer().timerEndTimestamp, end);
    Wait(1.0);
    EXPECT_EQ(WheelText("SpinWheelPanel/Timer"), "NextNext Spin - 11:59:57");

    // A resume that finds no readable end counts a minute.
    app->Prefs().SetString("spinTimerEnd", "not a date");
    app->NotifyPause(false);
    EXPECT_EQ(WheelTimer().timerEndTimestamp, app->TrustedTime().NowUnixMs() + 60'000);
}

}  // namespace
