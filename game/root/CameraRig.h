#pragma once

#include "game/root/standin/UltimateOrbitCamera.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{

// The gameplay scene's camera: the "Main Camera" object with the orbit camera (and, when the game
// draws, the render camera and the look-around viewer). Returns the orbit camera.
standin::UltimateOrbitCamera* CreateCameraRig();

} // namespace ExpansionMap
