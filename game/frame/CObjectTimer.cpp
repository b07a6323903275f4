/*
 * Runs one countdown per enabling and reports its end through a replaceable callback.
 */
#include "game/frame/CObjectTimer.h"

#include "engine/core/GameObject.h"

namespace ExpansionMap
{

void CObjectTimer::OnEnable()
{
    StopAllCoroutines();
    StartCoroutine(Wait());
}

lumar::Routine CObjectTimer::Wait()
{
    co_await lumar::WaitForSeconds{duration};
    if (callbackFinished)
    {
        callbackFinished(&gameObject());
    }
}

void CObjectTimer::ForceStop()
{
    // Cancelling first keeps the pending wait from calling back a second time.
    StopAllCoroutines();
    if (callbackFinished)
    {
        callbackFinished(&gameObject());
    }
}

} // namespace ExpansionMap
