#pragma once

#include <string_view>

namespace ExpansionMap
{

// Whether a tutorial is playing, for the fish screens that keep out of its way.
class ITutorialState
{
public:
    static constexpr std::string_view kServiceName = "ITutorialState";
    virtual ~ITutorialState() = default;

    // Whether any tutorial is playing (CTutorialManager::isPlaying); asked after the last unlock
    // announcement, which opens the fish menu only outside one.
    virtual bool IsTutorialPlaying() = 0;
    // Whether the forced tutorial is playing (CTutorialManager::IsPlaying(FORCE)); a creation scene
    // then opens no fish-get popup.
    virtual bool IsForcedTutorialPlaying() = 0;
};

} // namespace ExpansionMap
