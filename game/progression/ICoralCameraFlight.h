#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// The camera focus of a flight to a coral piece (the camera manager's focus settings).
struct CoralCameraFocus
{
    float targetDistance = 20.0f;
    float nearClipPlane = 2.0f;
    float zoomSpeed = 8.0f;
    float zoomFactor = -6.0f;
    glm::vec3 targetOffset{0.0f};
    float maxDistance = 50.0f;
    float farClipPlane = 320.0f;
    glm::vec3 rotation{16.0f, 0.0f, 0.0f};
    float fieldOfView = 50.0f;
    float angle = 0.0f;
};

// The camera flight of the coral sets to a coral piece and back to the stone.
class ICoralCameraFlight
{
public:
    static constexpr std::string_view kServiceName = "ICoralCameraFlight";
    virtual ~ICoralCameraFlight() = default;

    // The player's touch setting is remembered (before a flight that is not already under way).
    virtual void SaveTouchEnable() = 0;
    // The focus on a piece (touch off, ORBIT_ANIMATION, always).
    virtual void SetCameraFocus(lumar::Transform& target, const CoralCameraFocus& focus) = 0;
    // Back on the stone view (preset STONE in ORBIT_CUSTOM), the flight's end.
    virtual void FocusStoneView() = 0;
    // The remembered touch setting comes back, after FocusStoneView.
    virtual void LoadTouchEnable() = 0;
};

} // namespace ExpansionMap
