/*
 * Ties audio components to the shared mixer. A component holds its settings itself until Ensure
 * creates its mixer source and copies them over; from then on setters update both, and playback
 * state is read from the mixer. Components with a mixer source are tracked in a registry, which
 * hooks the mixer's Update into the engine's frame while there are any. Disabling stops the sound,
 * and destroying gives the source back.
 */
#include "engine/audio/AudioSource.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace lumar::audio
{
namespace
{

// State shared by the components: whether the mixer was opened, which components own a mixer
// source, and the engine and frame hook in use.
struct Registry
{
    bool opened = false;
    std::unordered_set<AudioSource*> sources;
    EngineBinding binding;
    int hook = 0;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

// The mixer, opened for the running engine's mode the first time a source needs it.
AudioMixer& Mixer()
{
    Registry& r = R();
    // Opening again would replace the mixer and lose its sources, so it is done once; without an
    // engine the mixer is silent.
    if (!r.opened)
    {
        r.opened = true;
        Engine* engine = Engine::TryInstance();
        AudioMixer::Open(!engine || engine->headless());
    }
    return AudioMixer::Instance();
}

void Track(AudioSource* s)
{
    Registry& r = R();
    r.sources.insert(s);
    // The hook is added only when a new engine is bound, so the mixer advances once per frame
    // however many sources there are.
    if (Engine* engine = r.binding.BindIfNew())
    {
        // Unscaled time keeps sounds running at normal speed when game time is slowed or paused.
        r.hook = engine->AddFrameHook(
            FramePhase::PostLateUpdate, [] { AudioMixer::Instance().Update(Time::unscaledDeltaTime()); }, 20);
    }
}

void Untrack(AudioSource* s)
{
    Registry& r = R();
    r.sources.erase(s);
    // The last source takes the hook with it; resetting the binding lets a later source bind and
    // hook anew.
    if (r.sources.empty())
    {
        if (Engine* engine = r.binding.Current())
            engine->RemoveFrameHook(r.hook);
        r.binding.Reset();
    }
}

} // namespace

// The mixer id is not copied, so the copy gets a source of its own and shares no playback with the
// original. The volume is the live one, which during a fade is the value reached so far.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), playOnAwake(other.playOnAwake), clip_(other.clip_), volume_(other.volume()),
      mute_(other.mute_), loop_(other.loop_), pitch_(other.pitch_)
{
}

AudioSource::~AudioSource()
{
    // Covers a component destroyed without OnDestroy, which clears id_ and so keeps this from
    // running twice.
    if (id_ != kNoSource)
    {
        AudioMixer::Instance().DestroySource(id_);
        Untrack(this);
    }
}

SourceId AudioSource::Ensure()
{
    // The settings made so far are pushed once, on creation; later changes reach the mixer through
    // the setters.
    if (id_ == kNoSource)
    {
        AudioMixer& m = Mixer();
        id_ = m.CreateSource();
        m.SetClip(id_, clip_);
        m.SetVolume(id_, volume_);
        m.SetMute(id_, mute_);
        m.SetLoop(id_, loop_);
        m.SetPitch(id_, pitch_);
        Track(this);
    }
    return id_;
}

void AudioSource::OnEnable()
{
    Ensure();
    // Applies at each enabling, not just the first. OnDisable rewinds, so the clip then plays from
    // its start.
    if (playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable()
{
    if (id_ != kNoSource)
        AudioMixer::Instance().Stop(id_);
}

void AudioSource::OnDestroy()
{
    if (id_ == kNoSource)
        return;
    AudioMixer::Instance().DestroySource(id_);
    Untrack(this);
    // Later calls see no mixer source and fall back to the component's own values.
    id_ = kNoSource;
}

void AudioSource::SetClip(ClipPtr clip)
{
    clip_ = std::move(clip);
    if (id_ != kNoSource)
        AudioMixer::Instance().SetClip(id_, clip_);
}

float AudioSource::volume() const
{
    // A fade changes the mixer's volume and not volume_, so the mixer is asked first.
    const SourceState* s = id_ != kNoSource ? AudioMixer::Instance().GetSource(id_) : nullptr;
    return s ? s->volume : volume_;
}

void AudioSource::FadeVolume(float target, float seconds, bool stopAtEnd)
{
    AudioMixer::Instance().FadeVolume(Ensure(), target, seconds, stopAtEnd);
}

void AudioSource::SetVolume(float value)
{
    // Clamped as in the mixer, so both hold the same value.
    volume_ = std::clamp(value, 0.0f, 1.0f);
    if (id_ != kNoSource)
        AudioMixer::Instance().SetVolume(id_, volume_);
}

void AudioSource::SetMute(bool value)
{
    mute_ = value;
    if (id_ != kNoSource)
        AudioMixer::Instance().SetMute(id_, value);
}

void AudioSource::SetLoop(bool value)
{
    loop_ = value;
    if (id_ != kNoSource)
        AudioMixer::Instance().SetLoop(id_, value);
}

void AudioSource::SetPitch(float value)
{
    pitch_ = value;
    if (id_ != kNoSource)
        AudioMixer::Instance().SetPitch(id_, value);
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled())
    {
        Log::Warning("audio source {}: cannot play while disabled", name());
        return;
    }
    AudioMixer::Instance().Play(Ensure());
}

void AudioSource::Stop()
{
    if (id_ != kNoSource)
        AudioMixer::Instance().Stop(id_);
}

void AudioSource::Pause()
{
    if (id_ != kNoSource)
        AudioMixer::Instance().Pause(id_);
}

void AudioSource::UnPause()
{
    if (id_ != kNoSource)
        AudioMixer::Instance().UnPause(id_);
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale)
{
    if (!isActiveAndEnabled())
    {
        Log::Warning("audio source {}: cannot play a one-shot while disabled", name());
        return;
    }
    AudioMixer::Instance().PlayOneShot(Ensure(), std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const
{
    return id_ != kNoSource && AudioMixer::Instance().IsPlaying(id_);
}

float AudioSource::time() const
{
    return id_ != kNoSource ? AudioMixer::Instance().GetTime(id_) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    AudioMixer::Instance().SetTime(Ensure(), seconds);
}

void RegisterAudioLoader()
{
    // Callers may register as often as they like; the loader is added the first time.
    static bool done = false;
    if (done)
        return;
    done = true;
    Resources::RegisterLoader<AudioClip>(
        {".ogg", ".wav"},
        [](const std::filesystem::path& file) -> resources::LoadResult<std::shared_ptr<AudioClip>>
        {
            // Going through Mixer opens the backend if needed, so the clip is loaded by the one
            // that will play it.
            ClipPtr clip = Mixer().LoadClip(file.string());
            if (!clip)
                return resources::LoadResult<std::shared_ptr<AudioClip>>::Failure(
                    resources::LoadError::ParseFailed, "not a sound: " + file.string());
            // The loader's type is not const, but the clip is shared with the mixer's cache and
            // must not be changed through this pointer.
            return std::const_pointer_cast<AudioClip>(clip);
        });
}

ClipPtr LoadClip(std::string_view path)
{
    // The loader must be in place before the first load, so callers need no setup step.
    RegisterAudioLoader();
    auto r = Resources::Load<AudioClip>(path);
    if (!r)
    {
        Log::Error("failed to load audio clip {}: {}", path, r.message());
        return nullptr;
    }
    return r.value();
}

void RegisterAudioComponents()
{
    using resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    ComponentRegistry::Register<AudioSource>("AudioSource",
                                             [](AudioSource& s, const Json& j)
                                             {
                                                 // A missing or non-string clip entry leaves the clip
                                                 // as it is, while one that fails to load sets it to
                                                 // null.
                                                 if (auto it = j.find("clip");
                                                     it != j.end() && it->is_string())
                                                     s.SetClip(LoadClip(it->get<std::string>()));
                                                 // The current value serves as the default, so keys
                                                 // absent from the data change nothing.
                                                 s.SetVolume(j.value("volume", s.volume()));
                                                 s.SetMute(j.value("mute", s.mute()));
                                                 s.SetLoop(j.value("loop", s.loop()));
                                                 s.SetPitch(j.value("pitch", s.pitch()));
                                                 s.playOnAwake = j.value("playOnAwake", s.playOnAwake);
                                             });
}

} // namespace lumar::audio
