#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace lumar::audio
{

// A speaker on a scene object: one clip with volume, mute, loop and a play position, plus
// overlapping one-shots. Positions advance by unscaled frame time (silent or not). Disabling
// the component stops it; enabling it plays the clip again when playOnAwake is set.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const ClipPtr& clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(ClipPtr clip);
    float volume() const;
    void SetVolume(float value);
    bool mute() const { return mute_; }
    void SetMute(bool value);
    bool loop() const { return loop_; }
    void SetLoop(bool value);
    float pitch() const { return pitch_; }
    void SetPitch(float value);
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);
    // Moves the volume to target over seconds of unscaled time (music fades); volume() follows.
    void FadeVolume(float target, float seconds, bool stopAtEnd = false);
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    SourceId source() const { return id_; }

private:
    SourceId Ensure();
    ClipPtr clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1.0f;
    SourceId id_ = kNoSource;
};

// Loads a clip resource ("Sounds/tap" -> content/Sounds/tap.ogg or .wav); null (logged) when missing.
ClipPtr LoadClip(std::string_view path);
// Registers the ".ogg" / ".wav" loader with Resources (LoadClip does it itself).
void RegisterAudioLoader();
// Registers "AudioSource" with the prefab component registry (fields: clip, volume, mute, loop,
// pitch, playOnAwake).
void RegisterAudioComponents();

} // namespace lumar::audio
