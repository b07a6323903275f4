#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace lumar::audio
{

// What the mixer needs of a sound device. Channels are chosen by the mixer (0..channelCount-1),
// so a channel is never shared by two voices. Play positions are kept by the mixer, not here.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    // True when nothing is heard (no device).
    virtual bool IsSilent() const = 0;
    virtual int ChannelCount() const = 0;
    // Loads a WAV or OGG file; null (and logged) when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::string& path) = 0;
    // Starts the clip on the channel from offset seconds, looping or once.
    virtual void Start(int channel, const AudioClip& clip, float offsetSeconds, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // 0..1, mute and master volume already applied.
    virtual void SetVolume(int channel, float volume) = 0;
    // Called once a frame (restarts loops that began at an offset).
    virtual void Update() = 0;
};

// The silent backend: clips are read for their length only.
std::unique_ptr<AudioBackend> MakeNullBackend();
// The SDL2_mixer backend; null (and logged) when no audio device opens.
std::unique_ptr<AudioBackend> MakeSdlBackend();

} // namespace lumar::audio
