/*
 * Plays music, one-shot effects and height-dependent environment loops through speakers found
 * among the object's children. Create registers the component loaders, builds the prefab and keeps
 * it across scenes; Awake then binds the speakers and publishes the instance that AM returns. Two
 * routines do the work over time: one mixes the environment levels from the camera height, the
 * other fades between music clips. They meet in the music speaker's volume, which the fade changes
 * and the mix multiplies by, so the environment sinks and rises with the music. Speakers are held
 * weakly and checked before use.
 */
#include "game/scene/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/frame/Utility.h"

namespace ExpansionMap
{

namespace
{

using lumar::audio::AudioSource;
using lumar::audio::ClipPtr;

// A weak pointer, so this record does not keep the manager alive; as a function-local static it is
// built on first use, whatever the initialization order.
lumar::Weak<AudioManager>& Live()
{
    static lumar::Weak<AudioManager> live;
    return live;
}

// A missing child and a child without an AudioSource both end in one logged error and null, so one
// broken speaker leaves the others working.
AudioSource* SpeakerAt(lumar::Transform& root, const char* name)
{
    lumar::Transform* child = root.Find(name);
    AudioSource* speaker = child != nullptr ? child->GetComponent<AudioSource>() : nullptr;
    if (speaker == nullptr)
        lumar::Log::Error("audio manager: no speaker {}", name);
    return speaker;
}

// The clamp on t makes a very long frame land on `b` instead of overshooting it.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Returns the target itself once it is within reach: 0.1 toward 0 with a step of 0.25 gives
// exactly 0. The fade-out loop relies on this to end.
float MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// The clip fields a prefab sets by path, in declaration order.
struct ClipField
{
    const char* key;
    // A pointer to member, so one table serves both the prefab loader and the lookup by name. A
    // new clip field needs a table entry, or the prefab cannot set it.
    ClipPtr AudioManager::*field;
};
constexpr ClipField kLoopFields[] = {
    {"mainBgm", &AudioManager::mainBgm},
    {"bgmCreation", &AudioManager::bgmCreation},
    {"introBgm", &AudioManager::introBgm},
    {"envClip_Sky", &AudioManager::envClip_Sky},
    {"envClip_Wave", &AudioManager::envClip_Wave},
    {"envClip_UnderTheSea", &AudioManager::envClip_UnderTheSea},
};
// The one-shot clips, by the names the game plays them by.
constexpr ClipField kEffectFields[] = {
    {"shutterSound", &AudioManager::shutterSound},
    {"fishGetSound", &AudioManager::fishGetSound},
    {"buttonClick", &AudioManager::buttonClick},
    {"buttonClick2", &AudioManager::buttonClick2},
    {"levelup", &AudioManager::levelup},
    {"bonusup", &AudioManager::bonusup},
    {"bubbleTouch", &AudioManager::bubbleTouch},
    {"notification", &AudioManager::notification},
    {"skill", &AudioManager::skill},
    {"skill_102002", &AudioManager::skill_102002},
    {"booster", &AudioManager::booster},
    {"achievementReward", &AudioManager::achievementReward},
    {"appear", &AudioManager::appear},
    {"stoneWakeup", &AudioManager::stoneWakeup},
    {"giftbix", &AudioManager::giftbix},
};

} // namespace

// Searches the one-shot table alone, so loop clips such as mainBgm are not found by name. A known
// name whose clip was not loaded returns null without the warning.
ClipPtr AudioManager::EffectClipNamed(std::string_view name) const
{
    for (const ClipField& effect : kEffectFields)
    {
        if (effect.key == name)
            return this->*effect.field;
    }
    lumar::Log::Warning("audio manager: no effect sound {}", name);
    return nullptr;
}

AudioManager* AudioManager::AM()
{
    AudioManager* live = Live().get();
    // An object already marked destroyed counts as absent even while the weak pointer still
    // reaches it.
    return live != nullptr && !live->isDestroyed() ? live : nullptr;
}

AudioManager* AudioManager::Create()
{
    if (AudioManager* live = AM())
        return live;
    // Has to come before Instantiate, because the prefab's components are built by their
    // registered names.
    RegisterComponents();
    lumar::GameObject* object = lumar::Resources::Instantiate(kResource);
    AudioManager* made = object != nullptr ? object->GetComponent<AudioManager>() : nullptr;
    if (made == nullptr)
    {
        lumar::Log::Error("audio manager: cannot make {}", kResource);
        // An object without the manager component is of no use, so it is removed instead of being
        // left in the scene.
        if (object != nullptr)
            lumar::GameObject::Destroy(object);
        return nullptr;
    }
    lumar::GameObject::DontDestroyOnLoad(object);
    return made;
}

void AudioManager::RegisterComponents()
{
    using lumar::resources::ComponentRegistry;
    // The two names are tested separately, because the engine's AudioSource may already have been
    // registered by another caller.
    if (!ComponentRegistry::IsRegistered("AudioSource"))
        lumar::audio::RegisterAudioComponents();
    if (ComponentRegistry::IsRegistered("AudioManager"))
        return;
    ComponentRegistry::Register<AudioManager>(
        "AudioManager",
        [](AudioManager& manager, const ComponentRegistry::Json& json)
        {
            for (const auto& fields :
                 {std::span<const ClipField>(kLoopFields), std::span<const ClipField>(kEffectFields)})
            {
                for (const ClipField& clip : fields)
                {
                    // A key that is absent or not a string leaves the field as it was.
                    if (auto it = json.find(clip.key); it != json.end() && it->is_string())
                        manager.*clip.field = lumar::audio::LoadClip(it->get<std::string>());
                }
            }
            if (auto it = json.find("clickBubbles"); it != json.end() && it->is_array())
            {
                // Cleared first, so the authored list replaces the old one instead of adding to
                // it.
                manager.clickBubbles.clear();
                for (const auto& path : *it)
                {
                    if (!path.is_string())
                        continue;
                    // Clips that fail to load are left out, so the random pick does not land on an
                    // empty entry.
                    if (ClipPtr clip = lumar::audio::LoadClip(path.get<std::string>()))
                        manager.clickBubbles.push_back(std::move(clip));
                }
            }
        });
}

void AudioManager::Awake()
{
    lumar::Transform& root = transform();
    bgmSpeaker = SpeakerAt(root, "bgmSpeaker");
    bgmSpeaker_Intro = SpeakerAt(root, "bgmSpeaker_Intro");
    envSpeaker_Sky = SpeakerAt(root, "envSpeaker_Sky");
    envSpeaker_Wave = SpeakerAt(root, "envSpeaker_Wave");
    envSpeaker_UnderTheSea = SpeakerAt(root, "envSpeaker_UnderTheSea");
    effectSpeaker = SpeakerAt(root, "effectSpeaker");
    if (AudioSource* intro = bgmSpeaker_Intro.get())
        intro->SetEnabled(false);
    // Environment speakers start disabled and at volume 0. The mix routine sets volumes but
    // enables nothing, so EnableEnvironmentSpeaker(true) is also needed for them to play.
    for (AudioSource* env : {envSpeaker_Sky.get(), envSpeaker_Wave.get(), envSpeaker_UnderTheSea.get()})
    {
        if (env != nullptr)
        {
            env->SetVolume(0.0f);
            env->SetEnabled(false);
        }
    }
    Live() = this;
}

void AudioManager::OnDestroy()
{
    // The record is cleared just when it still names this object, so destroying an older manager
    // does not unregister a newer one.
    if (Live().get() == this)
        Live().reset();
}

void AudioManager::PlayEffectSound(const ClipPtr& clip)
{
    AudioSource* effect = effectSpeaker.get();
    if (clip == nullptr || effect == nullptr)
        return;
    effect->PlayOneShot(clip);
}

void AudioManager::PlayRandomBubbleSound()
{
    PlayEffectSound(Utility::PickRandom(clickBubbles));
}

void AudioManager::SetBGM(const ClipPtr& clip)
{
    AudioSource* bgm = bgmSpeaker.get();
    if (bgm == nullptr)
        return;
    // The position has to be read before SetClip replaces the clip. The null test matters when
    // mainBgm is not set: an empty speaker would otherwise count as playing it.
    if (bgm->clip() != nullptr && bgm->clip() == mainBgm)
        latestMainBgmTime = bgm->time();
    bgm->SetClip(clip);
    bgm->SetTime(0.0f);
    bgm->Play();
}

void AudioManager::PlayBGM()
{
    if (AudioSource* bgm = bgmSpeaker.get())
    {
        bgm->SetMute(false);
        bgm->SetClip(mainBgm);
        bgm->SetTime(0.0f);
        bgm->Play();
    }
    // The old mix is stopped first, so two routines never write the same volumes. The levels are
    // fields and carry over into the new run.
    StopCoroutine(envRoutine_);
    envRoutine_ = StartCoroutine(IE_EnvSoundCalculate());
}

void AudioManager::StopBGM()
{
    // The environment mix scales by this speaker's volume and does not look at the mute flag, so
    // muting the music leaves the sea and sky to their own switch.
    if (AudioSource* bgm = bgmSpeaker.get())
        bgm->SetMute(true);
    // The sea loops follow the effect option, so they are mixed even when the music never started.
    if (!isMixing())
        envRoutine_ = StartCoroutine(IE_EnvSoundCalculate());
}

void AudioManager::PlayIntroBGM(const ClipPtr& clip)
{
    if (clip == nullptr)
    {
        lumar::Log::Warning("intro clip is null.");
        StopIntroBGM();
        return;
    }
    AudioSource* intro = bgmSpeaker_Intro.get();
    if (intro == nullptr)
        return;
    intro->SetClip(clip);
    intro->SetEnabled(true);
    intro->Play();
}

void AudioManager::StopIntroBGM()
{
    if (AudioSource* intro = bgmSpeaker_Intro.get())
    {
        intro->SetClip(nullptr);
        intro->SetEnabled(false);
    }
}

void AudioManager::SetMuteEffectSpeaker(bool isOn)
{
    if (AudioSource* effect = effectSpeaker.get())
        effect->SetMute(!isOn);
}

void AudioManager::SetMuteEnvironmentSpeaker(bool isOn)
{
    for (AudioSource* env : {envSpeaker_Sky.get(), envSpeaker_Wave.get(), envSpeaker_UnderTheSea.get()})
    {
        if (env != nullptr)
            env->SetMute(!isOn);
    }
}

void AudioManager::EnableEnvironmentSpeaker(bool isOn)
{
    // The levels restart at 0 so that the running mix raises the loops from silence instead of
    // setting them to an old level on its next frame.
    envVolume_Sky = 0.0f;
    envVolume_Wave = 0.0f;
    envVolume_UnderTheSea = 0.0f;
    const struct
    {
        AudioSource* speaker;
        // Refers to the manager's own clip field, which is fine because the array does not outlive
        // this call.
        const ClipPtr& clip;
    } speakers[] = {{envSpeaker_Sky.get(), envClip_Sky},
                    {envSpeaker_Wave.get(), envClip_Wave},
                    {envSpeaker_UnderTheSea.get(), envClip_UnderTheSea}};
    for (const auto& env : speakers)
    {
        if (env.speaker == nullptr)
            continue;
        env.speaker->SetEnabled(isOn);
        env.speaker->SetVolume(0.0f);
        if (isOn)
        {
            env.speaker->SetClip(env.clip);
            env.speaker->Play();
        }
    }
}

void AudioManager::SetBgm_Fading(const ClipPtr& clip)
{
    // A fade that replaces a running one brings the music back to the volume the first one left.
    const bool interrupted = isFading();
    // isFading was read above, before this stop, as a stopped routine no longer counts as running.
    StopCoroutine(fadeRoutine_);
    const AudioSource* bgm = bgmSpeaker.get();
    // With music at 0.8, a first fade stores 0.8. If a second one arrives when the volume is down
    // to 0.3, the stored 0.8 stays; taking 0.3 would leave the music quieter after each
    // interruption.
    if (!interrupted && bgm != nullptr)
        fadeVolume_ = bgm->volume();
    // When mainBgm is null as well, the routine ends at once and the music stays as it is.
    fadeRoutine_ = StartCoroutine(IE_BgmFading(clip != nullptr ? clip : mainBgm));
}

void AudioManager::SetEnvironmentHeight(float height)
{
    camHeightRatio = std::clamp(height, -1.0f, 1.0f);
}

bool AudioManager::isFading() const
{
    return fadeRoutine_.isRunning();
}

bool AudioManager::isMixing() const
{
    return envRoutine_.isRunning();
}

void AudioManager::UpdateEnvTargets()
{
    // One target at most is above 0. A ratio of 0.65 gives sky 0.35 / 0.7 = 0.5, a ratio of 0.15
    // gives wave 0.5, and -0.4 gives under the sea 0.4. Sky and wave meet at 0 where r is 0.3, but
    // crossing below 0 drops the wave target from 1 to 0 at once; the gradual mix smooths that
    // step.
    const float r = camHeightRatio;
    envVolumeTarget_Sky = 0.0f;
    envVolumeTarget_Wave = 0.0f;
    envVolumeTarget_UnderTheSea = 0.0f;
    if (r > RATIO_WAVE)
        envVolumeTarget_Sky = (r - RATIO_WAVE) / RATIO_SKY;
    else if (r >= 0.0f)
        envVolumeTarget_Wave = (RATIO_WAVE - r) / RATIO_WAVE;
    else
        envVolumeTarget_UnderTheSea = std::abs(r);
}

// Has no end of its own and runs until its handle is stopped. Targets are recomputed each frame,
// so a new camera height takes effect without a restart.
lumar::Routine AudioManager::IE_EnvSoundCalculate()
{
    while (true)
    {
        UpdateEnvTargets();
        // The frame time is used directly as the share of the remaining gap: a 0.02 s frame closes
        // 2 percent of it. Unscaled time keeps the mix moving when the game is slowed or paused.
        const float t = lumar::Time::unscaledDeltaTime();
        envVolume_Sky = Lerp(envVolume_Sky, envVolumeTarget_Sky, t);
        envVolume_Wave = Lerp(envVolume_Wave, envVolumeTarget_Wave, t);
        envVolume_UnderTheSea = Lerp(envVolume_UnderTheSea, envVolumeTarget_UnderTheSea, t);
        const AudioSource* bgm = bgmSpeaker.get();
        // Without a music speaker the factor is 0, so the environment loops are silent too.
        const float music = bgm != nullptr ? bgm->volume() : 0.0f;
        if (AudioSource* sky = envSpeaker_Sky.get())
            sky->SetVolume(envVolume_Sky * music);
        if (AudioSource* wave = envSpeaker_Wave.get())
            wave->SetVolume(envVolume_Wave * music);
        if (AudioSource* sea = envSpeaker_UnderTheSea.get())
            sea->SetVolume(envVolume_UnderTheSea * music);
        co_await lumar::NextFrame{};
    }
}

lumar::Routine AudioManager::IE_BgmFading(ClipPtr clip)
{
    if (clip == nullptr)
        co_return;
    AudioSource* bgm = bgmSpeaker.get();
    if (bgm == nullptr)
        co_return;
    // Copied at the start, so this run keeps its own return volume.
    const float v = fadeVolume_;
    while (bgm->volume() > 0.0f)
    {
        // At 0.2 per second, music at 0.5 takes 2.5 seconds to fall silent, and an already silent
        // speaker skips the loop.
        bgm->SetVolume(MoveTowards(bgm->volume(), 0.0f, lumar::Time::deltaTime() * kFadeOutPerSecond));
        co_await lumar::NextFrame{};
        // The speaker may be destroyed during the wait, so the pointer is fetched again before the
        // loop condition uses it.
        if ((bgm = bgmSpeaker.get()) == nullptr)
            co_return;
    }
    bgm->SetClip(clip);
    // The time is set after SetClip so that it applies to the new clip. mainBgm resumes at its
    // remembered position; for other clips no position is set here.
    if (clip == mainBgm)
        bgm->SetTime(latestMainBgmTime);
    bgm->Play();
    float t = 0.0f;
    bgm->SetVolume(Lerp(bgm->volume(), v, t));
    while (true)
    {
        co_await lumar::NextFrame{};
        if ((bgm = bgmSpeaker.get()) == nullptr)
            co_return;
        t += lumar::Time::unscaledDeltaTime();
        if (t >= 1.0f)
        {
            bgm->SetVolume(v);
            co_return;
        }
        // Blends from the current volume, not from a fixed start, so the rise is faster than
        // linear. With v = 1 and frames of 0.25 s it goes 0.25, 0.625, about 0.91, and then the
        // branch above sets v exactly.
        bgm->SetVolume(Lerp(bgm->volume(), v, t));
    }
}

} // namespace ExpansionMap
