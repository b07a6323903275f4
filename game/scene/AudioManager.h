#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// Every sound of the game: the music speaker, the intro-music speaker, the effect speaker for
// one-shots and three looping environment speakers (sky, wave, under the sea) mixed by the camera's
// height. Made once from kResource by the boot scene and kept across scene loads. The speakers are
// the children named after their fields; clips are authored on the component. Silent, with exact
// play positions, when the game has no sound device.
class AudioManager : public lumar::Component
{
public:
    static constexpr std::string_view kResource = "Prefabs/audio/AudioManager";
    // The split of the positive height range: waves up to RATIO_WAVE, sky over the rest.
    static constexpr float RATIO_WAVE = 0.3f;
    static constexpr float RATIO_SKY = 0.7f;
    // Volume units per second of game time by which a music change fades the old music out.
    static constexpr float kFadeOutPerSecond = 0.2f;

    // The live audio manager, or nullptr; never makes one.
    static AudioManager* AM();
    // The one-shot clip of that field name ("levelup", "appear", ...); an unknown name warns and gives
    // nullptr.
    lumar::audio::ClipPtr EffectClipNamed(std::string_view name) const;
    // The live audio manager, else a new one from kResource kept across scene loads; nullptr (logged)
    // when the resource cannot be made.
    static AudioManager* Create();
    // Registers "AudioManager" (clip fields as clip paths, "clickBubbles" as a list) and the engine's
    // "AudioSource" with the prefab component registry; safe to call again.
    static void RegisterComponents();

    lumar::Weak<lumar::audio::AudioSource> bgmSpeaker;
    lumar::audio::ClipPtr mainBgm;
    float latestMainBgmTime = 0.0f; // seconds into mainBgm when SetBGM last replaced it
    lumar::audio::ClipPtr bgmCreation;
    lumar::Weak<lumar::audio::AudioSource> bgmSpeaker_Intro;
    lumar::audio::ClipPtr introBgm;
    lumar::Weak<lumar::audio::AudioSource> envSpeaker_Sky;
    lumar::audio::ClipPtr envClip_Sky;
    lumar::Weak<lumar::audio::AudioSource> envSpeaker_Wave;
    lumar::audio::ClipPtr envClip_Wave;
    lumar::Weak<lumar::audio::AudioSource> envSpeaker_UnderTheSea;
    lumar::audio::ClipPtr envClip_UnderTheSea;
    lumar::Weak<lumar::audio::AudioSource> effectSpeaker;

    std::vector<lumar::audio::ClipPtr> clickBubbles;
    lumar::audio::ClipPtr shutterSound;
    lumar::audio::ClipPtr fishGetSound;
    lumar::audio::ClipPtr buttonClick;
    lumar::audio::ClipPtr buttonClick2;
    lumar::audio::ClipPtr levelup;
    lumar::audio::ClipPtr bonusup;
    lumar::audio::ClipPtr bubbleTouch;
    lumar::audio::ClipPtr notification;
    lumar::audio::ClipPtr skill;
    lumar::audio::ClipPtr skill_102002;
    lumar::audio::ClipPtr booster;
    lumar::audio::ClipPtr achievementReward;
    lumar::audio::ClipPtr appear;
    lumar::audio::ClipPtr stoneWakeup;
    lumar::audio::ClipPtr giftbix;

    // Mix levels 0..1 and the levels they move toward.
    float envVolume_Sky = 0.0f;
    float envVolume_Wave = 0.0f;
    float envVolume_UnderTheSea = 0.0f;
    float envVolumeTarget_Sky = 0.0f;
    float envVolumeTarget_Wave = 0.0f;
    float envVolumeTarget_UnderTheSea = 0.0f;
    float camHeightRatio = 0.0f; // -1 deep .. 1 high

    // Plays the clip once on the effect speaker (overlapping allowed); a null clip plays nothing.
    void PlayEffectSound(const lumar::audio::ClipPtr& clip);
    // Plays one of clickBubbles, chosen uniformly, once on the effect speaker.
    void PlayRandomBubbleSound();
    // Remembers mainBgm's position when the music speaker holds it, then plays the clip from its start.
    void SetBGM(const lumar::audio::ClipPtr& clip);
    // Unmutes the music speaker and plays mainBgm on it from the start; restarts the environment mix.
    void PlayBGM();
    // Mutes the music speaker; the music keeps running silently. Starts the environment mix when it
    // is not running yet.
    void StopBGM();
    // Plays the clip on the intro speaker; a null clip warns "intro clip is null." and stops it.
    void PlayIntroBGM(const lumar::audio::ClipPtr& clip);
    // Clears and disables the intro speaker.
    void StopIntroBGM();
    // true: the effect speaker sounds; false: muted.
    void SetMuteEffectSpeaker(bool isOn);
    // true: the environment speakers sound; false: muted.
    void SetMuteEnvironmentSpeaker(bool isOn);
    // Enables or disables the environment speakers with their levels at 0; enabling starts their loops.
    void EnableEnvironmentSpeaker(bool isOn);
    // Fades the music out (kFadeOutPerSecond, game time), switches to the clip (mainBgm when null, at
    // latestMainBgmTime) and brings the volume back within a second of unscaled time. Replaces a
    // running fade, whose starting volume it comes back to.
    void SetBgm_Fading(const lumar::audio::ClipPtr& clip = nullptr);
    // The camera's height ratio, clamped to [-1, 1]; the environment mix follows it.
    void SetEnvironmentHeight(float height);

    // Whether a music fade or the environment mix is running.
    bool isFading() const;
    bool isMixing() const;

    void Awake() override;
    void OnDestroy() override;

private:
    lumar::Routine IE_EnvSoundCalculate();
    lumar::Routine IE_BgmFading(lumar::audio::ClipPtr clip);
    void UpdateEnvTargets();

    lumar::RoutineHandle envRoutine_;
    lumar::RoutineHandle fadeRoutine_;
    float fadeVolume_ = 1.0f; // the music volume the running fade comes back to
};

} // namespace ExpansionMap
