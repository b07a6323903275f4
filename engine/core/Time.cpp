/*
 * Answers each time query from the current World's fields, so nothing is stored here and a new
 * World changes the results at once. Without a World the readings are 0, except for the time
 * scale.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace lumar
{
using detail::World;

double Time::timeAsDouble()
{
    return World::current ? World::current->time : 0.0;
}

double Time::unscaledTimeAsDouble()
{
    return World::current ? World::current->unscaledTime : 0.0;
}

float Time::deltaTime()
{
    return World::current ? World::current->deltaTime : 0.0f;
}

float Time::unscaledDeltaTime()
{
    return World::current ? World::current->unscaledDeltaTime : 0.0f;
}

float Time::smoothDeltaTime()
{
    return World::current ? World::current->smoothDeltaTime : 0.0f;
}

int Time::frameCount()
{
    return World::current ? World::current->frameCount : 0;
}

float Time::timeScale()
{
    // The default is 1, so that code multiplying by the scale is unaffected when no World is
    // current.
    return World::current ? World::current->timeScale : 1.0f;
}

void Time::SetTimeScale(float scale)
{
    if (World::current)
        World::current->timeScale = std::max(0.0f, scale);
}

double Time::realtimeSinceStartupAsDouble()
{
    return World::current ? World::current->Realtime() : 0.0;
}

float Time::timeSinceLevelLoad()
{
    // Subtracts as doubles and narrows afterwards, which keeps short spans exact late in a long
    // run.
    return World::current ? static_cast<float>(World::current->time - World::current->levelLoadTime) : 0.0f;
}
} // namespace lumar
