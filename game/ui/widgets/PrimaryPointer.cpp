/*
 * Reads the input state afresh at each call and keeps none of its own. Held and released exclude
 * each other, and both are false without a touch.
 */
#include "game/ui/widgets/PrimaryPointer.h"

#include "engine/platform/Input.h"

namespace ExpansionMap::PrimaryPointer
{

using lumar::platform::Input;
using lumar::platform::TouchPhase;

namespace
{
bool Lifted(TouchPhase phase)
{
    // A canceled touch counts as lifted too, so a press interrupted by the system also ends.
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

bool IsHeld()
{
    return Input::touchCount() > 0 && !Lifted(Input::GetTouch(0).phase);
}

bool IsReleased()
{
    return Input::touchCount() > 0 && Lifted(Input::GetTouch(0).phase);
}

glm::vec2 Position()
{
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

int HeldCount()
{
    int n = 0;
    for (const auto& t : Input::touches())
    {
        if (!Lifted(t.phase))
            ++n;
    }
    return n;
}

} // namespace ExpansionMap::PrimaryPointer
