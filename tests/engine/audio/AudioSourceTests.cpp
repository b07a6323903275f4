/*
 * Steps a world of AudioSource components in fixed frames and compares their position, playing
 * state and one-shot count with values worked out from the step size. Each component's sound lives
 * in the AudioMixer singleton under a SourceId of its own, so the tests can look at one source
 * from both sides. The mixer is silent here, and the position follows the driver's frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"

namespace lumar::audio
{
namespace
{

TEST(AudioSourceComponent, HeadlessPlaybackKeepsTimeByUnscaledFrames)
{
    TestDriver driver(0.1f);
    ClipPtr sea = LoadClip("Sounds/env_sea");
    ASSERT_TRUE(sea);
    EXPECT_NEAR(sea->length, 8.0f, 0.05f);
    EXPECT_FALSE(LoadClip("Sounds/no_such_sound"));
    EXPECT_TRUE(AudioMixer::Instance().isSilent());

    GameObject* speaker = GameObject::Create("EnvSpeaker");
    auto& source = speaker->AddComponent<AudioSource>();
    EXPECT_FALSE(source.isPlaying()); // no clip yet, nothing to play on awake
    source.SetClip(sea);
    source.SetLoop(true);
    source.Play();
    driver.Step(10);
    EXPECT_NEAR(source.time(), 1.0f, 1e-3f);

    Time::SetTimeScale(0.0f); // photo mode: the music goes on
    driver.Step(5);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(source.time(), 1.5f, 1e-3f);

    // One step of 0.1 s takes 7.95 to 8.05, past the end of the 8 s clip, so the looping source
    // lands near 0.05. The tolerance leaves room for a clip length that isn't exactly 8.
    source.SetTime(7.95f);
    driver.Step(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.05f, 0.02f); // wrapped

    source.SetMute(true);
    source.Pause();
    driver.Step(3);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.05f, 0.02f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());

    source.SetEnabled(false); // disabling stops
    EXPECT_FALSE(source.isPlaying());
    source.SetEnabled(true); // and playOnAwake starts it again
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST(AudioSourceComponent, OneShotsOverlapOnTheEffectSpeaker)
{
    TestDriver driver(0.05f);
    GameObject* speaker = GameObject::Create("EffectSpeaker");
    auto& effects = speaker->AddComponent<AudioSource>();
    ClipPtr tap = LoadClip("Sounds/tap");
    ClipPtr fanfare = LoadClip("Sounds/fanfare");
    ASSERT_TRUE(tap && fanfare);
    effects.PlayOneShot(fanfare);
    effects.PlayOneShot(tap);
    effects.PlayOneShot(tap, 0.5f);
    EXPECT_EQ(AudioMixer::Instance().OneShotCount(effects.source()), 3);
    driver.Step(2); // the taps (0.06 s) are done, the fanfare plays on
    EXPECT_EQ(AudioMixer::Instance().OneShotCount(effects.source()), 1);
    GameObject* copy = GameObject::Instantiate(*speaker);
    EXPECT_NE(copy->GetComponent<AudioSource>()->source(), effects.source());
    // The id is copied first, because effects refers to a component of the speaker and must not be
    // read once that object is gone.
    const SourceId id = effects.source();
    GameObject::Destroy(speaker);
    driver.Step();
    EXPECT_EQ(AudioMixer::Instance().GetSource(id), nullptr);
}

} // namespace
} // namespace lumar::audio
