#pragma once

namespace ExpansionMap
{

// Registers the keyed environment tweens with the prefab component registry, so a map prefab can carry
// them: "CTweenMaterial" {"key", "to", "duration", "autostart", "materialIndex"}, "CSkyboxTweenMaterial"
// and "CLPWaterTweenMaterial" {"key", "to", "duration", "autostart"}, "CParticleTween" {"key",
// "duration", "autostart", "startSizeTarget": [min, max], "rateOverTimeTarget"}. "to" is a material path.
// Calling it again changes nothing.
void RegisterEnvTweenComponents();

} // namespace ExpansionMap
