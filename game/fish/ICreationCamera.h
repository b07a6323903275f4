#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "game/fish/CreationCameraFocus.h"

namespace ExpansionMap
{

class CCreationArea;

// The stage and camera of the fish creation scene: the map's creation area, the camera manager and
// the orbit camera.
class ICreationCamera
{
public:
    static constexpr std::string_view kServiceName = "ICreationCamera";
    virtual ~ICreationCamera() = default;

    // CMapManager::creationArea of the current map, or null: the fish is held where it is. Asked as a
    // scene starts.
    virtual CCreationArea* CreationArea() = 0;
    // CCameraManager::SaveTouchEnable, then SetCameraFocus on the sphere, as the scene starts.
    virtual void SaveTouchEnable() = 0;
    virtual void SetCameraFocus(const CreationCameraFocus& focus) = 0;
    // The orbit camera's autoRotateOn, isRotateAuto, xVelocity (degrees per frame) and targetDistance,
    // set as the scene turns around the fish and lets it go.
    virtual void SetAutoRotateOn(bool on) = 0;
    virtual void SetRotateAuto(bool on) = 0;
    virtual void SetXVelocity(float velocity) = 0;
    virtual void SetTargetDistance(float distance) = 0;
    // The orbit camera's view-init move over that many seconds, run inside the creation routine (an
    // empty routine: no wait).
    virtual lumar::Routine ViewInit(float seconds) = 0;
};

} // namespace ExpansionMap
