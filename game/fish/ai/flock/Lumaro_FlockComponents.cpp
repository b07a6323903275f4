/*
 * Ties component type names to reader functions that fill the components' public fields from
 * prefab JSON. An absent key leaves its field as it was, so the data needs to list only what
 * differs from the class defaults. Both controllers pass through one shared reader for their base
 * fields, and the walk controller then adds its family settings. The key strings are the contract
 * with the data: a renamed key is not reported, its field just keeps the old value.
 */
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"

#include <string>

#include <glm/vec3.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "game/base/EnumNames.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_ControllerSpawner.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"

namespace ExpansionMap
{
namespace
{
using lumar::resources::ComponentRegistry;
using Json = ComponentRegistry::Json;

glm::vec3 ReadVec3(const Json& j, const char* key, const glm::vec3& fallback)
{
    // The array must have exactly three elements; [1, 2] is ignored as a whole and does not set x
    // and y alone.
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3)
        return fallback;
    return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
}

// A family given by member name or number; unknown names keep the fallback.
FISH_FAMILY_TYPE ReadFamily(const Json& value, FISH_FAMILY_TYPE fallback)
{
    // A number is cast as it stands, with no lookup among the enum's members; only names go
    // through the lookup that can fail.
    if (value.is_number_integer())
        return static_cast<FISH_FAMILY_TYPE>(value.get<int>());
    if (value.is_string())
        return EnumFromName<FISH_FAMILY_TYPE>(value.get<std::string>()).value_or(fallback);
    // Other JSON kinds, such as null or a number written as 2.0, count as no value.
    return fallback;
}

// Each field is its own fallback, so this can run on a component that already holds values and
// changes only the keys present in the data.
void ReadControllerBase(Lumaro_ControllerBase& c, const Json& j)
{
    c.moveArea = ReadVec3(j, "moveArea", c.moveArea);
    c.currentMoveAreaPosition = ReadVec3(j, "currentMoveAreaPosition", c.currentMoveAreaPosition);
    c.waypointArea = ReadVec3(j, "waypointArea", c.waypointArea);
    c.currentWaypointPosition = ReadVec3(j, "currentWaypointPosition", c.currentWaypointPosition);
    c.randomWaypointIntervalMin = j.value("randomWaypointIntervalMin", c.randomWaypointIntervalMin);
    c.randomWaypointIntervalMax = j.value("randomWaypointIntervalMax", c.randomWaypointIntervalMax);
    c.isChangeRandomWaypoint = j.value("isChangeRandomWaypoint", c.isChangeRandomWaypoint);
    c._forceChildWaypoints = j.value("_forceChildWaypoints", c._forceChildWaypoints);
}

} // namespace

void RegisterLumaroFlockComponents()
{
    ComponentRegistry::Register<Lumaro_WalkController>(
        "Lumaro_WalkController",
        [](Lumaro_WalkController& c, const Json& j)
        {
            ReadControllerBase(c, j);
            c.isFixedController = j.value("isFixedController", c.isFixedController);
            // The key is searched for first because ReadFamily needs a JSON value to inspect,
            // which an absent key does not give.
            if (const auto it = j.find("familyType"); it != j.end())
                c.familyType = ReadFamily(*it, c.familyType);
            // An array in the data replaces the list and is not appended to it: an empty array
            // clears the list, while a missing key or a value of another kind keeps it.
            if (const auto it = j.find("excludeFamilyTypes"); it != j.end() && it->is_array())
            {
                c.excludeFamilyTypes.clear();
                // An unknown name becomes a None entry and is not dropped, so the list is as long
                // as the JSON array.
                for (const Json& family : *it)
                    c.excludeFamilyTypes.push_back(ReadFamily(family, FISH_FAMILY_TYPE::None));
            }
        });
    // The fly controller has no keys of its own; the base fields are all that is read for it.
    ComponentRegistry::Register<Lumaro_FlyController>(
        "Lumaro_FlyController", [](Lumaro_FlyController& c, const Json& j) { ReadControllerBase(c, j); });
    ComponentRegistry::Register<Lumaro_WalkChild>("Lumaro_WalkChild",
                                                  [](Lumaro_WalkChild& c, const Json& j)
                                                  {
                                                      c._damping = j.value("_damping", c._damping);
                                                      c.stopDistance =
                                                          j.value("stopDistance", c.stopDistance);
                                                  });
    // Without the key _damping stays at its initial 0. The turn weight in FlightStep is a product
    // with _damping, so such a fish keeps its facing and flies straight on.
    ComponentRegistry::Register<Lumaro_FlyChild>("Lumaro_FlyChild", [](Lumaro_FlyChild& c, const Json& j)
                                                 { c._damping = j.value("_damping", c._damping); });
    ComponentRegistry::Register<Lumaro_LandingSpot>("Lumaro_LandingSpot",
                                                    [](Lumaro_LandingSpot& c, const Json& j)
                                                    {
                                                        c.ignoreTrigger =
                                                            j.value("ignoreTrigger", c.ignoreTrigger);
                                                        c.landWaitTime =
                                                            j.value("landWaitTime", c.landWaitTime);
                                                    });
    ComponentRegistry::Register<Lumaro_ChangeController>("Lumaro_ChangeController",
                                                         [](Lumaro_ChangeController& c, const Json& j)
                                                         {
                                                             // The JSON keys are shorter than the field names
                                                             // here; the values are stored as paths, not as
                                                             // object references.
                                                             c.lhsTargetPath =
                                                                 j.value("lhsTarget", c.lhsTargetPath);
                                                             c.rhsTargetPath =
                                                                 j.value("rhsTarget", c.rhsTargetPath);
                                                         });
    ComponentRegistry::Register<Lumaro_ControllerSpawner>(
        "Lumaro_ControllerSpawner",
        [](Lumaro_ControllerSpawner& c, const Json& j)
        {
            // The key targetController fills the path string. The weak reference of the same name
            // is set later, when Awake resolves the path.
            c.targetControllerPath = j.value("targetController", c.targetControllerPath);
            c.targetPrefab = j.value("targetPrefab", c.targetPrefab);
            // Zero or a negative amount makes no copies, but the request is still used up.
            c.amount = j.value("amount", c.amount);
            // True in the data acts as a request that is pending from the start, so the first
            // Update that has a controller and a template makes the copies.
            c.spawn = j.value("spawn", c.spawn);
        });
}

} // namespace ExpansionMap
