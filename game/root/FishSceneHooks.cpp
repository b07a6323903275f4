/*
 * Connects the fish code's scene interfaces to the game root's sound, cameras, photo popup,
 * notices and creation view. InstallFishSceneServices hands Service<> the addresses of small
 * file-level objects that keep no data of their own. Calls that need a manager look it up at that
 * moment, so installing can come before the managers exist. When the target is missing, such a
 * call does nothing or returns null, false or an empty routine.
 */
#include "game/root/FishSceneHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/base/Service.h"
#include "game/fish/CCreationArea.h"
#include "game/fish/CFishCreateEffect.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/ICreationCamera.h"
#include "game/fish/IFishCreationScenes.h"
#include "game/fish/IFishNotices.h"
#include "game/fish/IFishSounds.h"
#include "game/fish/IPhotoMode.h"
#include "game/photo/CPopupCamera.h"
#include "game/fish/ISparkFlights.h"
#include "game/fish/ai/CFish.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/scene/effects/CLifeEffectControl.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/hud/CStoneVitalityPool.h"

namespace ExpansionMap
{

namespace
{
// Null when there is no game root, so callers test the result each time and do not keep it between
// calls.
UltimateOrbitCamera* Orbit()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->OrbitCamera() : nullptr;
}

// Takes a pointer to a member, not a clip, so the clip is read only once the audio manager is
// known to exist. PlayFishGetSound can therefore name &AudioManager::fishGetSound without a check
// of its own.
void PlayClip(lumar::audio::ClipPtr AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->*clip);
}

// The sparks fly with the effects floor's flight component, with the creation sound on.
class SparkFlightsService final : public ISparkFlights
{
public:
    void AimSpark(lumar::GameObject& spark, lumar::Transform& target) override
    {
        if (auto* flight = spark.GetComponent<CLifeEffectControl>())
        {
            // Set before SetTarget, so the flag is already in place when the flight receives its
            // target. A spark without the flight component is left as it is.
            flight->isRelicSound = true;
            flight->SetTarget(target);
        }
    }
};

// Photo mode focused on a fish, and the new-fish caption over it.
class PhotoModeService final : public IPhotoMode
{
public:
    void ShowWithFocus(lumar::Transform& target, bool isFirstFish) override
    {
        CPopupCamera::ShowWithFocus(target, isFirstFish);
    }
    void ShowNewFish(const RefFish& refFish) override { CPopupCamera::ShowNewFish(refFish); }
};

// The map's creation area, the camera manager and the orbit camera.
class CreationCameraService final : public ICreationCamera
{
public:
    CCreationArea* CreationArea() override
    {
        CGameManager* root = CGameManager::KeptInstance();
        // Both the root and its map manager have to be present; with either one null the caller
        // gets null and must check for it.
        return root != nullptr && root->mapManager != nullptr ? root->mapManager->creationArea() : nullptr;
    }
    void SaveTouchEnable() override
    {
        if (CCameraManager* camera = CCameraManager::KeptInstance())
            camera->SaveTouchEnable();
    }
    void SetCameraFocus(const CreationCameraFocus& f) override
    {
        // The struct is spread into a long run of positional arguments, and swapping neighbours
        // such as tmpPosX and tmpPosY could compile unnoticed, so keep the order in step with
        // CCameraManager::SetCameraFocus. The two modes are cast by number alone, so the values in
        // CreationCameraFocus must match the manager's PLAY_MODE and CAMERA_MODE.
        if (CCameraManager* camera = CCameraManager::KeptInstance())
            camera->SetCameraFocus(f.target, f.touchEnable, f.targetDistance, f.nearClipPlane,
                                   static_cast<CCameraManager::PLAY_MODE>(f.playMode),
                                   static_cast<CCameraManager::CAMERA_MODE>(f.cameraMode), f.zoomSpeed,
                                   f.zoomFactor, f.tmpPosX, f.tmpPosY, f.tmpPosZ, f.maxDistance,
                                   f.farClipPlane, f.rotationX, f.rotationY, f.rotationZ, f.fov, f.angle);
    }
    void SetAutoRotateOn(bool on) override
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->autoRotateOn = on;
    }
    // The orbit camera keeps no behaviour on isRotateAuto.
    void SetRotateAuto(bool) override {}
    void SetXVelocity(float velocity) override
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->xVelocity = velocity;
    }
    void SetTargetDistance(float distance) override
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->targetDistance = distance;
    }
    lumar::Routine ViewInit(float seconds) override
    {
        // The caller gets a routine in either case: an empty one when there is no orbit camera,
        // else the camera's own, with its second argument left at the default value.
        UltimateOrbitCamera* orbit = Orbit();
        if (orbit == nullptr)
            return lumar::Routine();
        return orbit->IE_ViewInit(seconds, {});
    }
};

