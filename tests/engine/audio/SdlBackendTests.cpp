#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace lumar::audio
{
namespace
{

// SDL's "dummy" driver opens without a sound card and consumes samples silently, so the
// SDL2_mixer backend runs for real here.
TEST(SdlAudioBackend, PlaysSeeksLoopsAndStopsOnTheDummyDevice)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = MakeSdlBackend();
    ::unsetenv("SDL_AUDIODRIVER");
    if (!backend)
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_FALSE(backend->IsSilent());
    AudioMixer mixer(std::move(backend));
    const std::string sounds = std::string(LUMAR_CONTENT_DIR) + "/Sounds/";
    ClipPtr wave = mixer.LoadClip(sounds + "env_wave.ogg");
    ClipPtr tap = mixer.LoadClip(sounds + "tap.ogg");
    ASSERT_TRUE(wave && tap);
    EXPECT_NEAR(wave->length, 8.0f, 0.05f); // from the decoded samples
    EXPECT_FALSE(mixer.LoadClip(sounds + "missing.ogg"));

    const SourceId s = mixer.CreateSource();
    mixer.SetClip(s, wave);
    mixer.SetLoop(s, true);
    mixer.Play(s);
    mixer.SetTime(s, 7.9f); // starts from a view into the samples, then loops the whole clip
    for (int i = 0; i < 10; ++i)
        mixer.Update(0.05f);
    EXPECT_TRUE(mixer.IsPlaying(s));
    EXPECT_NEAR(mixer.GetTime(s), 0.4f, 1e-3f);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let the device finish the view
    mixer.Update(0.0f); // the backend restarts the loop from the start of the clip
    EXPECT_TRUE(mixer.IsPlaying(s));
    for (int i = 0; i < 20; ++i)
        mixer.PlayOneShot(s, tap, 0.5f);
    mixer.SetMute(s, true);
    mixer.Pause(s);
    mixer.UnPause(s);
    mixer.Update(0.1f);
    EXPECT_EQ(mixer.OneShotCount(s), 0);
    mixer.Stop(s);
    mixer.DestroySource(s);
}

} // namespace
} // namespace lumar::audio
