#pragma once

#include <string_view>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// What follows the orbit camera: the sound mix, the shadow map and the environment's caustics.
class ICameraSurroundings
{
public:
    static constexpr std::string_view kServiceName = "ICameraSurroundings";
    virtual ~ICameraSurroundings() = default;

    // The camera's height ratio (-1 deep under water .. 1 high above it) for the environment mix; each
    // frame.
    virtual void EnvironmentHeight(float ratio) = 0;
    // Resize the custom shadow map for this camera distance and centre it on the target; each frame
    // while the camera manager has a shadow target.
    virtual void ShadowFollow(const lumar::Transform& target, float distance) = 0;
    // The environment manager follows the orbit camera's object (when the camera manager starts).
    virtual void SetOrbitCameraTransform(lumar::Transform& orbitCamera) = 0;
};

} // namespace ExpansionMap
