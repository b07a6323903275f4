#pragma once

#include <string_view>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// The effects that turn toward the player's view ask where the game root's orbit camera is.
class IOrbitCameraTransform
{
public:
    static constexpr std::string_view kServiceName = "IOrbitCameraTransform";
    virtual ~IOrbitCameraTransform() = default;

    // The orbit camera's object; null while there is none.
    virtual const lumar::Transform* OrbitCameraTransform() = 0;
};

} // namespace ExpansionMap
