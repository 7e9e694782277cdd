// Device info, the trusted clock and the test-pattern cameras.

#include <gtest/gtest.h>

#include <regex>

#include "engine/log/Logger.h"
#include "engine/platform/CameraDevice.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/TrustedClock.h"

namespace {

TEST(DeviceInfoTest, IdIsAStableHashOfEveryFact) {
    const engine::DeviceInfo::Facts base{"3d1219c7", "asha-laptop", "Linux 6.1.0", 15872, "Intel Xeon"};
    const std::string id = engine::DeviceInfo(base).UniqueId();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{64}"))) << id;
    EXPECT_EQ(engine::DeviceInfo(base).UniqueId(), id);
    // Each edit works on a fresh copy of the base facts, so an id that differs can only come from
    // that one edit.
    auto changed = [&](auto edit) {
        auto facts = base;
        edit(facts);
        return engine::DeviceInfo(facts).UniqueId();
    };
    EXPECT_NE(changed([](auto& f) { f.machineId = "other"; }), id);
    EXPECT_NE(changed([](auto& f) { f.deviceName = "other"; }), id);
    EXPECT_NE(changed([](auto& f) { f.operatingSystem = "Linux 6.2"; }), id);
    // One megabyte less than the base value of 15872 is enough to change the id.
    EXPECT_NE(changed([](auto& f) { f.memoryMb = 15871; }), id);
    EXPECT_NE(changed([](auto& f) { f.processor = "other"; }), id);
    // Fields cannot run into each other.
    EXPECT_NE(changed([](auto& f) {
                  // Both pairs join to the same text, "3d1219c7asha-laptop", so an id made by
                  // hashing the fields simply glued together would not change here.
                  f.machineId = "3d1219c7a";
                  f.deviceName = "sha-laptop";
              }),
              id);
}

TEST(DeviceInfoTest, ThisMachineIsDescribed) {
    const engine::DeviceInfo device;
    EXPECT_EQ(device.UniqueId(), engine::DeviceInfo().UniqueId());
    EXPECT_FALSE(device.DeviceName().empty());
    EXPECT_TRUE(device.OperatingSystem().starts_with("Linux"));
    EXPECT_GT(device.MemoryMb(), 0);
    EXPECT_FALSE(device.Processor().empty());
}

TEST(TrustedClockTest, CarriesTheServerTimeForwardMonotonically) {
    // The clock reads this variable through the lambda's reference, so adding to it moves time
    // forward without sleeping.
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(5);
    engine::TrustedClock clock([&] { return now; });
    EXPECT_FALSE(clock.HasServerTime());
    EXPECT_GT(clock.NowUnixMs(), 1'600'000'000'000);  // the device's clock until then

    clock.OnServerTime(1'700'000'000'000);
    EXPECT_TRUE(clock.HasServerTime());
    EXPECT_EQ(clock.NowUnixMs(), 1'700'000'000'000);
    now += std::chrono::milliseconds(90'500);
    EXPECT_EQ(clock.NowUnixMs(), 1'700'000'090'500);
    clock.OnServerTime(1'700'000'060'000);  // a later reply re-anchors, even backwards
    // The new anchor ends in 060'000, and one second later the clock must read 061'000. Had the
    // first anchor stayed in force, 91.5 seconds would have passed since it and the result would
    // end in 091'500.
    now += std::chrono::seconds(1);
    EXPECT_EQ(clock.NowUnixMs(), 1'700'000'061'000);
}

TEST(TrustedClockTest, TakesTheDeviceClockOnceAndIgnoresItsLaterChanges) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(5);
    int64_t device = 1'800'000'000'000;
    engine::TrustedClock clock([&] { return now; }, [&] { return device; });
    // The device clock is read at the first NowUnixMs call, not in the constructor, so these three
    // minutes must not add 180'000 ms to the result.
    now += std::chrono::minutes(3);  // before the first use: not counted
    EXPECT_EQ(clock.NowUnixMs(), 1'800'000'000'000);
    EXPECT_FALSE(clock.HasServerTime());
    // From here the two readings part: DeviceNowUnixMs follows the change down to
    // 1'799'992'800'000, while NowUnixMs stays on its first reading plus the 30 steady seconds.
    device -= 7'200'000;  // the player sets the device clock two hours back
    now += std::chrono::seconds(30);
    EXPECT_EQ(clock.NowUnixMs(), 1'800'000'030'000);
    EXPECT_EQ(clock.DeviceNowUnixMs(), 1'799'992'800'000);
    clock.OnServerTime(1'800'000'100'000);
    EXPECT_EQ(clock.NowUnixMs(), 1'800'000'100'000);
}

TEST(CameraDeviceTest, TestPatternCamerasStartSwitchAndStop) {
    engine::Logger log;
    engine::Logger::Capture logged(log);
    engine::CameraDevice cameras(log);
    // An assertion that ends the test, because the next lines index both entries.
    ASSERT_EQ(cameras.Devices().size(), 2u);
    EXPECT_FALSE(cameras.Devices()[0].frontFacing);
    EXPECT_TRUE(cameras.Devices()[1].frontFacing);
    EXPECT_FALSE(cameras.ReadFrame());
    // With two cameras the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_FALSE(cameras.Start(2));

    ASSERT_TRUE(cameras.Start(0, 70, 40));
    const auto first = cameras.ReadFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 70);
    EXPECT_EQ(first->height, 40);
    EXPECT_EQ(first->pixels.size(), 70u * 40 * 4);
    EXPECT_NE(cameras.ReadFrame()->pixels, first->pixels) << "the band moves";

    cameras.Switch();
    EXPECT_EQ(cameras.Current(), 1u);
    EXPECT_TRUE(cameras.IsPlaying());
    const auto front = cameras.ReadFrame();
    // The front camera's bars run the other way: its first column is the back camera's last.
    const auto pixel = [](const engine::Texture& t, int x, int y) {
        // Pixels are stored row by row with four bytes each. In a 70 by 40 frame, column 69 of row
        // 39 starts at (39 * 70 + 69) * 4 = 11196, the last pixel of the 11200 bytes.
        return &t.pixels[(y * t.width + x) * 4];
    };
    EXPECT_EQ(std::vector<uint8_t>(pixel(*front, 0, 39), pixel(*front, 0, 39) + 4),
              std::vector<uint8_t>(pixel(*first, 69, 39), pixel(*first, 69, 39) + 4));

    cameras.Stop();
    EXPECT_FALSE(cameras.ReadFrame());
    // Switching while stopped still moves the selection, here wrapping from 1 to 0, but does not
    // start the camera.
    cameras.Switch();
    EXPECT_EQ(cameras.Current(), 0u);
    EXPECT_FALSE(cameras.IsPlaying());
}

}  // namespace
