#pragma once

namespace ExpansionMap
{

// Registers the fish list tab's and the fish popups' component types with the prefab component
// registry, so prefabs can name them. Idempotent.
void RegisterFishScreenComponents();

} // namespace ExpansionMap
