#pragma once

namespace ExpansionMap
{

// Registers the walk and fly flock components with the prefab component registry
// ("Lumaro_WalkController", "Lumaro_WalkChild", "Lumaro_FlyController", "Lumaro_FlyChild",
// "Lumaro_LandingSpot", "Lumaro_ChangeController", "Lumaro_ControllerSpawner"). Safe to call again.
void RegisterLumaroFlockComponents();

} // namespace ExpansionMap
