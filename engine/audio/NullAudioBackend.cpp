#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace lumar::audio
{
namespace
{

class NullAudioBackend final : public AudioBackend
{
public:
    bool IsSilent() const override { return true; }
    int ChannelCount() const override { return 64; }
    std::shared_ptr<AudioClip> Load(const std::string& path) override
    {
        // A file that can't be read gives null and an error log, so a broken clip is noticed even
        // with sound off.
        auto info = ReadClipInfo(path);
        if (!info)
        {
            lumar::Log::Error("failed to load audio clip {}: not a readable WAV or OGG file", path);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(*info));
    }
    void Start(int, const AudioClip&, float, bool) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    void Update() override {}
};

} // namespace

std::unique_ptr<AudioBackend> MakeNullBackend()
{
    return std::make_unique<NullAudioBackend>();
}

} // namespace lumar::audio
