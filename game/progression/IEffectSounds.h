#pragma once

#include <string_view>

namespace ExpansionMap
{

// The named effect sounds of the progress managers, played by the audio manager above.
class IEffectSounds
{
public:
    static constexpr std::string_view kServiceName = "IEffectSounds";
    virtual ~IEffectSounds() = default;

    // One effect by its clip name ("appear", "levelup", "bonusup"); an unknown name plays nothing.
    virtual void PlayEffectSound(std::string_view sound) = 0;
    // One of the bubble clicks, at random (a tap on the stone).
    virtual void PlayRandomBubbleSound() = 0;
};

} // namespace ExpansionMap
