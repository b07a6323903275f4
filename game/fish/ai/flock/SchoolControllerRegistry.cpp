/*
 * Fills flock and path components from prefab JSON. RegisterSchoolBirdPathComponents hands the
 * registry a type name for each component and, for those with settings, a reader that receives the
 * component and its JSON object. The readers copy values key by key through shared helpers,
 * passing the member's present value as the fallback, so the initialisers in the component headers
 * act as the defaults. Prefab path lists are the exception: they are replaced even when the key is
 * absent. Keys are matched by exact spelling, leading underscores included, so renaming a key here
 * detaches existing prefab data from its member.
 */
#include "game/fish/ai/flock/SchoolControllerRegistry.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/CPathMovement.h"
#include "game/fish/ai/flock/SchoolArea.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"

namespace ExpansionMap
{

namespace
{
using lumar::resources::ComponentRegistry;
using Json = ComponentRegistry::Json;

// The member serves as both default and destination: with no "areaX" key, a controller's 25 is
// read as the fallback and written back unchanged. T also fixes the type the JSON value is
// converted to, so changing a member's type changes what prefabs may hold. A key that is present
// with an inconvertible value, null included, throws instead of falling back.
template <class T> void Read(const Json& j, const char* key, T& value)
{
    value = j.value(key, value);
}

// The vector is taken by value and overwritten axis by axis, so a short array changes only its
// leading axes: [1, 2] over (0, 0, 5) gives (1, 2, 5). Elements past the third are ignored, and a
// missing key or a value that is not an array returns the fallback whole.
glm::vec3 ReadVec3(const Json& j, const char* key, glm::vec3 value)
{
    if (const auto it = j.find(key); it != j.end() && it->is_array())
        for (int i = 0; i < 3 && i < static_cast<int>(it->size()); ++i)
            value[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
    return value;
}

// Accepts one path or a list of them, so "a" and ["a"] give the same result. There is no fallback
// parameter: a missing key, or a value of another kind, yields an empty list, which the callers
// assign over whatever the component held. List order is kept, which matters to SchoolController
// because it uses only the first prefab.
std::vector<std::string> ReadPaths(const Json& j, const char* key)
{
    std::vector<std::string> paths;
    if (const auto it = j.find(key); it != j.end())
    {
        if (it->is_string())
            paths.push_back(it->get<std::string>());
        else if (it->is_array())
            for (const auto& p : *it)
                paths.push_back(p.get<std::string>());
    }
    return paths;
}

// Serves both spellings of a direction: the text is compared as written, case included, and the
// number is compared with the enumerator's own value, not with the row's position. Rows may
// therefore be reordered freely, but an enumerator without a row is rejected in both forms.
constexpr std::pair<SchoolArea::DIRECTION, std::string_view> kDirectionNames[] = {
    {SchoolArea::DIRECTION::LEFT, "LEFT"},
    {SchoolArea::DIRECTION::RIGHT, "RIGHT"},
    {SchoolArea::DIRECTION::UP, "UP"},
    {SchoolArea::DIRECTION::DOWN, "DOWN"},
    {SchoolArea::DIRECTION::FRONT, "FRONT"},
    {SchoolArea::DIRECTION::BACK, "BACK"},
    {SchoolArea::DIRECTION::RANDOM_LEFT_RIGHT, "RANDOM_LEFT_RIGHT"},
    {SchoolArea::DIRECTION::RANDOM_UP_DOWN, "RANDOM_UP_DOWN"},
    {SchoolArea::DIRECTION::RANDOM_LEFT_RIGHT_UP_DOWN, "RANDOM_LEFT_RIGHT_UP_DOWN"},
    {SchoolArea::DIRECTION::RANDOM_FRONT_BACK, "RANDOM_FRONT_BACK"},
};

// A direction by member name or number; unknown ones keep the current value with a warning.
SchoolArea::DIRECTION ReadDirection(const Json& j, SchoolArea::DIRECTION value)
{
    // A missing key is normal and returns the current value silently; the warning is kept for
    // values that are present but match nothing.
    const auto it = j.find("initialDirection");
    if (it == j.end())
        return value;
    // Only whole JSON numbers enter this branch. A value written as 2.0 is a floating-point
    // number, matches neither branch and ends at the warning.
    if (it->is_number_integer())
    {
        // The number is searched for in the table instead of being cast straight to the enum, so
        // an out-of-range number cannot become a DIRECTION that has no enumerator.
        const int n = it->get<int>();
        for (const auto& [direction, text] : kDirectionNames)
            if (static_cast<int>(direction) == n)
                return direction;
    }
    else if (it->is_string())
    {
        const std::string text = it->get<std::string>();
        for (const auto& [direction, name] : kDirectionNames)
            if (name == text)
                return direction;
    }
    // Reached from a failed number search, a failed name search and from other JSON types alike.
    // dump() turns any of them back into text, so the message shows exactly what the prefab held.
    lumar::Log::Warning("SchoolArea: unknown initialDirection {}", it->dump());
    return value;
}

// Members are set one by one without cross-checks: a minimum above its maximum, or a negative
// extent, is stored as given.
void ReadSchoolController(SchoolController& c, const Json& j)
{
    // Unlike the Read calls below, this replaces the list even when the key is absent. The key
    // names prefab resources, so it goes to the path list; the pointer list _childPrefab is left
    // alone and takes precedence when it is filled.
    c._childPrefabPaths = ReadPaths(j, "_childPrefab");
    Read(j, "_childAmount", c._childAmount);
    Read(j, "enableDebugging", c.enableDebugging);
    Read(j, "isSurfaceController", c.isSurfaceController);
    Read(j, "areaX", c.areaX);
    Read(j, "areaY", c.areaY);
    Read(j, "areaZ", c.areaZ);
    Read(j, "waypointAreaX", c.waypointAreaX);
    Read(j, "waypointAreaY", c.waypointAreaY);
    Read(j, "waypointAreaZ", c.waypointAreaZ);
    Read(j, "randomWaypointIntervalMin", c.randomWaypointIntervalMin);
    Read(j, "randomWaypointIntervalMax", c.randomWaypointIntervalMax);
    Read(j, "_forceChildWaypoints", c._forceChildWaypoints);
    Read(j, "delayBeforeNewWaypoint", c.delayBeforeNewWaypoint);
    Read(j, "_minSpeed", c._minSpeed);
    Read(j, "_maxSpeed", c._maxSpeed);
    // Expects an array of [time, value] pairs: [[0, 0.5], [1, 2]] becomes the keys (0, 0.5) and
    // (1, 2). Without an array the two default keys stay, a constant multiplier of 1.
    if (const auto it = j.find("_speedCurveMultiplier"); it != j.end() && it->is_array())
    {
        // The defaults must go first, or the prefab's keys would be appended after (1, 1). An
        // empty array leaves no keys at all, which the curve treats as 1 everywhere.
        c._speedCurveMultiplier.keys.clear();
        // Keys are stored in file order without sorting. at() throws on a pair with fewer than two
        // elements, while elements after the second are ignored.
        for (const auto& key : *it)
            c._speedCurveMultiplier.keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
    }
    Read(j, "_schoolSpeedMax", c._schoolSpeedMax);
    Read(j, "_acceleration", c._acceleration);
    Read(j, "_brake", c._brake);
    Read(j, "_minScale", c._minScale);
    Read(j, "_maxScale", c._maxScale);
    Read(j, "_minDamping", c._minDamping);
    Read(j, "_maxDamping", c._maxDamping);
    Read(j, "_minAnimationSpeed", c._minAnimationSpeed);
    Read(j, "_maxAnimationSpeed", c._maxAnimationSpeed);
    Read(j, "_avoidance", c._avoidance);
    Read(j, "_avoidDistance", c._avoidDistance);
    Read(j, "_avoidSpeed", c._avoidSpeed);
    Read(j, "_avoidBackDistance", c._avoidBackDistance);
    Read(j, "_avoidanceMask", c._avoidanceMask);
    // The distance is private behind a setter, so Read, which needs a reference to the member,
    // cannot be used. The contains test plays the part of the fallback: without the key the setter
    // is not called and the value stays.
    if (j.contains("waypointCloseDistance"))
        c.SetWaypointCloseDistance(j.at("waypointCloseDistance").get<float>());
}

// Same fallback rule as for the school controller.
void ReadBirdController(Lumaro_BirdController& c, const Json& j)
{
    Read(j, "_spawnSphere", c._spawnSphere);
    Read(j, "_spawnSphereHeight", c._spawnSphereHeight);
    Read(j, "_spawnSphereDepth", c._spawnSphereDepth);
    Read(j, "_minSpeed", c._minSpeed);
    Read(j, "_maxSpeed", c._maxSpeed);
    Read(j, "_minScale", c._minScale);
    Read(j, "_maxScale", c._maxScale);
    Read(j, "_minDamping", c._minDamping);
    Read(j, "_maxDamping", c._maxDamping);
    Read(j, "_minAnimationSpeed", c._minAnimationSpeed);
    Read(j, "_maxAnimationSpeed", c._maxAnimationSpeed);
    Read(j, "_soarFrequency", c._soarFrequency);
    Read(j, "_soarMaxTime", c._soarMaxTime);
    Read(j, "_soarAnimation", c._soarAnimation);
    Read(j, "_flapAnimation", c._flapAnimation);
    Read(j, "_idleAnimation", c._idleAnimation);
    Read(j, "_waypointDistance", c._waypointDistance);
    Read(j, "_randomPositionTimer", c._randomPositionTimer);
    Read(j, "_positionSphere", c._positionSphere);
    Read(j, "_positionSphereHeight", c._positionSphereHeight);
    Read(j, "_positionSphereDepth", c._positionSphereDepth);
    Read(j, "_childTriggerPos", c._childTriggerPos);
    Read(j, "_forceChildWaypoints", c._forceChildWaypoints);
    Read(j, "_forcedRandomDelay", c._forcedRandomDelay);
    Read(j, "_flatFly", c._flatFly);
    Read(j, "_flatSoar", c._flatSoar);
    Read(j, "_birdAvoidDistanceMax", c._birdAvoidDistanceMax);
    Read(j, "_birdAvoidDistanceMin", c._birdAvoidDistanceMin);
    Read(j, "_updateDivisor", c._updateDivisor);
    // The offset is a vector stored as a JSON array, so it goes through ReadVec3, whose result has
    // to be assigned back because it works on a copy.
    c._startPosOffset = ReadVec3(j, "_startPosOffset", c._startPosOffset);
}
} // namespace

void RegisterSchoolBirdPathComponents()
{
    // These two are registered by name alone, with no reader, so nothing from their JSON is copied
    // here.
    ComponentRegistry::Register<CPathContainer>("CPathContainer");
    ComponentRegistry::Register<CPathElement>("CPathElement");
    ComponentRegistry::Register<CPathMovement>(
        "CPathMovement",
        [](CPathMovement& c, const Json& j)
        {
            // The one key here whose name differs from its member.
            Read(j, "path", c.pathObject);
            Read(j, "speed", c.speed);
            // Enums are stored by name and need a conversion, so the contains test replaces Read's
            // fallback: an absent key leaves the member's initial loop type, and the same goes for
            // the ease type below. A value that is not a string throws.
            if (j.contains("loopType"))
                c.loopType = PathLoopTypeFromName(j.at("loopType").get<std::string>());
            if (j.contains("easeType"))
                c.easeType = lumar::ui::EaseFromName(j.at("easeType").get<std::string>());
            Read(j, "delay", c.delay);
            Read(j, "autoPlay", c.autoPlay);
            Read(j, "randomStopAndMove", c.randomStopAndMove);
            Read(j, "chanceLookAround", c.chanceLookAround);
            Read(j, "minimumIndexToStop", c.minimumIndexToStop);
        });
    ComponentRegistry::Register<SchoolArea>("SchoolArea",
                                            [](SchoolArea& c, const Json& j)
                                            {
                                                Read(j, "enableDebugging", c.enableDebugging);
                                                Read(j, "areaX", c.areaX);
                                                Read(j, "areaY", c.areaY);
                                                Read(j, "areaZ", c.areaZ);
                                                // The current direction is passed in, so both a
                                                // missing key and an unknown value leave it as it
                                                // was.
                                                c.initialDirection = ReadDirection(j, c.initialDirection);
                                            });
    ComponentRegistry::Register<SchoolControllerSetter>("SchoolControllerSetter",
                                                        [](SchoolControllerSetter& c, const Json& j)
                                                        {
                                                            // The keys have no leading underscore here, unlike
                                                            // those of SchoolController. As there, a missing
                                                            // prefab key empties the path list, whereas a
                                                            // missing amount keeps its value.
                                                            c.childPrefabPaths = ReadPaths(j, "childPrefab");
                                                            Read(j, "childAmount", c.childAmount);
                                                        });
    ComponentRegistry::Register<SchoolController>("SchoolController", ReadSchoolController);
    // The remaining readers are small enough to stay inline; each of their keys is optional.
    ComponentRegistry::Register<SchoolChild>("SchoolChild",
                                             [](SchoolChild& c, const Json& j)
                                             {
                                                 Read(j, "_speed", c._speed);
                                                 Read(j, "allowRandomScale", c.allowRandomScale);
                                                 Read(j, "isMecanimAni", c.isMecanimAni);
                                                 Read(j, "isAnimSpeedFixed", c.isAnimSpeedFixed);
                                                 Read(j, "animSpeeds", c.animSpeeds);
                                                 Read(j, "isExtraAnimaion", c.isExtraAnimaion);
                                                 Read(j, "extraAnimationRatio", c.extraAnimationRatio);
                                                 Read(j, "isNowAvoidCounter", c.isNowAvoidCounter);
                                             });
    ComponentRegistry::Register<Lumaro_BirdController>("Lumaro_BirdController", ReadBirdController);
    ComponentRegistry::Register<Lumaro_BirdChild>("Lumaro_BirdChild",
                                                  [](Lumaro_BirdChild& c, const Json& j)
                                                  {
                                                      Read(j, "IsFlocking", c.IsFlocking);
                                                      Read(j, "_move", c._move);
                                                      Read(j, "alignmentWeight", c.alignmentWeight);
                                                      Read(j, "separationWeight", c.separationWeight);
                                                  });
}

} // namespace ExpansionMap
