#pragma once

#include <string_view>

namespace lumar
{
class GameObject;
class Transform;
} // namespace lumar

namespace ExpansionMap
{

class RefFish;

// What the camera manager asks about the objects it looks at.
class ICameraTargets
{
public:
    static constexpr std::string_view kServiceName = "ICameraTargets";
    virtual ~ICameraTargets() = default;

    // The stone's camera target (the shadow map follows it after a preset focus); null when none.
    virtual lumar::Transform* StoneCameraTarget() = 0;
    // The fish row of the fish on this object or its parents; null when it is none.
    virtual const RefFish* FishRowOf(lumar::GameObject& object) = 0;
};

} // namespace ExpansionMap
