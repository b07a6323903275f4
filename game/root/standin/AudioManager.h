#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar::audio
{
class AudioSource;
}

namespace ExpansionMap::standin
{

// Stand-in of the audio manager, made once from kResource and kept across scene loads: the intro
// music speaker, the effect speaker, the three environment speakers and the clips introBgm and
// notification. Clips play through engine/audio (silent when the game has no sound device). Not
// here: the main music, the environment-sound mixing (the environment speakers start at volume 0,
// as the mixing routine would raise them), mute options, the other effect clips and the height mix.
class AudioManager : public lumar::Component
{
public:
    static constexpr std::string_view kResource = "Prefabs/audio/AudioManager";

    // The audio manager: the live one, else a new one from kResource; nullptr (logged) when the
    // resource cannot be made.
    static AudioManager* AM();
    // The live audio manager, or nullptr; never makes one.
    static AudioManager* Current();
    // Registers "AudioManager" (fields "introBgm", "notification": clip paths) and the engine's
    // "AudioSource" with the prefab component registry; safe to call again.
    static void RegisterComponents();

    // Plays the clip on the intro speaker from its start; a null clip warns "intro clip is null."
    // and stops the intro music.
    void PlayIntroBGM(const lumar::audio::ClipPtr& clip);
    // Clears and disables the intro speaker.
    void StopIntroBGM();
    // Enables or disables the three environment speakers, zeroes their volumes and, when enabling,
    // starts their clips (sky, wave, under the sea).
    void EnableEnvironmentSpeaker(bool isOn);
    // Plays the clip once on the effect speaker (overlapping allowed); a null clip plays nothing.
    void PlayEffectSound(const lumar::audio::ClipPtr& clip);

    lumar::audio::AudioSource* introSpeaker() const { return intro_.get(); }
    lumar::audio::AudioSource* effectSpeaker() const { return effect_.get(); }
    lumar::audio::AudioSource* environmentSpeaker(int index) const;
    // One-shots played on the effect speaker so far.
    int effectSoundCount() const { return effectSoundCount_; }

    lumar::audio::ClipPtr introBgm;
    lumar::audio::ClipPtr notification;

    void Awake() override;

private:
    lumar::Weak<lumar::audio::AudioSource> intro_;
    lumar::Weak<lumar::audio::AudioSource> effect_;
    lumar::Weak<lumar::audio::AudioSource> environment_[3];
    int effectSoundCount_ = 0;
};

} // namespace ExpansionMap::standin
