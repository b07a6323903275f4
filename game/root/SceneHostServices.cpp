/*
 * Answers questions from touch handling, UI effects and camera users by reading the UI manager and
 * the game root at the moment of the call. Nothing is cached, so an answer follows the scene as
 * objects come and go, and a missing object gives false, null, -1 or, for the UI camera, the main
 * camera.
 */
#include "game/root/SceneHostServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/root/CGameManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

bool TouchScreensService::IsTapBlocked(int touchId)
{
    const CUIManager* screens = CUIManager::Get();
    // An open popup blocks taps anywhere, and the pointer test for this touch runs only when none
    // is open. With no UI manager nothing is blocked.
    return screens != nullptr && (screens->IsPopup() || screens->IsPointerOverGameObject(touchId));
}

const lumar::render::Camera* TouchScreensService::UiCamera()
{
    const CUIManager* screens = CUIManager::Get();
    lumar::GameObject* camera = screens != nullptr ? screens->gui_camera() : nullptr;
    const lumar::render::Camera* ui =
        camera != nullptr ? camera->GetComponent<lumar::render::Camera>() : nullptr;
    // The canvas draws without a camera of its own: touch effects then sit in front of the view.
    return ui != nullptr ? ui : lumar::render::Camera::main();
}

bool TouchScreensService::IsCameraDragOn()
{
    const CGameManager* root = CGameManager::KeptInstance();
    const UltimateOrbitCamera* orbit = root != nullptr ? root->OrbitCamera() : nullptr;
    // All three must hold: the camera exists, its touch input is enabled and it is in ORBIT_CUSTOM
    // mode. Any other mode gives false even with touch enabled.
    return orbit != nullptr && orbit->isTouchEnable() &&
           orbit->CameraMode() == UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM;
}

lumar::Transform* EffectParentsService::UiRoot()
{
    CUIManager* screens = CUIManager::Get();
    return screens != nullptr ? &screens->transform() : nullptr;
}

int EffectParentsService::PopupRootSiblingIndex()
{
    const CUIManager* screens = CUIManager::Get();
    const lumar::GameObject* popups = screens != nullptr ? screens->popup_root() : nullptr;
    // -1 tells the caller that there is no popup root to place anything against.
    return popups != nullptr ? popups->transform().GetSiblingIndex() : -1;
}

const lumar::Transform* OrbitCameraTransformService::OrbitCameraTransform()
{
    const CGameManager* root = CGameManager::KeptInstance();
    const auto* orbit = root != nullptr ? root->OrbitCamera() : nullptr;
    return orbit != nullptr ? &orbit->transform() : nullptr;
}

} // namespace ExpansionMap
