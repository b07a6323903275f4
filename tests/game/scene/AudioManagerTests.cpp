/*
 * Drives the AudioManager through simulated frames and reads its speakers back: the music, three
 * environment loops and one-shot effects. A camera height sets a target level for each loop, and a
 * mix that runs every frame moves the levels there and scales them by the music's current volume,
 * so a music fade pulls the loops down too. The mix and the fade-in run on unscaled time while the
 * fade-out runs on game time, which is why several tests stop the time scale. StartMusicAndSea
 * lets the mix settle first, so that a later change starts from known levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "game/scene/AudioManager.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using lumar::audio::AudioSource;
using lumar::audio::ClipPtr;

// The driver's frame length in seconds. The expectations are built on it: one frame moves a level
// by this fraction of the remaining distance, so a level going from 0 to 1 stands at 0.1 after one
// frame.
constexpr float kFrame = 0.1f;

class AudioManagerTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use the speaker
    // pointers without checking them again.
    void SetUp() override
    {
        am = AudioManager::Create();
        ASSERT_NE(am, nullptr);
        bgm = am->bgmSpeaker.get();
        sky = am->envSpeaker_Sky.get();
        wave = am->envSpeaker_Wave.get();
        sea = am->envSpeaker_UnderTheSea.get();
        ASSERT_TRUE(bgm && sky && wave && sea && am->effectSpeaker.get() && am->bgmSpeaker_Intro.get());
        // Taken before a test changes the volume, as the reference for what a fade must restore.
        // It has to be above zero, or the checks that multiply by it would hold for a silent mix
        // as well.
        musicVolume = bgm->volume();
        ASSERT_GT(musicVolume, 0.0f);
    }
    // The time scale is global. Left at 0 by a test that stops game time, it would keep later
    // fade-outs from moving.
    void TearDown() override { lumar::Time::SetTimeScale(1.0f); }

    // The music and the sea loops running as after the intro.
    void StartMusicAndSea(float height)
    {
        am->EnableEnvironmentSpeaker(true);
        am->PlayBGM();
        am->SetEnvironmentHeight(height);
        // Twelve seconds are about 120 frames. Each leaves 0.9 of the remaining distance, and 0.9
        // to the power of 120 is about 0.000003, so the levels sit on their targets well within
        // the 0.01 the tests allow.
        driver.AdvanceTime(12.0f);
    }
    int EffectOneShots() const
    {
        return lumar::audio::AudioMixer::Instance().OneShotCount(am->effectSpeaker->source());
    }

    // Declared before the pointers and built before SetUp runs, so the engine exists when the
    // manager is created.
    lumar::TestDriver driver{kFrame};
    AudioManager* am = nullptr;
    AudioSource* bgm = nullptr;
    AudioSource* sky = nullptr;
    AudioSource* wave = nullptr;
    AudioSource* sea = nullptr;
    float musicVolume = 0.0f;
};

TEST_F(AudioManagerTest, ThePrefabGivesOneManagerWithEveryClip)
{
    EXPECT_EQ(AudioManager::AM(), am);
    // A second Create must hand back the existing manager; two of them would play the music and
    // the loops twice.
    EXPECT_EQ(AudioManager::Create(), am);
    const ClipPtr AudioManager::*clips[] = {
        &AudioManager::mainBgm,      &AudioManager::bgmCreation,  &AudioManager::introBgm,
        &AudioManager::envClip_Sky,  &AudioManager::envClip_Wave, &AudioManager::envClip_UnderTheSea,
        &AudioManager::shutterSound, &AudioManager::fishGetSound, &AudioManager::buttonClick,
        &AudioManager::buttonClick2, &AudioManager::levelup,      &AudioManager::bonusup,
        &AudioManager::bubbleTouch,  &AudioManager::notification, &AudioManager::skill,
        &AudioManager::skill_102002, &AudioManager::booster,      &AudioManager::achievementReward,
        &AudioManager::appear,       &AudioManager::stoneWakeup,  &AudioManager::giftbix,
    };
    for (const auto clip : clips)
        EXPECT_NE(am->*clip, nullptr);
    EXPECT_EQ(am->clickBubbles.size(), 3u);
    // Other tests recognise a change of music by comparing the speaker's clip with these two,
    // which works only while they differ.
    EXPECT_NE(am->mainBgm, am->bgmCreation);
    // The mute test plays 12 seconds and then 2 more and compares positions, so a much shorter
    // clip could end or wrap in between.
    EXPECT_GE(am->mainBgm->length, 20.0f);
    // Nothing sounds before the game starts it.
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FALSE(sea->isPlaying());
}

// One camera height with the level expected for each loop. The same numbers serve as the targets,
// which are set at once, and as the settled levels.
struct MixCase
{
    const char* name;
    float height;
    float sky, wave, sea;
};

// Joins the fixture with gtest's parameter interface, so that each row gets its own fresh manager
// and frames.
class EnvironmentMix : public AudioManagerTest, public ::testing::WithParamInterface<MixCase>
{
};

TEST_P(EnvironmentMix, TargetsAndLevelsFollowTheCameraHeight)
{
    const MixCase& c = GetParam();
    StartMusicAndSea(c.height);
    // Targets are compared tightly because SetEnvironmentHeight sets them outright; the levels
    // below only approach them and get a wider margin.
    EXPECT_NEAR(am->envVolumeTarget_Sky, c.sky, 1e-5f);
    EXPECT_NEAR(am->envVolumeTarget_Wave, c.wave, 1e-5f);
    EXPECT_NEAR(am->envVolumeTarget_UnderTheSea, c.sea, 1e-5f);
    EXPECT_NEAR(am->envVolume_Sky, c.sky, 0.01f);
    EXPECT_NEAR(am->envVolume_Wave, c.wave, 0.01f);
    EXPECT_NEAR(am->envVolume_UnderTheSea, c.sea, 0.01f);
    // Each loop's volume is its level times the music's volume.
    EXPECT_NEAR(sky->volume(), am->envVolume_Sky * musicVolume, 1e-5f);
    EXPECT_NEAR(wave->volume(), am->envVolume_Wave * musicVolume, 1e-5f);
    EXPECT_NEAR(sea->volume(), am->envVolume_UnderTheSea * musicVolume, 1e-5f);
}

// The sky rows fit a rise that starts at 0.3 and is full at 1.0: (0.65 - 0.3) / 0.7 = 0.5. The sea
// level is the depth, 0.4 at -0.4, held at 1 further down. The wave is full at the water line and
// gone at 0.3 and at -0.4. The row names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Heights, EnvironmentMix,
                         ::testing::Values(MixCase{"SurfaceEdge", 0.3f, 0.0f, 0.0f, 0.0f},
                                           MixCase{"HalfwayUp", 0.65f, 0.5f, 0.0f, 0.0f},
                                           MixCase{"UnderWater", -0.4f, 0.0f, 0.0f, 0.4f},
                                           MixCase{"AtTheWater", 0.0f, 0.0f, 1.0f, 0.0f},
                                           MixCase{"FarAboveIsClamped", 3.0f, 1.0f, 0.0f, 0.0f},
                                           MixCase{"FarBelowIsClamped", -3.0f, 0.0f, 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<MixCase>& p)
                         { return std::string(p.param.name); });

TEST_F(AudioManagerTest, TheMixMovesOnUnscaledTimeTowardANewHeight)
{
    StartMusicAndSea(-1.0f);
    am->SetEnvironmentHeight(0.0f);
    // Stopped before the first step, so any movement of the levels has to come from unscaled time.
    lumar::Time::SetTimeScale(0.0f);
    driver.Step(1);
    // One frame moves each level a frame's fraction of the way.
    EXPECT_NEAR(am->envVolume_UnderTheSea, 1.0f - kFrame, 0.01f);
    EXPECT_NEAR(am->envVolume_Wave, kFrame, 0.01f);
    // After 61 frames in total about 0.9 to the power of 61, or 0.002, of the distance is left,
    // which is inside the margin.
    driver.Step(60);
    EXPECT_NEAR(am->envVolume_Wave, 1.0f, 0.01f);
    EXPECT_NEAR(am->envVolume_UnderTheSea, 0.0f, 0.01f);
}

TEST_F(AudioManagerTest, MutedMusicKeepsRunningAndTheLoopsKeepTheirVolume)
{
    StartMusicAndSea(-0.4f);
    const float seaVolume = sea->volume();
    ASSERT_GT(seaVolume, 0.0f);
    const float position = bgm->time();
    // StopBGM mutes the music instead of stopping it or lowering its volume. The loops are scaled
    // by that volume, so turning it down here would silence them too.
    am->StopBGM();
    driver.AdvanceTime(2.0f);
    EXPECT_TRUE(bgm->mute());
    EXPECT_TRUE(bgm->isPlaying());
    // The margin is one and a half frames, as the position moves on in whole frames.
    EXPECT_NEAR(bgm->time(), position + 2.0f, 0.15f);
    EXPECT_FLOAT_EQ(bgm->volume(), musicVolume);
    EXPECT_NEAR(sea->volume(), seaVolume, 1e-4f);
    EXPECT_FALSE(sea->mute());
    // Music on again: unmuted, the main music from its start.
    am->PlayBGM();
    EXPECT_FALSE(bgm->mute());
    EXPECT_TRUE(bgm->isPlaying());
    // Compared exactly, which works because no frame runs between PlayBGM and this check.
    EXPECT_EQ(bgm->time(), 0.0f);
    EXPECT_TRUE(am->isMixing());
}

TEST_F(AudioManagerTest, WithTheMusicOffFromTheStartTheLoopsAreStillMixed)
{
    am->EnableEnvironmentSpeaker(true);
    am->StopBGM();
    am->SetEnvironmentHeight(-0.4f);
    driver.AdvanceTime(12.0f);
    EXPECT_FALSE(bgm->isPlaying());
    // The music has never played, yet its speaker's volume still scales the loops: level 0.4 times
    // that volume.
    EXPECT_NEAR(sea->volume(), 0.4f * musicVolume, 0.01f);
    // A later PlayBGM restarts the one mix rather than adding a second.
    am->PlayBGM();
    am->SetEnvironmentHeight(0.0f);
    driver.Step(1);
    // The wave starts from 0, since its level at -0.4 is 0. Two mixes running side by side would
    // take it to 0.19 in this frame, outside the margin.
    EXPECT_NEAR(am->envVolume_Wave, kFrame, 0.01f);
}

TEST_F(AudioManagerTest, TheMuteOperationsTakeTheFlagAsSoundOn)
{
    // At 0.1 the wave is between full and gone, so its volume is above zero for the check that
    // muting does not touch it.
    StartMusicAndSea(0.1f);
    am->SetMuteEffectSpeaker(false);
    am->SetMuteEnvironmentSpeaker(false);
    EXPECT_TRUE(am->effectSpeaker->mute());
    for (AudioSource* env : {sky, wave, sea})
        EXPECT_TRUE(env->mute());
    EXPECT_FALSE(bgm->mute());
    // Muting leaves the mix alone.
    EXPECT_GT(wave->volume(), 0.0f);
    am->SetMuteEffectSpeaker(true);
    am->SetMuteEnvironmentSpeaker(true);
    EXPECT_FALSE(am->effectSpeaker->mute());
    for (AudioSource* env : {sky, wave, sea})
        EXPECT_FALSE(env->mute());
}

TEST_F(AudioManagerTest, TheLoopsFadeWithTheMusic)
{
    StartMusicAndSea(-1.0f);
    ASSERT_NEAR(sea->volume(), musicVolume, 0.01f);
    am->SetBgm_Fading(am->bgmCreation);
    float last = bgm->volume();
    int fadingFrames = 0;
    // The cap of 100 frames, or 10 seconds, turns a fade that never switches the clip into a
    // failure instead of an endless loop. A fade from full volume 1 needs about 50.
    while (bgm->clip() == am->mainBgm && fadingFrames < 100)
    {
        driver.Step(1);
        ++fadingFrames;
        EXPECT_LE(bgm->volume(), last);
        // The mix may run before the fade in a frame: at most one frame's fade step behind.
        EXPECT_NEAR(sea->volume(), am->envVolume_UnderTheSea * bgm->volume(),
                    AudioManager::kFadeOutPerSecond * kFrame + 1e-4f);
        last = bgm->volume();
    }
    // 0.2 volume units per second of game time.
    EXPECT_NEAR(fadingFrames * kFrame, musicVolume / AudioManager::kFadeOutPerSecond, 2 * kFrame);
    EXPECT_EQ(bgm->clip(), am->bgmCreation);
    EXPECT_LT(sea->volume(), 0.05f);
    // The new music is back within a second of unscaled time, the loops with it.
    driver.Step(static_cast<int>(1.0f / kFrame) + 1);
    EXPECT_FALSE(am->isFading());
    EXPECT_FLOAT_EQ(bgm->volume(), musicVolume);
    EXPECT_NEAR(sea->volume(), musicVolume, 0.01f);
}

TEST_F(AudioManagerTest, TheFadeOutStandsStillWhileGameTimeDoes)
{
    StartMusicAndSea(0.0f);
    am->SetBgm_Fading(am->bgmCreation);
    // Five frames take about 0.1 off the volume, so the fade is under way but not finished when
    // time stops.
    driver.Step(5);
    const float volume = bgm->volume();
    lumar::Time::SetTimeScale(0.0f);
    driver.Step(20);
    EXPECT_FLOAT_EQ(bgm->volume(), volume);
    EXPECT_EQ(bgm->clip(), am->mainBgm);
}

TEST_F(AudioManagerTest, TheMainMusicResumesWhereTheCreationSceneInterruptedIt)
{
    am->PlayBGM();
    driver.AdvanceTime(5.0f);
    const float position = bgm->time();
    // Makes sure the position is far from 0; otherwise resuming could not be told from starting
    // over.
    ASSERT_GT(position, 4.5f);
    am->SetBGM(am->bgmCreation);
    EXPECT_FLOAT_EQ(am->latestMainBgmTime, position);
    EXPECT_EQ(bgm->clip(), am->bgmCreation);
    EXPECT_EQ(bgm->time(), 0.0f);
    EXPECT_TRUE(bgm->isPlaying());
    driver.AdvanceTime(3.0f);
    // Changing from another music keeps the main music's position.
    am->SetBGM(am->bgmCreation);
    EXPECT_FLOAT_EQ(am->latestMainBgmTime, position);
    driver.AdvanceTime(1.0f);

    // Without an argument the fade leads back to the main music.
    am->SetBgm_Fading();
    ASSERT_TRUE(driver.RunUntil([this] { return bgm->clip() == am->mainBgm; }, 100));
    EXPECT_TRUE(bgm->isPlaying());
    // The switch is seen only at the end of a frame, by which time the music may have played one
    // frame further.
    EXPECT_NEAR(bgm->time(), position, 1.5f * kFrame);
    ASSERT_TRUE(driver.RunUntil([this] { return !am->isFading(); }, 20));
    EXPECT_FLOAT_EQ(bgm->volume(), musicVolume);
}

TEST_F(AudioManagerTest, AFadeFromSilenceSwitchesAtOnceAndStaysSilent)
{
    am->PlayBGM();
    bgm->SetVolume(0.0f);
    am->SetBgm_Fading(am->bgmCreation);
    // There is no volume to take away, so the clip changes inside the call, before a frame runs.
    // The volume to restore is then 0 as well, and the fade-in ends in silence.
    EXPECT_EQ(bgm->clip(), am->bgmCreation);
    EXPECT_TRUE(bgm->isPlaying());
    driver.AdvanceTime(2.0f);
    EXPECT_FALSE(am->isFading());
    EXPECT_EQ(bgm->volume(), 0.0f);
}

TEST_F(AudioManagerTest, AFadeStartedDuringAnotherStillRestoresTheMusicVolume)
{
    am->PlayBGM();
    am->SetBgm_Fading(am->bgmCreation);
    driver.AdvanceTime(1.5f);
    // At 0.2 per second, 1.5 seconds take off about 0.3. The second fade thus starts well below
    // the music volume and would end that much too quiet if it restored the volume it found.
    ASSERT_LT(bgm->volume(), musicVolume - 0.2f);
    am->SetBgm_Fading();
    ASSERT_TRUE(driver.RunUntil([this] { return !am->isFading(); }, 100));
    EXPECT_EQ(bgm->clip(), am->mainBgm);
    EXPECT_FLOAT_EQ(bgm->volume(), musicVolume);
}

TEST_F(AudioManagerTest, AFadeWithoutAnyMusicDoesNothing)
{
    am->PlayBGM();
    // Cleared only after PlayBGM, so music is sounding while the default destination of the fade
    // is null. The fade must not start, or the music would sink with nothing to follow it.
    am->mainBgm = nullptr;
    am->SetBgm_Fading();
    driver.Step(3);
    EXPECT_FALSE(am->isFading());
    EXPECT_FLOAT_EQ(bgm->volume(), musicVolume);
}

TEST_F(AudioManagerTest, AMissingIntroClipWarnsAndStopsTheIntroMusic)
{
    AudioSource* intro = am->bgmSpeaker_Intro.get();
    // A valid clip plays first, so that the null call has something to stop.
    am->PlayIntroBGM(am->introBgm);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_EQ(intro->clip(), am->introBgm);
    lumar::testing::LogCapture log;
    am->PlayIntroBGM(nullptr);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "intro clip is null."), 1);
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_EQ(intro->clip(), nullptr);
    EXPECT_FALSE(intro->enabled());
}

TEST_F(AudioManagerTest, EnvironmentSpeakersStartTheirLoopsFromLevelZero)
{
    StartMusicAndSea(-1.0f);
    ASSERT_GT(am->envVolume_UnderTheSea, 0.5f);
    am->EnableEnvironmentSpeaker(false);
    for (AudioSource* env : {sky, wave, sea})
    {
        EXPECT_FALSE(env->enabled());
        EXPECT_FALSE(env->isPlaying());
    }
    // Switching off also resets the level. Without that the loops would come back at full strength
    // instead of rising from silence.
    EXPECT_EQ(am->envVolume_UnderTheSea, 0.0f);
    am->EnableEnvironmentSpeaker(true);
    EXPECT_EQ(sky->clip(), am->envClip_Sky);
    EXPECT_EQ(wave->clip(), am->envClip_Wave);
    EXPECT_EQ(sea->clip(), am->envClip_UnderTheSea);
    for (AudioSource* env : {sky, wave, sea})
    {
        EXPECT_TRUE(env->isPlaying());
        EXPECT_TRUE(env->loop());
        EXPECT_EQ(env->volume(), 0.0f);
    }
    driver.Step(1);
    // No new height was set, so the target for -1 is still in force and the first frame covers a
    // tenth of the way to it.
    EXPECT_NEAR(am->envVolume_UnderTheSea, kFrame, 0.01f);
}

TEST_F(AudioManagerTest, EffectsOverlapOnTheEffectSpeaker)
{
    am->PlayEffectSound(am->levelup);
    am->PlayRandomBubbleSound();
    am->PlayEffectSound(nullptr);
    // Three calls, two sounds: a null clip is ignored. An empty bubble list adds nothing below
    // either.
    EXPECT_EQ(EffectOneShots(), 2);
    am->clickBubbles.clear();
    am->PlayRandomBubbleSound();
    EXPECT_EQ(EffectOneShots(), 2);
    driver.AdvanceTime(1.0f);
    EXPECT_EQ(EffectOneShots(), 0);
}

} // namespace
} // namespace ExpansionMap
