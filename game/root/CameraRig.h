#pragma once

#include "game/scene/CCameraViewProperty.h"
#include "game/ui/IHudCamera.h"
#include "game/scene/ICameraScreens.h"
#include "game/scene/ICameraSurroundings.h"
#include "game/scene/ICameraTargets.h"

namespace ExpansionMap
{

class UltimateOrbitCamera;

// The gameplay scene's camera rig "Prefabs/tankobjects/main/CameraRig": the orbit camera on the rig
// and its child "Main Camera" (with the render camera when the game draws). Returns the orbit camera
// (null, logged, when the rig cannot be made).
UltimateOrbitCamera* CreateCameraRig();

// Focuses the preset view and puts the camera there at once (the first pose of the scene).
void PlaceCameraOnView(CCameraViewProperty::VIEW_TARGET view);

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

// The screen registry and the event system for the orbit camera and the presets.
class CameraScreensService final : public ICameraScreens
{
public:
    bool IsPointerOverUI(int pointerId) override;
    std::string SelectedUIName() override;
    bool IsMenuOpen() override;
};

// The audio mixer and the environment follow the camera; the custom shadow map is not built yet.
class CameraSurroundingsService final : public ICameraSurroundings
{
public:
    void EnvironmentHeight(float ratio) override;
    void ShadowFollow(const lumar::Transform& target, float distance) override;
    void SetOrbitCameraTransform(lumar::Transform& orbitCamera) override;
};

// The stone view's camera target and the fish under a focused object.
class CameraTargetsService final : public ICameraTargets
{
public:
    lumar::Transform* StoneCameraTarget() override;
    const RefFish* FishRowOf(lumar::GameObject& object) override;
};

} // namespace ExpansionMap
