/*
 * Plays clips on a fixed set of SDL_mixer channels. Loading decodes a whole file into one chunk,
 * which the clip then owns. Starting a channel first stores a shared reference to the samples in
 * that channel's slot, so they outlast the clip object while they sound. A start from an offset
 * plays a view of the remaining samples, and a looping one then depends on regular Update calls to
 * go on with the whole clip.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace lumar::audio
{
namespace
{

constexpr int kChannels = 64;

struct ChunkDeleter
{
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

class SdlAudioBackend final : public AudioBackend
{
public:
    bool Open()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            lumar::Log::Info("audio: no SDL audio ({}); sound is off", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        {
            lumar::Log::Info("audio: no audio device ({}); sound is off", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        // The values actually opened are read back, because Load and Start compute their byte
        // counts from them.
        Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
        Mix_AllocateChannels(kChannels);
        channels_.resize(kChannels);
        opened_ = true;
        return true;
    }

    ~SdlAudioBackend() override
    {
        if (!opened_)
            return;
        // Channels stop before their slots release the samples, and the views are freed while the
        // mixer is still open.
        Mix_HaltChannel(-1);
        channels_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsSilent() const override { return false; }
    int ChannelCount() const override { return kChannels; }

    std::shared_ptr<AudioClip> Load(const std::string& path) override
    {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
        {
            lumar::Log::Error("failed to load audio clip {}: {}", path, Mix_GetError());
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        // Failing to read the info doesn't fail the load; the length is taken from the decoded
        // chunk either way.
        if (auto info = ReadClipInfo(path))
            *clip = *info;
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * deviceChannels_;
        // alen counts decoded bytes: 176400 bytes of 16-bit stereo at 44100 Hz make 176400 / (4 *
        // 44100) = 1 second.
        clip->length = static_cast<float>(static_cast<double>(chunk->alen) / (bytesPerFrame * frequency_));
        clip->samples =
            std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        return clip;
    }

    void Start(int channel, const AudioClip& clip, float offsetSeconds, bool loop) override
    {
        if (channel < 0 || channel >= kChannels || !clip.samples)
            return;
        auto* full = static_cast<Mix_Chunk*>(clip.samples.get());
        Channel& c = channels_[static_cast<std::size_t>(channel)];
        // The old sound must stop before its slot is cleared, since clearing may release the
        // samples it is reading.
        Mix_HaltChannel(channel);
        c = Channel{};
        c.clip = clip.samples;
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * deviceChannels_;
        // Whole frames are counted before turning them into bytes, so the view starts on a frame
        // boundary: 0.5 s of 16-bit stereo at 44100 Hz skips 22050 * 4 = 88200 bytes.
        const auto skip =
            static_cast<Uint32>(std::max(0.0f, offsetSeconds) * static_cast<float>(frequency_)) *
            static_cast<Uint32>(bytesPerFrame);
        if (skip == 0)
        {
            Mix_PlayChannel(channel, full, loop ? -1 : 0);
            return;
        }
        if (skip >= full->alen)
            return;
        // A view into the clip's samples from the offset; a loop goes on with the whole clip.
        c.view.reset(Mix_QuickLoad_RAW(full->abuf + skip, full->alen - skip));
        if (!c.view)
            return;
        // A raw chunk starts at its own default volume, so the clip's chunk volume is carried
        // over.
        c.view->volume = full->volume;
        c.loopAfterView = loop;
        Mix_PlayChannel(channel, c.view.get(), 0);
    }

    void Stop(int channel) override
    {
        if (channel < 0 || channel >= kChannels)
            return;
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = Channel{};
    }

    void Pause(int channel) override
    {
        if (channel >= 0 && channel < kChannels)
            Mix_Pause(channel);
    }

    void Resume(int channel) override
    {
        if (channel >= 0 && channel < kChannels)
            Mix_Resume(channel);
    }

    void SetVolume(int channel, float volume) override
    {
        if (channel >= 0 && channel < kChannels)
            Mix_Volume(channel,
                       static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

    void Update() override
    {
        for (int i = 0; i < kChannels; ++i)
        {
            Channel& c = channels_[static_cast<std::size_t>(i)];
            // Mix_Playing also counts a paused channel as playing, so a paused view isn't cut off
            // by the restart.
            if (c.loopAfterView && !Mix_Playing(i))
            {
                c.loopAfterView = false;
                c.view.reset();
                Mix_PlayChannel(i, static_cast<Mix_Chunk*>(c.clip.get()), -1);
            }
        }
    }

private:
    struct Channel
    {
        std::shared_ptr<void> clip; // keeps the samples alive while they play
        // Freeing the view leaves the sample bytes alone, as they belong to clip.
        std::unique_ptr<Mix_Chunk, ChunkDeleter> view;
        bool loopAfterView = false;
    };
    bool opened_ = false;
    int frequency_ = 44100;
    Uint16 format_ = MIX_DEFAULT_FORMAT;
    int deviceChannels_ = 2;
    std::vector<Channel> channels_;
};

} // namespace

std::unique_ptr<AudioBackend> MakeSdlBackend()
{
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->Open())
        return nullptr;
    return backend;
}

} // namespace lumar::audio
