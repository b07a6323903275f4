#pragma once

#include "game/scene/CCameraViewProperty.h"
#include "game/ui/IHudCamera.h"

namespace ExpansionMap
{

class UltimateOrbitCamera;

// The gameplay scene's camera rig "Prefabs/tankobjects/main/CameraRig": the orbit camera on the rig
// and its child "Main Camera" (with the render camera when the game draws). Fills the camera's hooks
// first. Returns the orbit camera (null, logged, when the rig cannot be made).
UltimateOrbitCamera* CreateCameraRig();

// Focuses the preset view and puts the camera there at once (the first pose of the scene).
void PlaceCameraOnView(CCameraViewProperty::VIEW_TARGET view);

// What the orbit camera and the camera manager ask of the screens above.
void FillCameraHooks();

// What the title and the HUD ask of the camera: views, touch control, the menu's camera limit.
class HudCameraService : public IHudCamera
{
public:
    void FocusIntroView() override;
    void FocusStoneKeepMode() override;
    bool IsTouchEnabled() override;
    void SetTouchEnabled(bool enable) override;
    void ResetView() override;
    bool HasOrbitCamera() override;
    void SetOrbitLimitPosY(float limitPosY) override;
};

} // namespace ExpansionMap
