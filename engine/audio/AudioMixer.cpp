/*
 * Keeps the state of sources and maps their sounds onto backend channels. Each source has at most
 * one main voice, whose position follows SourceState, plus any number of one-shots that keep their
 * own time. Setters change the state and pass the result to the backend, while Update, meant to
 * run once a frame, moves fades and positions and retires finished voices. A voice without a
 * channel is timed like the others.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace lumar::audio
{
namespace
{
std::unique_ptr<AudioMixer> gMixer;

std::unique_ptr<AudioBackend> ChooseBackend(bool headless)
{
    // Headless runs never try a device; a device that fails to open falls through to the silent
    // backend.
    if (!headless)
    {
        if (auto sdl = MakeSdlBackend())
            return sdl;
    }
    return MakeNullBackend();
}
} // namespace

AudioMixer::AudioMixer(bool headless) : AudioMixer(ChooseBackend(headless)) {}

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend))
{
    if (!backend_)
        backend_ = MakeNullBackend();
    channelUsed_.assign(static_cast<std::size_t>(backend_->ChannelCount()), false);
}

AudioMixer::~AudioMixer()
{
    // Channels are stopped while backend_ still exists, as members are destroyed after this body.
    for (Voice& v : voices_)
        StopVoice(v);
}

AudioMixer& AudioMixer::Instance()
{
    // Use before Open, or after Close, yields a silent mixer.
    if (!gMixer)
        gMixer = std::make_unique<AudioMixer>(true);
    return *gMixer;
}

void AudioMixer::Open(bool headless)
{
    // Sources and cached clips of an earlier mixer do not carry over, and ids start again at 1.
    gMixer = std::make_unique<AudioMixer>(headless);
    lumar::Log::Info("audio: {}", gMixer->isSilent() ? "silent" : "device open");
}

void AudioMixer::Close()
{
    gMixer.reset();
}

ClipPtr AudioMixer::LoadClip(const std::string& path)
{
    if (auto it = clips_.find(path); it != clips_.end())
        return it->second;
    ClipPtr clip = backend_->Load(path);
    // Failed loads are not cached, so the next call for the path tries again.
    if (clip)
        clips_[path] = clip;
    return clip;
}

SourceId AudioMixer::CreateSource()
{
    const SourceId id = nextId_++;
    sources_.emplace(id, SourceState{});
    return id;
}

void AudioMixer::DestroySource(SourceId id)
{
    fades_.erase(id);
    // Voices give back their channels before they are erased; otherwise channelUsed_ would keep
    // those channels taken.
    for (Voice& v : voices_)
        if (v.source == id)
            StopVoice(v);
    std::erase_if(voices_, [id](const Voice& v) { return v.source == id; });
    sources_.erase(id);
}

SourceState* AudioMixer::GetSource(SourceId id)
{
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

const SourceState* AudioMixer::GetSource(SourceId id) const
{
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

AudioMixer::Voice* AudioMixer::MainVoice(SourceId id)
{
    // The pointer returned is good only until voices_ gains or loses an entry.
    for (Voice& v : voices_)
        if (v.source == id && !v.oneShot)
            return &v;
    return nullptr;
}

int AudioMixer::AcquireChannel()
{
    for (std::size_t i = 0; i < channelUsed_.size(); ++i)
    {
        if (!channelUsed_[i])
        {
            channelUsed_[i] = true;
            return static_cast<int>(i);
        }
    }
    return -1; // all busy: the voice is tracked but not heard
}

void AudioMixer::StartVoice(Voice& v, bool loop)
{
    // A voice that already has a channel restarts on it, while one without tries again for a free
    // one at each start.
    if (v.channel < 0)
        v.channel = AcquireChannel();
    if (v.channel >= 0 && v.clip)
        backend_->Start(v.channel, *v.clip, v.time, loop);
    // The channel may still carry the volume of the voice that had it before.
    PushVolume(v.source);
}

void AudioMixer::StopVoice(Voice& v)
{
    // Clearing the channel below makes a second call do nothing, so the channel is never freed
    // twice.
    if (v.channel >= 0)
    {
        backend_->Stop(v.channel);
        channelUsed_[static_cast<std::size_t>(v.channel)] = false;
        v.channel = -1;
    }
}

void AudioMixer::PushVolume(SourceId id)
{
    const SourceState* s = GetSource(id);
    if (!s)
        return;
    for (const Voice& v : voices_)
    {
        // The factors multiply: volume 0.8, scale 0.5 and master 0.5 give 0.2. Mute overrides them
        // but leaves the stored volume alone.
        if (v.source == id && v.channel >= 0)
            backend_->SetVolume(v.channel, s->mute ? 0.0f : s->volume * v.volumeScale * master_);
    }
}

void AudioMixer::SetClip(SourceId id, ClipPtr clip)
{
    SourceState* s = GetSource(id);
    // Setting the same clip again must not interrupt it.
    if (!s || s->clip == clip)
        return;
    Stop(id);
    s->clip = std::move(clip);
}

void AudioMixer::SetVolume(SourceId id, float volume)
{
    // A running fade would overwrite the new volume at the next Update.
    fades_.erase(id);
    if (SourceState* s = GetSource(id))
    {
        s->volume = std::clamp(volume, 0.0f, 1.0f);
        PushVolume(id);
    }
}

void AudioMixer::FadeVolume(SourceId id, float target, float seconds, bool stopAtEnd)
{
    SourceState* s = GetSource(id);
    if (!s)
        return;
    target = std::clamp(target, 0.0f, 1.0f);
    // Written as a negation so that NaN also takes the immediate path.
    if (!(seconds > 0.0f))
    {
        SetVolume(id, target);
        if (stopAtEnd)
            Stop(id);
        return;
    }
    // Going from 1.0 to 0.25 over 3 seconds gives a rate of 0.25 per second. With the volume
    // already at the target the rate is 0, and the next Update that advances time completes the
    // fade.
    fades_[id] = Fade{target, std::abs(target - s->volume) / seconds, stopAtEnd};
}

bool AudioMixer::IsFading(SourceId id) const
{
    return fades_.contains(id);
}

void AudioMixer::SetMute(SourceId id, bool mute)
{
    if (SourceState* s = GetSource(id))
    {
        s->mute = mute;
        PushVolume(id);
    }
}

void AudioMixer::SetLoop(SourceId id, bool loop)
{
    SourceState* s = GetSource(id);
    if (!s || s->loop == loop)
        return;
    s->loop = loop;
    // The loop flag is handed over when a channel starts, so a playing voice is restarted at its
    // current time.
    if (Voice* v = MainVoice(id); v && s->playing && !s->paused)
    {
        v->time = s->time;
        StartVoice(*v, loop);
    }
}

void AudioMixer::SetPitch(SourceId id, float pitch)
{
    // A pitch of 0 holds the main voice's position still; negative values are raised to it.
    if (SourceState* s = GetSource(id))
        s->pitch = std::max(0.0f, pitch);
}

void AudioMixer::Play(SourceId id)
{
    SourceState* s = GetSource(id);
    if (!s || !s->clip)
        return;
    // A clip that ran out leaves its time at the end, so playing it again has to rewind first.
    if (s->time >= s->clip->length)
        s->time = 0.0f;
    s->playing = true;
    s->paused = false;
    // Reusing the main voice keeps a repeated Play from layering the clip over itself.
    Voice* v = MainVoice(id);
    if (!v)
    {
        voices_.push_back(Voice{id, false, s->clip, 1.0f, s->time, -1});
        v = &voices_.back();
    }
    v->clip = s->clip;
    v->time = s->time;
    StartVoice(*v, s->loop);
}

void AudioMixer::Stop(SourceId id)
{
    SourceState* s = GetSource(id);
    if (!s)
        return;
    s->playing = false;
    s->paused = false;
    s->time = 0.0f;
    // Covers one-shots as well, not just the main voice.
    for (Voice& v : voices_)
        if (v.source == id)
            StopVoice(v);
    std::erase_if(voices_, [id](const Voice& v) { return v.source == id; });
}

void AudioMixer::Pause(SourceId id)
{
    SourceState* s = GetSource(id);
    if (!s || !s->playing || s->paused)
        return;
    s->paused = true;
    // Only the main voice pauses; one-shots play on.
    if (Voice* v = MainVoice(id); v && v->channel >= 0)
        backend_->Pause(v->channel);
}

void AudioMixer::UnPause(SourceId id)
{
    SourceState* s = GetSource(id);
    if (!s || !s->paused)
        return;
    s->paused = false;
    if (Voice* v = MainVoice(id); v && v->channel >= 0)
        backend_->Resume(v->channel);
}

void AudioMixer::SetTime(SourceId id, float seconds)
{
    SourceState* s = GetSource(id);
    if (!s)
        return;
    const float length = s->clip ? s->clip->length : 0.0f;
    s->time = std::clamp(seconds, 0.0f, length);
    // A stopped source just stores the time, and the next Play starts from it.
    if (Voice* v = MainVoice(id); v && s->playing)
    {
        v->time = s->time;
        StartVoice(*v, s->loop);
        // Starting the channel makes it sound again, so a paused source is paused anew at the new
        // position.
        if (s->paused && v->channel >= 0)
            backend_->Pause(v->channel);
    }
}

float AudioMixer::GetTime(SourceId id) const
{
    const SourceState* s = GetSource(id);
    return s ? s->time : 0.0f;
}

bool AudioMixer::IsPlaying(SourceId id) const
{
    const SourceState* s = GetSource(id);
    return s && s->playing && !s->paused;
}

void AudioMixer::PlayOneShot(SourceId id, ClipPtr clip, float volumeScale)
{
    if (!GetSource(id) || !clip)
        return;
    voices_.push_back(Voice{id, true, std::move(clip), std::max(0.0f, volumeScale), 0.0f, -1});
    StartVoice(voices_.back(), false);
}

int AudioMixer::OneShotCount(SourceId id) const
{
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [id](const Voice& v) { return v.source == id && v.oneShot; }));
}

void AudioMixer::SetMasterVolume(float volume)
{
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, s] : sources_)
        PushVolume(id);
}

void AudioMixer::Update(float dt)
{
    // Runs even when dt is 0, so the backend gets its call on frames where time stands still.
    backend_->Update();
    if (dt <= 0.0f)
        return;
    for (auto it = fades_.begin(); it != fades_.end();)
    {
        SourceState* s = GetSource(it->first);
        if (!s)
        {
            it = fades_.erase(it);
            continue;
        }
        const float step = it->second.rate * dt;
        const float t = it->second.target;
        s->volume = s->volume < t ? std::min(t, s->volume + step) : std::max(t, s->volume - step);
        PushVolume(it->first);
        if (s->volume == t)
        {
            // The id and flag are copied first because erasing destroys the entry they live in.
            // Stop leaves fades_ alone, so the iterator stays good.
            const SourceId id = it->first;
            const bool stop = it->second.stopAtEnd;
            it = fades_.erase(it);
            if (stop)
                Stop(id);
            continue;
        }
        ++it;
    }
    for (Voice& v : voices_)
    {
        SourceState* s = GetSource(v.source);
        if (!s || !v.clip)
            continue;
        const float length = v.clip->length;
        if (v.oneShot)
        {
            // One-shots advance by plain dt, unaffected by the source's pitch or pause.
            v.time += dt;
            if (v.time >= length)
                StopVoice(v), v.clip.reset();
            continue;
        }
        if (!s->playing || s->paused)
            continue;
        s->time += dt * s->pitch;
        if (s->time >= length)
        {
            if (s->loop && length > 0.0f)
            {
                // The remainder carries over, so loops do not drift: 1.9 plus 0.5 in a clip of 2
                // seconds lands at 0.4.
                s->time = std::fmod(s->time, length);
            }
            else
            {
                s->time = length; // stays at the end until played again or rewound
                s->playing = false;
                StopVoice(v);
                // An empty clip marks the voice as finished; it is erased after the loop, since
                // erasing here would upset the iteration.
                v.clip.reset();
            }
        }
        v.time = s->time;
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

} // namespace lumar::audio
