/*
 * Checks the sound clips twice: by name straight from the built assets, and then in a started
 * game, where SoundManager must hold each clip at the index of its Sounds value and have the music
 * looping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/log/Logger.h"
#include "engine/render/AssetLibrary.h"
#include "unit/core/GameFixture.h"

namespace {

using coretest::GameTest;

std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kSoundCount; ++i) names.emplace_back(NameOf(static_cast<Sounds>(i)));
    // The music has no Sounds value, so the loop misses it.
    names.emplace_back("Music");
    return names;
}

TEST(SoundClips, EveryEffectAndTheMusicResolveByNameInTheBuiltAssets) {
    engine::Logger log;
    engine::Logger::Capture capture(log);
    engine::AssetLibrary assets(LUDO_ASSET_DIR, log);
    for (const auto& name : ClipNames()) {
        const auto clip = assets.GetClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length, 0) << name;
    }
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

TEST_F(GameTest, TheRunningGameHasEveryClipAndStartsTheMusic) {
    StartGame();
    ASSERT_TRUE(SoundManager::instance);
    const SoundManager& sound = *SoundManager::instance;
    ASSERT_EQ(sound.sounds.size(), static_cast<size_t>(kSoundCount));
    // Sounds are looked up by index, so a clip in the wrong slot would play for another event;
    // comparing names catches that.
    for (int i = 0; i < kSoundCount; ++i) {
        ASSERT_TRUE(sound.sounds[i]) << NameOf(static_cast<Sounds>(i));
        EXPECT_EQ(sound.sounds[i]->name, NameOf(static_cast<Sounds>(i)));
        EXPECT_GT(sound.soundLength[i], 0) << NameOf(static_cast<Sounds>(i));
    }
    ASSERT_TRUE(sound.bgMusic);
    ASSERT_TRUE(sound.bgMusic->clip);
    EXPECT_EQ(sound.bgMusic->clip->name, "Music");
    EXPECT_TRUE(sound.bgMusic->loop);
    EXPECT_TRUE(sound.bgMusic->IsPlaying());
}

}  // namespace
