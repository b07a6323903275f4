#pragma once

#include <string_view>

namespace ExpansionMap
{

class Stone;

// The stone manager's stone object on the map and its speech bubble.
class IStoneObjects
{
public:
    static constexpr std::string_view kServiceName = "IStoneObjects";
    virtual ~IStoneObjects() = default;

    // The stone view finds the map's stone (it sends STONE_CREATE) and the stone object is made on the
    // record.
    virtual void CreateStone(Stone& stoneData) = 0;
    // The speech bubble under the screen registry's "UI_StoneTalk", anchored at the stone's talk anchor
    // (when the player is made); shown and hidden with the UI.
    virtual void CreateStoneTalk() = 0;
    virtual void ShowStoneTalk() = 0;
    virtual void HideStoneTalk() = 0;
    // The stone's faces: a random one (1 to 3), the tap and the wake-up.
    virtual void PlayAnimationRandomFace(int face) = 0;
    virtual void PlayAnimationTap() = 0;
    virtual void PlayAnimationWakeUp() = 0;
};

} // namespace ExpansionMap
