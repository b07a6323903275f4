#pragma once

#include <string_view>

namespace ExpansionMap
{

// What the stone, the camera and the multi-touch guard ask of the tutorial above them.
class ITutorialState
{
public:
    static constexpr std::string_view kServiceName = "ITutorialState";
    virtual ~ITutorialState() = default;

    // A tutorial sequence is playing (the multi-touch detector then does nothing).
    virtual bool IsTutorialPlaying() = 0;
    // The forced first-play tutorial is playing (the camera ignores the player's touch and menu).
    virtual bool IsForcedTutorialPlaying() = 0;
    // The first-play tutorial plays its scene 2 or 3 (a tap on the stone then gives the tutorial value
    // and plays no tap animation).
    virtual bool IsTutorialTapScene() = 0;
};

} // namespace ExpansionMap
