#pragma once

#include <functional>

#include "game/ui/IUiSounds.h"

namespace ExpansionMap::testing
{

// Stand-ins for what the screens ask of the floors above: each call runs the test's function when
// one is set and otherwise does nothing.
struct FakeUiSounds : IUiSounds
{
    std::function<void()> buttonClick;
    std::function<void()> appear;
    void PlayButtonClick() override
    {
        if (buttonClick)
            buttonClick();
    }
    void PlayAppearSound() override
    {
        if (appear)
            appear();
    }
};

} // namespace ExpansionMap::testing
