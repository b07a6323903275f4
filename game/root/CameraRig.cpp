/*
 * Joins the camera to the rest of the game and builds the camera rig. The service methods pass
 * questions and changes between the camera, the screens, the surroundings and the HUD, looking up
 * the managers on each call instead of keeping pointers. Most of those lookups can come back
 * empty, and then a query gives a neutral answer and a change is dropped. CreateCameraRig makes
 * the orbit camera, and PlaceCameraOnView sets it on a view without easing.
 */
#include "game/root/CameraRig.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/fish/ai/CFish.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/CCameraViewProperty.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CustomShadowMap.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/menus/CStoneView.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kRigResource = "Prefabs/tankobjects/main/CameraRig";
constexpr const char* kMainCameraPath = "Main Camera";
constexpr float kViewResetSeconds = 0.5f;

// Null until a camera manager with an orbit camera exists; the HUD methods below rely on that
// test.
UltimateOrbitCamera* Orbit()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    return cameras != nullptr ? cameras->OrbitCamera() : nullptr;
}
} // namespace

bool CameraScreensService::IsPointerOverUI(int pointerId)
{
    CUIManager* ui = CUIManager::Get();
    if (ui == nullptr)
        return false;
    // A negative id names no particular pointer and takes the overload without an id: -1 asks in
    // general, 0 asks about pointer 0. With no UI manager the answer is false, so nothing counts
    // as covered.
    return pointerId < 0 ? ui->IsPointerOverGameObject() : ui->IsPointerOverGameObject(pointerId);
}

std::string CameraScreensService::SelectedUIName()
{
    const lumar::GameObject* selected = lumar::ui::EventSystem::Current().currentSelectedGameObject();
    // An empty string means that nothing is selected.
    return selected != nullptr ? selected->name() : std::string();
}

bool CameraScreensService::IsMenuOpen()
{
    return CMainDefault::IsMenuOpen();
}

// The sea loops follow the camera's height.
void CameraSurroundingsService::EnvironmentHeight(float ratio)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->SetEnvironmentHeight(ratio);
}

// The custom shadow map is centred on the camera's target and sized for its distance.
void CameraSurroundingsService::ShadowFollow(const lumar::Transform& target, float distance)
{
    // Without a shadow map there is nothing to move or resize, so the call is dropped.
    CustomShadowMapRoot* shadow = CustomShadowMapRoot::KeptInstance();
    if (shadow == nullptr)
        return;
    const glm::vec3 position = target.position();
    shadow->ChangeTarget(position.x, position.y, position.z);
    shadow->ResizeByTarget(distance);
}

// The caustics follow the orbit camera's height.
void CameraSurroundingsService::SetOrbitCameraTransform(lumar::Transform& orbitCamera)
{
    CGameManager* root = CGameManager::KeptInstance();
    if (root != nullptr && root->mapManager != nullptr && root->mapManager->envManager() != nullptr)
        root->mapManager->envManager()->SetOrbitCameraTransform(&orbitCamera.gameObject());
}

lumar::Transform* CameraTargetsService::StoneCameraTarget()
{
    CGameManager* root = CGameManager::KeptInstance();
    // Null when the root, the stone view or its target is missing, so the caller has to test it.
    return root != nullptr && root->stoneView != nullptr ? root->stoneView->cameraTargetStone.get() : nullptr;
}

// The camera names the row of the fish whose body a tap focused.
const RefFish* CameraTargetsService::FishRowOf(lumar::GameObject& object)
{
    // Searches upward from the object, because the part that was tapped may lie below the one that
    // carries CFish. Null means that it belongs to no fish.
    const CFish* fish = object.GetComponentInParent<CFish>();
    return fish != nullptr ? fish->refFish() : nullptr;
}

// The camera manager comes with the rig; until then the HUD's camera calls do nothing.
void HudCameraService::FocusIntroView()
{
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET::INTRO,
                                              UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
}

void HudCameraService::FocusStoneKeepMode()
{
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET::STONE,
                                              UltimateOrbitCamera::CAMERA_MODE::KEEP);
}

// The HUD's view button switches camera touch; its reset button eases back to the stone view.
bool HudCameraService::IsTouchEnabled()
{
    const UltimateOrbitCamera* camera = Orbit();
    // A missing camera reads as touch off.
    return camera != nullptr && camera->isTouchEnable();
}

void HudCameraService::SetTouchEnabled(bool enable)
{
    if (UltimateOrbitCamera* camera = Orbit())
        camera->EnableTouchControl(enable);
}

void HudCameraService::ResetView()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    if (cameras == nullptr)
        return;
    // The view eases back over 0.5 s, but touch goes off at once rather than at the end of the
    // ease. Nothing here turns it on again; that takes a call such as SetTouchEnabled(true).
    cameras->ViewReset(kViewResetSeconds, {});
    if (UltimateOrbitCamera* camera = cameras->OrbitCamera())
        camera->EnableTouchControl(false);
}

bool HudCameraService::HasOrbitCamera()
{
    return Orbit() != nullptr;
}

// The limit is written straight to the camera and not remembered, so a call made before the rig
// exists has no effect. HasOrbitCamera tells whether it would arrive.
void HudCameraService::SetOrbitLimitPosY(float limitPosY)
{
    if (UltimateOrbitCamera* camera = Orbit())
        camera->limitPosY = limitPosY;
}

void PlaceCameraOnView(CCameraViewProperty::VIEW_TARGET view)
{
    CCameraManager& cameras = CCameraManager::Instance();
    UltimateOrbitCamera* camera = cameras.OrbitCamera();
    if (camera == nullptr)
        return;
    // The focus comes first because it chooses the destination, and the jump then skips the ease
    // towards it. With no target after the focus there is no place to jump to, so the camera is
    // left to its mode.
    cameras.SetCameraFocusToViewProperty(view, UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
    if (camera->target.get() != nullptr)
        camera->JumpToDestination();
}

UltimateOrbitCamera* CreateCameraRig()
{
    // Comes before the prefab is instantiated, so that these component types are known when it is
    // built.
    CCameraViewProperty::RegisterComponents();
    lumar::GameObject* rig = lumar::Resources::Instantiate(kRigResource);
    UltimateOrbitCamera* orbitCamera = rig != nullptr ? rig->GetComponent<UltimateOrbitCamera>() : nullptr;
    // Covers both a prefab that could not be made and one without an orbit camera; in the second
    // case the useless rig is destroyed so that it does not stay in the scene.
    if (orbitCamera == nullptr)
    {
        lumar::Log::Error("camera rig: cannot make {}", kRigResource);
        if (rig != nullptr)
            lumar::GameObject::Destroy(rig);
        return nullptr;
    }
    lumar::Transform* mainCamera = rig->transform().Find(kMainCameraPath);
    const lumar::Engine* engine = lumar::Engine::TryInstance();
    // A headless run draws nothing and gets no render camera, yet the rig and its orbit camera are
    // still returned. The same holds when the child object is not found.
    if (mainCamera != nullptr && engine != nullptr && !engine->headless())
    {
        auto& cam = mainCamera->gameObject().AddComponent<lumar::render::Camera>();
        cam.projection.fieldOfView = 50.0f;
        cam.projection.farClip = 400.0f;
    }
    // The pointer belongs to the rig's object and is valid only as long as the rig exists.
    return orbitCamera;
}

} // namespace ExpansionMap
