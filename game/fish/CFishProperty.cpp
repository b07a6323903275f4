/*
 * Registers CFishProperty with the component registry, together with the loader that fills its
 * fields from a prefab's JSON.
 */
#include "game/fish/CFishProperty.h"

#include "engine/resources/ComponentRegistry.h"

namespace ExpansionMap
{

void CFishProperty::RegisterComponent()
{
    using Json = lumar::resources::ComponentRegistry::Json;
    lumar::resources::ComponentRegistry::Register<CFishProperty>(
        "CFishProperty",
        [](CFishProperty& c, const Json& j)
        {
            // Each read falls back to the field's current value, so a missing key keeps the
            // default from the class: without divingDuration it stays 1.0.
            c.idleTimeMin = j.value("idleTimeMin", c.idleTimeMin);
            c.idleTimeMax = j.value("idleTimeMax", c.idleTimeMax);
            // Stored as an integer and cast without a range check, so values other than NONE pass
            // through unchanged.
            c.animalType =
                static_cast<ANIMAL_TYPE>(j.value("animalType", static_cast<int32_t>(c.animalType)));
            c.canDiving = j.value("canDiving", c.canDiving);
            c.canDeepDiving = j.value("canDeepDiving", c.canDeepDiving);
            c.divingSpeedMin = j.value("divingSpeedMin", c.divingSpeedMin);
            c.divingSpeedMax = j.value("divingSpeedMax", c.divingSpeedMax);
            c.jumpoutSpeedMin = j.value("jumpoutSpeedMin", c.jumpoutSpeedMin);
            c.jumpoutSpeedMax = j.value("jumpoutSpeedMax", c.jumpoutSpeedMax);
            c.divingDuration = j.value("divingDuration", c.divingDuration);
        });
}

} // namespace ExpansionMap
