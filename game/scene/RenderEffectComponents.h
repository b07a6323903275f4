#pragma once

namespace ExpansionMap
{

// Registers the blurred backdrops and the custom shadow map rig for prefabs.
void RegisterRenderEffectComponents();

} // namespace ExpansionMap
