// The sound hooks that the game root fills with the audio manager's effects.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/root/SoundHooks.h"
#include "game/scene/AudioManager.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using Clip = lumar::audio::ClipPtr AudioManager::*;

// Pointers to members let one loop save, null and restore these fields on whichever manager a test
// holds. An effect field left out of this list stays filled in the test below, so a hook that
// plays it already counts in the call that must be silent.
constexpr Clip kEffectClips[] = {
    &AudioManager::shutterSound, &AudioManager::fishGetSound, &AudioManager::buttonClick,
    &AudioManager::buttonClick2, &AudioManager::levelup,      &AudioManager::bonusup,
    &AudioManager::bubbleTouch,  &AudioManager::notification, &AudioManager::skill,
    &AudioManager::skill_102002, &AudioManager::booster,      &AudioManager::achievementReward,
    &AudioManager::appear,       &AudioManager::stoneWakeup,  &AudioManager::giftbix,
};

class SoundHooksTest : public ::testing::Test
{
protected:
    // The hooks do not report what they played, so the tests watch for a change in the effect
    // speaker's one-shot count.
    int Played(const AudioManager& audio) const
    {
        return lumar::audio::AudioMixer::Instance().OneShotCount(audio.effectSpeaker->source());
    }

    UiSoundsService uiSounds;
    EffectSoundsService effectSounds;
    lumar::TestDriver driver;
};

struct HookCase
{
    const char* name;
    std::function<void()> call;
    Clip clip; // null: one of the click bubbles
};

TEST_F(SoundHooksTest, EachHookPlaysItsOwnClip)
{
    const HookCase cases[] = {
        {"stone level-up", [this] { effectSounds.PlayEffectSound("levelup"); }, &AudioManager::levelup},
        {"stone bonus", [this] { effectSounds.PlayEffectSound("bonusup"); }, &AudioManager::bonusup},
        {"stone tap", [this] { effectSounds.PlayRandomBubbleSound(); }, nullptr},
        {"coral bought", [this] { effectSounds.PlayEffectSound("appear"); }, &AudioManager::appear},
        {"coral level-up", [this] { effectSounds.PlayEffectSound("levelup"); }, &AudioManager::levelup},
        {"coral dye bonus", [this] { effectSounds.PlayEffectSound("bonusup"); }, &AudioManager::bonusup},
        {"button", [this] { uiSounds.PlayButtonClick(); }, &AudioManager::buttonClick},
        {"server popup", [this] { uiSounds.PlayAppearSound(); }, &AudioManager::appear},
    };
    AudioManager* audio = AudioManager::Create();
    ASSERT_NE(audio, nullptr);
    const lumar::audio::ClipPtr bubble = audio->clickBubbles.front();
    // The loop below nulls the fields in its first pass, and levelup, bonusup and appear are each
    // expected by two rows. Their clips must therefore come from this copy, not from the manager.
    std::vector<std::pair<Clip, lumar::audio::ClipPtr>> authored;
    for (Clip clip : kEffectClips)
        authored.emplace_back(clip, audio->*clip);
    // Searches linearly because pointers to members compare for equality but have no order for a
    // map. A field outside the list gives null, which the assertion in the loop reports with the
    // row's name.
    const auto authoredClip = [&authored](Clip clip)
    {
        for (const auto& [field, value] : authored)
        {
            if (field == clip)
                return value;
        }
        return lumar::audio::ClipPtr{};
    };
    for (const HookCase& c : cases)
    {
        const lumar::audio::ClipPtr expected = c.clip ? authoredClip(c.clip) : bubble;
        ASSERT_NE(expected, nullptr) << c.name;
        // Only the expected clip is left, so a sound means that one.
        for (Clip other : kEffectClips)
            audio->*other = nullptr;
        audio->clickBubbles.clear();
        // No frame is stepped in this test, so sounds of earlier rows stay in the count: the
        // second row starts at 1 and must end at 2.
        const int before = Played(*audio);
        // With no clip left the call must add nothing; a sound here would come from somewhere
        // other than the listed fields.
        c.call();
        EXPECT_EQ(Played(*audio), before) << c.name;
        if (c.clip)
            audio->*c.clip = expected;
        else
            audio->clickBubbles = {expected};
        c.call();
        EXPECT_EQ(Played(*audio), before + 1) << c.name;
    }
}

TEST_F(SoundHooksTest, AnUnknownNameWarnsAndPlaysNothing)
{
    AudioManager* audio = AudioManager::Create();
    ASSERT_NE(audio, nullptr);
    lumar::testing::LogCapture log;
    effectSounds.PlayEffectSound("fanfare");
    EXPECT_EQ(Played(*audio), 0);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "no effect sound fanfare"), 1);
}

TEST_F(SoundHooksTest, WithoutAnAudioManagerTheHooksAreSilent)
{
    // Guards the precondition: with a manager left over from an earlier test, the calls below
    // would not exercise the silent path.
    ASSERT_EQ(AudioManager::AM(), nullptr);
    lumar::testing::LogCapture log;
    effectSounds.PlayEffectSound("levelup");
    effectSounds.PlayRandomBubbleSound();
    uiSounds.PlayButtonClick();
    // Only errors are counted, so a warning would still pass.
    EXPECT_EQ(log.Count(lumar::LogLevel::Error), 0);
}

} // namespace
} // namespace ExpansionMap
