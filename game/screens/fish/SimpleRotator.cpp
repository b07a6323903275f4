/*
 * Turns the object by unscaled elapsed time, so neither frame rate nor time scale alters the spin.
 */
#include "game/screens/fish/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

void SimpleRotator::Update()
{
    transform().Rotate(axis, degreesPerSecond * lumar::Time::unscaledDeltaTime());
}

} // namespace ExpansionMap
