#pragma once

#include <string_view>

namespace ExpansionMap
{

// The sounds the screens play; each plays nothing while there is no audio manager.
class IUiSounds
{
public:
    static constexpr std::string_view kServiceName = "IUiSounds";
    virtual ~IUiSounds() = default;

    // The click of any button of a registered screen, on each click.
    virtual void PlayButtonClick() = 0;
    // The appear effect, when the server popup shows one of its kinds.
    virtual void PlayAppearSound() = 0;
};

} // namespace ExpansionMap
