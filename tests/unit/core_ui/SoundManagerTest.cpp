/*
 * Tests the sound manager's effects, background music and vibration against the switches in
 * links.settings. An effect becomes a child object of the manager's node and goes away after its
 * clip's length, so the tests count children by name, while the music is one lasting child.
 * Settings changed before the first frame are the launch state; later changes show at the next
 * call into the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreUiFixture.h"
#include "core/sound/SoundManager.h"
#include "core/ui/MessageScreenTemplate.h"
#include "core/ui/MessageScript.h"

using coreuitest::CoreUiTest;

namespace {

std::shared_ptr<const engine::AudioClip> Clip(std::string name, double length) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), "", length});
}

class SoundManagerTest : public CoreUiTest {
protected:
    SoundManagerTest() : root(app.GetScene().CreateRoot("SoundManager", true)) {
        sound = &root.AddComponent<SoundManager>();
        auto& music = root.CreateChild("BgMusic").AddComponent<engine::AudioSource>();
        music.clip = Clip("Music", 12);
        music.loop = true;
        sound->bgMusic = &music;
        // Filled in enum order, so a Sounds value is also its index into sounds, and the clip
        // names match those passed to Effects. Value 0 lasts 0.05 s and the others 0.5 s.
        for (int i = 0; i < kSoundCount; ++i)
            sound->sounds.push_back(Clip(std::string(NameOf(static_cast<Sounds>(i))), i == 0 ? 0.05 : 0.5));
    }

    // The effect objects playing now.
    size_t Effects(const std::string& name) const {
        size_t n = 0;
        // Finished effects may still be listed until the frame ends, and BgMusic is a child too,
        // hence both conditions.
        for (const auto& child : root.Children())
            n += child->Name() == name && !child->IsMarkedForDestroy() ? 1 : 0;
        return n;
    }
    bool MusicPlaying() const { return sound->bgMusic->IsPlaying(); }

    engine::Node& root;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EachEffectIsItsOwnObjectGoneAfterItsClip) {
    Frames(1);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_FLOAT_EQ(sound->soundLength[static_cast<int>(Sounds::Dice)], 0.5f);
    sound->PlaySound(Sounds::Dice);
    sound->PlaySound(Sounds::Dice);
    EXPECT_EQ(Effects("Dice"), 2u);  // overlapping, not restarted
    EXPECT_TRUE(log.Contains("play sound name = Dice"));
    // 0.45 s is inside the 0.5 s clip and 0.45 + 0.1 = 0.55 s is past it, so the end is pinned
    // between the two checks.
    Wait(0.45);
    EXPECT_EQ(Effects("Dice"), 2u);
    Wait(0.1);
    EXPECT_EQ(Effects("Dice"), 0u);
    EXPECT_EQ(root.ChildCount(), 1u);  // only the music is left
}

TEST_F(SoundManagerTest, EffectBeforeTheFirstFrameStillEnds) {
    sound->PlaySound(Sounds::Turn);  // a screen's start may come before the sound manager's
    Wait(0.6);
    EXPECT_EQ(Effects("Turn"), 0u);
}

TEST_F(SoundManagerTest, EffectsFollowTheEffectsSwitchAndNotTheMusicSwitch) {
    links.settings.isMusicOn = false;
    Frames(1);
    sound->PlaySound(Sounds::Click);
    EXPECT_EQ(Effects("Click"), 1u);

    links.settings.isSfxOn = false;
    log.Clear();
    sound->PlaySound(Sounds::TokenMove);
    EXPECT_EQ(Effects("TokenMove"), 0u);
    EXPECT_TRUE(log.Contains("play sound name = TokenMove"));
}

TEST_F(SoundManagerTest, KillDiceAndTurnVibrateWhenVibrationIsOnWhateverTheSoundSwitches) {
    links.settings.isSfxOn = false;
    links.settings.isMusicOn = false;
    Frames(1);
    sound->PlaySound(Sounds::Dice);
    EXPECT_EQ(app.Vibrator().Count(), 0u);
    sound->SetVibrate(true);
    for (Sounds s : {Sounds::Click, Sounds::TokenMove, Sounds::TokenSafeArea, Sounds::TokenPass,
                     Sounds::TokenKill, Sounds::Dice, Sounds::Turn, Sounds::Snake})
        sound->PlaySound(s);
    // TokenKill, Dice and Turn out of the eight; SetVibrate(true) itself adds nothing, or the
    // count would be 4.
    EXPECT_EQ(app.Vibrator().Count(), 3u);
    sound->Vibrate();
    EXPECT_EQ(app.Vibrator().Count(), 4u);
    sound->SetVibrate(false);
    sound->Vibrate();
    EXPECT_EQ(app.Vibrator().Count(), 4u);
}

TEST_F(SoundManagerTest, StoredVibrationSwitchHoldsFromLaunch) {
    links.settings.vibration = true;
    Frames(1);
    EXPECT_TRUE(sound->isVibrate);
}

TEST_F(SoundManagerTest, MusicStartsWithTheSwitchOnly) {
    Frames(1);
    EXPECT_TRUE(MusicPlaying());
    sound->StopbgSound();
    EXPECT_FALSE(MusicPlaying());
    links.settings.isMusicOn = false;
    // The switch is read afresh at the call: off gives silence here, and on again lets the same
    // call start the music.
    sound->PlaybgSound();
    EXPECT_FALSE(MusicPlaying());
    links.settings.isMusicOn = true;
    sound->PlaybgSound();
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(SoundManagerTest, MusicOffAtLaunchStaysOff) {
    links.settings.isMusicOn = false;
    Frames(1);
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundManagerTest, UpdateSoundsAppliesTheMusicSwitch) {
    Frames(1);
    log.Clear();
    sound->UpdateSounds(false);  // on and playing: nothing to do
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(log.Contains("bg music should play"));

    sound->UpdateSounds(true);  // stops even with the switch on
    EXPECT_FALSE(MusicPlaying());

    sound->UpdateSounds(false);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(log.Contains("bg music should play"));

    links.settings.isMusicOn = false;
    // Passing false means apply the switch, not play: with the switch now off, it stops music that
    // was playing.
    sound->UpdateSounds(false);
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(SoundManagerTest, MusicKeepsPlayingAcrossATemplateSwap) {
    Frames(1);
    // The new scene builds nothing, so the same pointer and running music afterwards mean that the
    // fixture's own manager outlived the swap.
    app.GetScene().LoadScene({"InGame", [](engine::Node&) {}});
    Frames(2);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(SoundManagerTest, PopUpButtonsClick) {
    Frames(1);
    engine::Node& screen =
        app.GetScene().Instantiate(MessageScreenTemplate::Make(ScreenCategory::MainMenu), &layer);
    // No form or action was set on this pop-up, so the click sound must not depend on either.
    screen.GetComponent<MessageScript>()->OnClickOnNo();
    EXPECT_EQ(Effects("Click"), 1u);
}

}  // namespace
