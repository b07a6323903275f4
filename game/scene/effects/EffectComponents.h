#pragma once

namespace ExpansionMap
{

// Registers the effect components with the prefab component registry under their class names, with
// their authored fields (names as the members; vectors as arrays; UiTween's "kind", "style" and "ease"
// by name). Idempotent.
void RegisterEffectComponents();

} // namespace ExpansionMap
