#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace lumar::audio
{

using SourceId = std::uint32_t;
constexpr SourceId kNoSource = 0;

// Everything a source is, as the mixer keeps it.
struct SourceState
{
    ClipPtr clip;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback rate (also of the position)
    bool mute = false;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float time = 0.0f; // seconds into the clip
};

// Plays sources and one-shots on a backend and keeps every play position itself, advanced by
// the frame time, so positions are exact and identical with or without a device. Main thread only.
class AudioMixer
{
public:
    // Silent (null backend) when headless or when no device opens.
    explicit AudioMixer(bool headless);
    explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The process-wide mixer; Open chooses its backend (headless or no device: silent).
    static AudioMixer& Instance();
    static void Open(bool headless);
    static void Close();

    bool isSilent() const { return backend_->IsSilent(); }

    // Loads (once per path) a WAV or OGG clip; null when it cannot be read (logged).
    ClipPtr LoadClip(const std::string& path);

    SourceId CreateSource();
    // Stops the source and its one-shots.
    void DestroySource(SourceId id);
    SourceState* GetSource(SourceId id);
    const SourceState* GetSource(SourceId id) const;

    // Changing the clip stops the source and rewinds it.
    void SetClip(SourceId id, ClipPtr clip);
    void SetVolume(SourceId id, float volume);
    void SetMute(SourceId id, bool mute);
    void SetLoop(SourceId id, bool loop);
    void SetPitch(SourceId id, float pitch);
    // Plays from the current time (from the start once it ran to its end). Without a clip nothing happens.
    void Play(SourceId id);
    // Stops and rewinds.
    void Stop(SourceId id);
    void Pause(SourceId id);
    void UnPause(SourceId id);
    // Seeks within the clip (clamped to its length); a playing source goes on from there.
    void SetTime(SourceId id, float seconds);
    float GetTime(SourceId id) const;
    bool IsPlaying(SourceId id) const;

    // Plays the clip once on top of whatever the source plays (any number may overlap); follows
    // the source's volume and mute; stopped by Stop and DestroySource of the source.
    void PlayOneShot(SourceId id, ClipPtr clip, float volumeScale = 1.0f);
    int OneShotCount(SourceId id) const;

    // Moves the source's volume linearly to target over seconds of frame time (0: at once);
    // a later SetVolume or fade replaces it. With stopAtEnd the source stops when it arrives.
    void FadeVolume(SourceId id, float target, float seconds, bool stopAtEnd = false);
    bool IsFading(SourceId id) const;

    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);

    // Advances every playing voice by dt seconds (unscaled frame time).
    void Update(float dt);

private:
    struct Voice
    {
        SourceId source = kNoSource;
        bool oneShot = false;
        ClipPtr clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
        int channel = -1;
    };
    int AcquireChannel();
    void StartVoice(Voice& v, bool loop);
    void StopVoice(Voice& v);
    void PushVolume(SourceId id);
    Voice* MainVoice(SourceId id);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, ClipPtr> clips_;
    std::unordered_map<SourceId, SourceState> sources_;
    std::vector<Voice> voices_;
    std::vector<bool> channelUsed_;
    struct Fade
    {
        float target = 0.0f;
        float rate = 0.0f; // volume per second
        bool stopAtEnd = false;
    };
    std::unordered_map<SourceId, Fade> fades_;
    SourceId nextId_ = 1;
    float master_ = 1.0f;
};

} // namespace lumar::audio
