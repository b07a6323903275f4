#pragma once

#include <string_view>

namespace ExpansionMap
{

// The music and sounds of the fish scenes (the audio manager's clips).
class IFishSounds
{
public:
    static constexpr std::string_view kServiceName = "IFishSounds";
    virtual ~IFishSounds() = default;

    // The creation clip as a creation scene starts, and the fade back to the map's music at its end.
    virtual void PlayCreationMusic() = 0;
    virtual void FadeBackMusic() = 0;
    // The fish-get sound as the created fish is let go.
    virtual void PlayFishGetSound() = 0;
    // The notification sound of a creation notice.
    virtual void PlayNotificationSound() = 0;
    // The bubbleTouch sound of a touched heart bubble.
    virtual void PlayBubbleTouchSound() = 0;
};

} // namespace ExpansionMap
