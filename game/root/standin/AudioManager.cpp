/*
 * Creates and finds the one audio manager and plays clips through its child speakers. AM()
 * registers the components, instantiates the prefab and stores the result in a weak reference that
 * Current() reads. Awake looks up the speakers, and the play and stop methods then work on those
 * references, skipping a speaker that is absent.
 */
#include "game/root/standin/AudioManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace ExpansionMap::standin
{

namespace
{
constexpr const char* kEnvironmentSpeakers[3] = {"speaker_env_sky", "speaker_env_wave", "speaker_env_undersea"};

// Holds the shared instance weakly, so this reference does not keep a destroyed manager in use.
// Being a function-local static, it is built on first use, whatever the order of static
// initialisation.
lumar::Weak<AudioManager>& Live()
{
    static lumar::Weak<AudioManager> live;
    return live;
}

lumar::audio::AudioSource* SpeakerAt(lumar::Transform& root, const char* path)
{
    lumar::Transform* child = root.Find(path);
    if (child == nullptr)
    {
        lumar::Log::Error("audio manager: no speaker {}", path);
        return nullptr;
    }
    return child->GetComponent<lumar::audio::AudioSource>();
}
} // namespace

AudioManager* AudioManager::Current()
{
    AudioManager* live = Live().get();
    // A manager already marked destroyed counts as absent, which lets AM() make a new one.
    return live != nullptr && !live->isDestroyed() ? live : nullptr;
}

AudioManager* AudioManager::AM()
{
    if (AudioManager* live = Current())
        return live;
    // Must come before Instantiate, which needs the component types registered to build them from
    // the prefab.
    RegisterComponents();
    lumar::GameObject* object = lumar::Resources::Instantiate(std::string(kResource));
    AudioManager* made = object != nullptr ? object->GetComponent<AudioManager>() : nullptr;
    if (made == nullptr)
    {
        lumar::Log::Error("audio manager: cannot make {}", kResource);
        // An object without the manager component is useless here, so it is removed and not left
        // in the scene. Live() stays unset, and the next AM() call tries again.
        if (object != nullptr)
            lumar::GameObject::Destroy(object);
        return nullptr;
    }
    lumar::GameObject::DontDestroyOnLoad(object);
    Live() = made;
    return made;
}

void AudioManager::RegisterComponents()
{
    using lumar::resources::ComponentRegistry;
    // The two registrations are checked separately, since the engine's audio components may
    // already have been registered elsewhere.
    if (!ComponentRegistry::IsRegistered("AudioSource"))
        lumar::audio::RegisterAudioComponents();
    if (ComponentRegistry::IsRegistered("AudioManager"))
        return;
    ComponentRegistry::Register<AudioManager>(
        "AudioManager",
        [](AudioManager& manager, const ComponentRegistry::Json& json)
        {
            // A missing or non-string field leaves the clip as it was, null by default, and the
            // play methods accept a null clip.
            if (auto it = json.find("introBgm"); it != json.end() && it->is_string())
                manager.introBgm = lumar::audio::LoadClip(it->get<std::string>());
            if (auto it = json.find("notification"); it != json.end() && it->is_string())
                manager.notification = lumar::audio::LoadClip(it->get<std::string>());
        });
}

void AudioManager::Awake()
{
    lumar::Transform& root = transform();
    intro_ = SpeakerAt(root, "speaker_intro");
    effect_ = SpeakerAt(root, "speaker_effect");
    for (int i = 0; i < 3; ++i)
        environment_[i] = SpeakerAt(root, kEnvironmentSpeakers[i]);
    // Speakers start disabled and are enabled only when their sound is asked for; the effect
    // speaker is left as the prefab sets it.
    if (lumar::audio::AudioSource* intro = intro_.get())
        intro->SetEnabled(false);
    for (auto& speaker : environment_)
    {
        if (lumar::audio::AudioSource* source = speaker.get())
            source->SetEnabled(false);
    }
}

void AudioManager::PlayIntroBGM(const lumar::audio::ClipPtr& clip)
{
    lumar::audio::AudioSource* intro = intro_.get();
    if (clip == nullptr)
    {
        lumar::Log::Warning("intro clip is null.");
        if (intro != nullptr)
            intro->Stop();
        return;
    }
    if (intro == nullptr)
        return;
    // Enabled before Play because Awake and StopIntroBGM leave this speaker disabled.
    intro->SetEnabled(true);
    intro->SetClip(clip);
    intro->Play();
}

void AudioManager::StopIntroBGM()
{
    if (lumar::audio::AudioSource* intro = intro_.get())
    {
        intro->Stop();
        intro->SetClip(nullptr);
        intro->SetEnabled(false);
    }
}

void AudioManager::EnableEnvironmentSpeaker(bool isOn)
{
    for (auto& speaker : environment_)
    {
        lumar::audio::AudioSource* source = speaker.get();
        if (source == nullptr)
            continue;
        source->SetEnabled(isOn);
        // The volume is zeroed on both paths, so a speaker that is switched on plays silently
        // until something raises its volume.
        source->SetVolume(0.0f);
        if (isOn)
            source->Play();
    }
}

void AudioManager::PlayEffectSound(const lumar::audio::ClipPtr& clip)
{
    lumar::audio::AudioSource* effect = effect_.get();
    if (clip == nullptr || effect == nullptr)
        return;
    effect->PlayOneShot(clip);
    // Counts only requests that reached the speaker; a null clip or absent speaker returns
    // earlier.
    ++effectSoundCount_;
}

lumar::audio::AudioSource* AudioManager::environmentSpeaker(int index) const
{
    // Valid indices are 0 to 2, in the order of kEnvironmentSpeakers; others give nullptr, as does
    // a speaker that was not found.
    return index >= 0 && index < 3 ? environment_[index].get() : nullptr;
}

} // namespace ExpansionMap::standin