// The audio manager's music and clips.
class FishSoundsService final : public IFishSounds
{
public:
    void PlayCreationMusic() override
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->SetBGM(audio->bgmCreation);
    }
    void FadeBackMusic() override
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->SetBgm_Fading();
    }
    void PlayFishGetSound() override { PlayClip(&AudioManager::fishGetSound); }
    void PlayNotificationSound() override { PlayClip(&AudioManager::notification); }
    void PlayBubbleTouchSound() override { PlayClip(&AudioManager::bubbleTouch); }
};

// The notification pool and the floating vitality text.
class FishNoticesService final : public IFishNotices
{
public:
    void ShowNotification(const std::string& icon, const std::string& text, float sizeX, float sizeY) override
    {
        if (CNotificationPool* toasts = CNotificationPool::Current())
            toasts->Refresh(icon, text, sizeX, sizeY);
    }
    void ShowVitalityText(const std::string& text, glm::vec3 p, float scaleX, float scaleY) override
    {
        // Show is static, so unlike the toast above there is no instance to look up or test here.
        CStoneVitalityPool::Show(text, p.x, p.y, p.z, scaleX, scaleY);
    }
};

// The fish manager's object carries the creation view, which plays the scene of every new fish.
class FishCreationScenesService final : public IFishCreationScenes
{
public:
    void AddCreationView(lumar::GameObject& managerObject) override
    {
        // The check makes a repeated call for the same object harmless: it keeps the one view it
        // has and no second view is added to play scenes beside it.
        if (managerObject.GetComponent<CFishCreationView>() == nullptr)
            managerObject.AddComponent<CFishCreationView>();
    }
    // Searches for the view on each call, so no pointer kept from AddCreationView can outlive the
    // object it came from. True means that the fish was handed to a view, not that its scene has
    // finished; false tells the caller that no scene will play.
    bool PlayCreationScene(CFish& fish) override
    {
        CFishCreationView* view = lumar::GameObject::FindObjectOfType<CFishCreationView>();
        if (view == nullptr)
            return false;
        view->PlayFishCreationEffect(fish);
        return true;
    }
};

// Service<> is given the addresses of these objects, so they must last as long as anything may
// call through it. None of their classes declares a field, so nothing needs resetting when scenes
// change.
SparkFlightsService sparkFlights;
PhotoModeService photoMode;
CreationCameraService creationCamera;
FishSoundsService fishSounds;
FishNoticesService fishNotices;
FishCreationScenesService creationScenes;
} // namespace

void InstallFishSceneServices()
{
    Service<ISparkFlights>::Install(&sparkFlights);
    Service<IPhotoMode>::Install(&photoMode);
    Service<ICreationCamera>::Install(&creationCamera);
    Service<IFishSounds>::Install(&fishSounds);
    Service<IFishNotices>::Install(&fishNotices);
    Service<IFishCreationScenes>::Install(&creationScenes);
}

void RegisterFishSceneComponents()
{
    CFishCreateEffect::RegisterComponent();
}

} // namespace ExpansionMap
