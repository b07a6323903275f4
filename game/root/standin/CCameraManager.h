#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Weak.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/root/standin/UltimateOrbitCamera.h"

namespace ExpansionMap::standin
{

// The camera presets' view targets.
class CCameraViewProperty
{
public:
    enum class VIEW_TARGET : int32_t
    {
        STONE = 0,
        MENU_OFF = 1,
        MENU_ON = 2,
        INTRO = 3,
        LEVELUP = 4,
        ARTIFACT_SHELL = 5,
        ARTIFACT_GRAPE = 6,
        ARTIFACT_TOWER = 7,
        PHOTO = 8,
    };
};

// Stand-in of the camera manager: keeps the orbit camera, records every focus request and the
// water-clipping switch, and points the orbit camera at the three presets it knows: STONE (the
// camera's home view), INTRO (a wider view from above the stone) and LEVELUP (farther and higher, the
// grown map of the evolution scene), the same at every evolution level. Not here: the map's preset
// object, clip planes, field of view, the fish-unlock pop-up hold, touch save/restore, the water
// surface itself (clipping is only recorded) and the other view targets (logged, nothing changes).
class CCameraManager : public CSingletonMonobehaviour<CCameraManager>
{
public:
    struct FocusRequest
    {
        CCameraViewProperty::VIEW_TARGET target;
        UltimateOrbitCamera::CAMERA_MODE mode;
    };

    // Keeps the orbit camera (may be null: focus requests are then only recorded).
    void Initialize(UltimateOrbitCamera* orbitCamera);
    UltimateOrbitCamera* OrbitCamera() const { return orbitCamera_.get(); }

    // Focuses the orbit camera on the preset of `target` in `mode`, keeping the touch setting. A
    // custom-orbit focus gives touch back once the camera has arrived. A target without a preset
    // logs "target is null. ev lv: " with the stone's evolution level and changes nothing.
    void SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET target, UltimateOrbitCamera::CAMERA_MODE mode);
    void EnableWaterClipping(bool enable);

    bool waterClipping() const { return waterClipping_; }
    const std::vector<FocusRequest>& focusRequests() const { return focusRequests_; }

private:
    lumar::Weak<UltimateOrbitCamera> orbitCamera_;
    std::vector<FocusRequest> focusRequests_;
    bool waterClipping_ = false;
};

} // namespace ExpansionMap::standin
