#pragma once

#include <string_view>

namespace ExpansionMap
{

// Whether a tutorial is playing, for the stone, the camera, the multi-touch guard and the fish screens
// that keep out of its way.
class ITutorialState
{
public:
    static constexpr std::string_view kServiceName = "ITutorialState";
    virtual ~ITutorialState() = default;

    // Whether any tutorial sequence is playing (CTutorialManager::isPlaying): the multi-touch detector
    // then does nothing; asked after the last unlock announcement, which opens the fish menu only
    // outside one.
    virtual bool IsTutorialPlaying() = 0;
    // Whether the forced first-play tutorial is playing (CTutorialManager::IsPlaying(FORCE)): the
    // camera ignores the player's touch and menu, and a creation scene opens no fish-get popup.
    virtual bool IsForcedTutorialPlaying() = 0;
    // The first-play tutorial plays its scene 2 or 3 (a tap on the stone then gives the tutorial value
    // and plays no tap animation).
    virtual bool IsTutorialTapScene() = 0;
};

} // namespace ExpansionMap
