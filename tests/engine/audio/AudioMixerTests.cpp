/*
 * Checks the clock the mixer keeps for each source, advanced by Update, and what the mixer asks of
 * a device. The SilentMixer tests run on the null backend and read positions, fades and counts
 * back from the mixer. RecordingBackend acts as a device with two channels and writes starts,
 * stops and volumes into a map the test can read. One-shots are counted apart from the source's
 * own clip and end by their own length.
 */
#include "engine/audio/AudioMixer.h"

#include <map>

#include <gtest/gtest.h>

namespace lumar::audio
{
namespace
{

ClipPtr Clip(float length)
{
    auto c = std::make_shared<AudioClip>();
    c->name = "clip";
    c->length = length;
    return c;
}

void Advance(AudioMixer& m, float seconds, float dt = 0.05f)
{
    // The slack keeps rounding in t from adding one step too many: 0.5 s should be ten steps of
    // 0.05.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
        m.Update(dt);
}

class SilentMixer : public ::testing::Test
{
protected:
    // The mixer is declared before the source id, because members are initialised in that order
    // and the id comes from the mixer.
    AudioMixer mixer{MakeNullBackend()};
    SourceId src = mixer.CreateSource();
};

TEST_F(SilentMixer, PositionFollowsPlayPauseAndStop)
{
    mixer.SetClip(src, Clip(2.0f));
    EXPECT_FALSE(mixer.IsPlaying(src));
    mixer.Play(src);
    EXPECT_TRUE(mixer.IsPlaying(src));
    Advance(mixer, 0.5f);
    EXPECT_NEAR(mixer.GetTime(src), 0.5f, 1e-4f);

    // Pausing keeps the position, so the second that passes meanwhile does not count: after
    // UnPause it is 0.5 + 0.25 = 0.75.
    mixer.Pause(src);
    EXPECT_FALSE(mixer.IsPlaying(src));
    Advance(mixer, 1.0f);
    EXPECT_NEAR(mixer.GetTime(src), 0.5f, 1e-4f);
    mixer.UnPause(src);
    Advance(mixer, 0.25f);
    EXPECT_NEAR(mixer.GetTime(src), 0.75f, 1e-4f);

    mixer.Stop(src);
    EXPECT_FALSE(mixer.IsPlaying(src));
    EXPECT_EQ(mixer.GetTime(src), 0.0f);
}

TEST_F(SilentMixer, OnceEndsAtTheClipLengthAndLoopWraps)
{
    mixer.SetClip(src, Clip(1.0f));
    mixer.Play(src);
    Advance(mixer, 1.1f);
    EXPECT_FALSE(mixer.IsPlaying(src));
    mixer.Play(src); // from the start again
    EXPECT_EQ(mixer.GetTime(src), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(src));

    // Loop is turned on while the clip already plays; 2.5 s in a 1 s clip wraps twice and leaves
    // 0.5.
    mixer.SetLoop(src, true);
    Advance(mixer, 2.5f);
    EXPECT_TRUE(mixer.IsPlaying(src));
    EXPECT_NEAR(mixer.GetTime(src), 0.5f, 1e-3f);
}

TEST_F(SilentMixer, TimeCanBeSetAndPitchScalesTheAdvance)
{
    mixer.SetClip(src, Clip(10.0f));
    // A time set before Play is where playing starts. One second at pitch 2 then adds 2 s, which
    // makes 6.
    mixer.SetTime(src, 4.0f);
    EXPECT_EQ(mixer.GetTime(src), 4.0f);
    mixer.Play(src);
    mixer.SetPitch(src, 2.0f);
    Advance(mixer, 1.0f);
    EXPECT_NEAR(mixer.GetTime(src), 6.0f, 1e-3f);
    // Times outside the clip are held to its ends, here 10 and 0.
    mixer.SetTime(src, 99.0f);
    EXPECT_EQ(mixer.GetTime(src), 10.0f);
    mixer.SetTime(src, -1.0f);
    EXPECT_EQ(mixer.GetTime(src), 0.0f);
}

TEST_F(SilentMixer, MuteAndVolumeLeaveThePositionAlone)
{
    mixer.SetClip(src, Clip(3.0f));
    mixer.Play(src);
    mixer.SetMute(src, true);
    mixer.SetVolume(src, 0.0f);
    Advance(mixer, 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(src));
    EXPECT_NEAR(mixer.GetTime(src), 1.0f, 1e-3f);
    EXPECT_TRUE(mixer.GetSource(src)->mute);
    mixer.SetVolume(src, 7.0f);
    EXPECT_EQ(mixer.GetSource(src)->volume, 1.0f);
}

TEST_F(SilentMixer, OneShotsOverlapAndEndOnTheirOwn)
{
    mixer.SetClip(src, Clip(5.0f));
    mixer.Play(src);
    mixer.PlayOneShot(src, Clip(0.3f));
    Advance(mixer, 0.1f);
    mixer.PlayOneShot(src, Clip(0.3f));
    mixer.PlayOneShot(src, Clip(1.0f));
    EXPECT_EQ(mixer.OneShotCount(src), 3);
    // At 0.35 s the first 0.3 s shot is over, while the second has run 0.25 s. Another 0.1 s ends
    // that one too and leaves the 1 s shot.
    Advance(mixer, 0.25f);
    EXPECT_EQ(mixer.OneShotCount(src), 2);
    Advance(mixer, 0.1f);
    EXPECT_EQ(mixer.OneShotCount(src), 1);
    EXPECT_TRUE(mixer.IsPlaying(src)); // the source's own clip is untouched
    mixer.Stop(src);
    EXPECT_EQ(mixer.OneShotCount(src), 0);
    mixer.PlayOneShot(src, nullptr); // nothing to play
    EXPECT_EQ(mixer.OneShotCount(src), 0);
}

TEST_F(SilentMixer, ChangingTheClipStopsAndRewinds)
{
    mixer.SetClip(src, Clip(5.0f));
    mixer.Play(src);
    Advance(mixer, 1.0f);
    mixer.SetClip(src, Clip(2.0f));
    EXPECT_FALSE(mixer.IsPlaying(src));
    EXPECT_EQ(mixer.GetTime(src), 0.0f);
    mixer.SetClip(src, nullptr);
    mixer.Play(src); // no clip: nothing happens
    EXPECT_FALSE(mixer.IsPlaying(src));
    mixer.DestroySource(src);
    EXPECT_EQ(mixer.GetSource(src), nullptr);
    mixer.Play(src); // unknown ids are ignored
}

TEST_F(SilentMixer, FadesMoveTheVolumeOverTimeAndCanStopAtTheEnd)
{
    mixer.SetClip(src, Clip(30.0f));
    mixer.Play(src);
    // Going from volume 1 to 0 in 2 s gives 0.5 after one second. The last argument stops the
    // source when the fade ends.
    mixer.FadeVolume(src, 0.0f, 2.0f, true); // music fade-out
    Advance(mixer, 1.0f);
    EXPECT_NEAR(mixer.GetSource(src)->volume, 0.5f, 1e-3f);
    EXPECT_TRUE(mixer.IsFading(src));
    Advance(mixer, 1.05f);
    EXPECT_FALSE(mixer.IsFading(src));
    EXPECT_FALSE(mixer.IsPlaying(src));

    mixer.Play(src);
    // The fade-out left the volume at 0, so the way back to 1 is half done after 0.25 s of 0.5.
    mixer.FadeVolume(src, 1.0f, 0.5f); // and back in
    Advance(mixer, 0.25f);
    EXPECT_NEAR(mixer.GetSource(src)->volume, 0.5f, 1e-3f);
    mixer.SetVolume(src, 0.2f); // a direct volume ends the fade
    Advance(mixer, 0.5f);
    EXPECT_NEAR(mixer.GetSource(src)->volume, 0.2f, 1e-6f);
    EXPECT_TRUE(mixer.IsPlaying(src));
}

// Records what the mixer asks of a device.
class RecordingBackend final : public AudioBackend
{
public:
    struct Channel
    {
        bool playing = false;
        bool loop = false;
        float offset = 0.0f;
        float volume = 1.0f;
    };
    // The map belongs to the test, since the mixer takes over the backend itself; it must outlive
    // the mixer.
    std::map<int, Channel>* channels;
    explicit RecordingBackend(std::map<int, Channel>* c) : channels(c) {}
    bool IsSilent() const override { return false; }
    int ChannelCount() const override { return 2; }
    std::shared_ptr<AudioClip> Load(const std::string&) override { return nullptr; }
    // A start resets the channel's record but carries its volume over, so a volume set before the
    // start is not lost.
    void Start(int ch, const AudioClip&, float offset, bool loop) override
    {
        (*channels)[ch] = Channel{true, loop, offset, (*channels)[ch].volume};
    }
    void Stop(int ch) override { (*channels)[ch].playing = false; }
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int ch, float v) override { (*channels)[ch].volume = v; }
    void Update() override {}
};

TEST(AudioMixer, DeviceGetsOffsetsVolumesAndFreedChannels)
{
    std::map<int, RecordingBackend::Channel> ch;
    AudioMixer mixer(std::make_unique<RecordingBackend>(&ch));
    const SourceId a = mixer.CreateSource();
    mixer.SetClip(a, Clip(10.0f));
    mixer.SetLoop(a, true);
    mixer.SetVolume(a, 0.5f);
    mixer.SetMasterVolume(0.5f);
    mixer.Play(a);
    ASSERT_TRUE(ch[0].playing);
    EXPECT_TRUE(ch[0].loop);
    // The device gets source volume times master volume, 0.5 x 0.5.
    EXPECT_NEAR(ch[0].volume, 0.25f, 1e-6f);
    mixer.SetMute(a, true);
    EXPECT_EQ(ch[0].volume, 0.0f);
    mixer.SetMute(a, false);

    mixer.SetTime(a, 3.0f); // a seek restarts the device at the new place
    EXPECT_NEAR(ch[0].offset, 3.0f, 1e-6f);

    // Two channels: the second one-shot is tracked but unheard; a finished one frees its channel.
    mixer.PlayOneShot(a, Clip(0.2f), 2.0f);
    EXPECT_TRUE(ch[1].playing);
    EXPECT_NEAR(ch[1].volume, 0.5f, 1e-6f); // 0.5 x 2 x 0.5
    // The clip holds channel 0 and the first shot channel 1, so none is left for this one; it is
    // still counted and ends by its own time.
    mixer.PlayOneShot(a, Clip(0.2f));
    EXPECT_EQ(mixer.OneShotCount(a), 2);
    Advance(mixer, 0.3f);
    EXPECT_FALSE(ch[1].playing);
    mixer.PlayOneShot(a, Clip(0.2f));
    EXPECT_TRUE(ch[1].playing);
    mixer.Stop(a);
    EXPECT_FALSE(ch[0].playing);
    EXPECT_FALSE(ch[1].playing);
}

TEST(AudioMixer, OpensWithoutADeviceAndStillKeepsTime)
{
    // The clip loads and the position advances with or without a device, so the checks below are
    // the same on either kind of machine.
    AudioMixer mixer(false); // tries the device; silent when there is none
    const SourceId s = mixer.CreateSource();
    auto clip = mixer.LoadClip(std::string(LUMAR_CONTENT_DIR) + "/Sounds/env_wave.ogg");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 8.0f, 0.05f);
    EXPECT_EQ(mixer.LoadClip(std::string(LUMAR_CONTENT_DIR) + "/Sounds/env_wave.ogg"), clip); // cached
    EXPECT_FALSE(mixer.LoadClip("/nonexistent.ogg"));
    mixer.SetClip(s, clip);
    mixer.Play(s);
    Advance(mixer, 0.5f);
    EXPECT_NEAR(mixer.GetTime(s), 0.5f, 1e-3f);
}

} // namespace
} // namespace lumar::audio
