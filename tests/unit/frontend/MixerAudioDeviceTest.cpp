/*
 * Plays silent WAV files through the SDL_mixer audio device and checks its bookkeeping with
 * SDL_mixer's own counters, so nothing has to be audible. The SDL_AUDIODRIVER variable picks the
 * situation: an unknown driver name forces the silent fallback, and the dummy driver gives a
 * working mixer without hardware. It has to be set before MixerAudioDevice::Open. Clips are
 * written to disk first, because a clip names a file.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontEndTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"

namespace {

using engine::AudioClip;
using engine::MixerAudioDevice;

// A WAV of silence: 16-bit mono at 8 kHz.
AudioClip SilentClip(const std::string& name, double seconds) {
    const std::string file = "mixer-" + name + ".wav";
    // Two bytes per frame: 0.5 seconds give 4000 frames and 8000 bytes of data.
    const uint32_t frames = static_cast<uint32_t>(8000 * seconds), data = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t v, int bytes) {
        // Lowest byte first, as RIFF requires, whatever the byte order of the host.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    out << "data";
    put(data, 4);
    for (uint32_t i = 0; i < data; ++i) out.put(0);
    return {name, file, seconds};
}

TEST(MixerAudioDevice, WithoutASoundDeviceIsSilentWithOneLogLine) {
    frontend_test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    auto app = frontend_test::MakeApp();
    engine::Logger::Capture capture(app->Log());
    app->SetAudioDevice(MixerAudioDevice::Open(app->Log()));
    EXPECT_TRUE(dynamic_cast<engine::NullAudioDevice*>(&app->Audio()));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("no sound device"), std::string::npos) << capture.Lines()[0];

    auto& source = app->GetScene().CreateRoot("Sound").AddComponent<engine::AudioSource>();
    source.clip = std::make_shared<AudioClip>(SilentClip("quiet", 0.5));
    for (int i = 0; i < 5; ++i) {
        source.Play();
        app->RunFrame();
    }
    EXPECT_TRUE(source.IsPlaying()) << "sources keep their own clock without a device";
    EXPECT_EQ(capture.Lines().size(), 1u) << "no line per sound";
}

class MixerOnDummyDriver : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = MixerAudioDevice::Open(log_);
        if (!dynamic_cast<MixerAudioDevice*>(device_.get()))
            GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    // Declared first, so the driver is chosen before SetUp opens the device and the old value
    // returns after the device and its log are gone.
    frontend_test::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    engine::Logger log_;
    std::unique_ptr<engine::AudioDevice> device_;
};

TEST_F(MixerOnDummyDriver, PlaysOneLoopedMusicAndOneShotEffects) {
    const AudioClip music = SilentClip("music", 5), other = SilentClip("other", 5),
                    click = SilentClip("click", 5);
    const auto song = device_->Play(music, true, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device_->SetVolume(song, 0.5f);
    // Passing -1 reads the music volume without changing it; half of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    const auto next = device_->Play(other, true, 1);
    device_->Stop(song);  // replaced already: stopping the old voice leaves the new music alone
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device_->Stop(next);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    const auto a = device_->Play(click, false, 1);
    const auto b = device_->Play(click, false, 0.25f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    device_->Stop(a);
    EXPECT_EQ(Mix_Playing(-1), 1);
    const auto c = device_->Play(click, false, 1);  // may reuse a's channel
    device_->Stop(a);
    EXPECT_EQ(Mix_Playing(-1), 2) << "a stopped voice cannot stop whatever took its channel";
    device_->Stop(b);
    device_->Stop(c);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerOnDummyDriver, AClipThatCannotBeDecodedIsLoggedOnceAndStaysSilent) {
    engine::Logger::Capture capture(log_);
    const AudioClip broken{"broken", "no-such-file.wav", 1};
    // A failed clip still gets a handle of its own on each call, so callers need no special case.
    EXPECT_NE(device_->Play(broken, false, 1), device_->Play(broken, false, 1));
    device_->Play(broken, true, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(capture.Lines().size(), 2u) << "once as an effect, once as music";
}

}  // namespace
