#include "game/root/FishSceneHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/CCreationArea.h"
#include "game/fish/CFishBubbleManager.h"
#include "game/fish/CFishCreateEffect.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/CFishManager.h"
#include "game/fish/ai/CFish.h"
#include "game/root/CGameManager.h"
#include "game/root/standin/Screens.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/scene/effects/CLifeEffectControl.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/hud/CStoneVitalityPool.h"

namespace ExpansionMap
{

namespace
{
UltimateOrbitCamera* Orbit()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->OrbitCamera() : nullptr;
}

void PlayClip(lumar::audio::ClipPtr AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->*clip);
}

bool IsPopup()
{
    const CUIManager* screens = CUIManager::Get();
    return screens != nullptr && screens->IsPopup();
}

void Notify(const std::string& icon, const std::string& text, float sizeX, float sizeY)
{
    if (CNotificationPool* toasts = CNotificationPool::Current())
        toasts->Refresh(icon, text, sizeX, sizeY);
}

void FillCreationHooks()
{
    auto& hooks = CFishCreationView::Hooks();
    hooks.creationArea = []() -> CCreationArea*
    {
        CGameManager* root = CGameManager::KeptInstance();
        return root != nullptr && root->mapManager != nullptr ? root->mapManager->creationArea() : nullptr;
    };
    hooks.clearUIForActionScene = []
    {
        if (CUIManager* screens = CUIManager::Get())
            screens->ClearUIForActionScene();
    };
    hooks.restoreUI = []
    {
        if (CUIManager* screens = CUIManager::Get())
            screens->RestoreUI();
    };
    hooks.isPopup = &IsPopup;
    hooks.saveTouchEnable = []
    {
        if (CCameraManager* camera = CCameraManager::KeptInstance())
            camera->SaveTouchEnable();
    };
    hooks.setCameraFocus = [](const CreationCameraFocus& f)
    {
        if (CCameraManager* camera = CCameraManager::KeptInstance())
            camera->SetCameraFocus(f.target, f.touchEnable, f.targetDistance, f.nearClipPlane,
                                   static_cast<CCameraManager::PLAY_MODE>(f.playMode),
                                   static_cast<CCameraManager::CAMERA_MODE>(f.cameraMode), f.zoomSpeed,
                                   f.zoomFactor, f.tmpPosX, f.tmpPosY, f.tmpPosZ, f.maxDistance,
                                   f.farClipPlane, f.rotationX, f.rotationY, f.rotationZ, f.fov, f.angle);
    };
    hooks.setAutoRotateOn = [](bool on)
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->autoRotateOn = on;
    };
    // The orbit camera keeps no behaviour on isRotateAuto, so setRotateAuto stays empty.
    hooks.setXVelocity = [](float velocity)
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->xVelocity = velocity;
    };
    hooks.setTargetDistance = [](float distance)
    {
        if (UltimateOrbitCamera* orbit = Orbit())
            orbit->targetDistance = distance;
    };
    hooks.viewInit = [](float seconds) -> lumar::Routine
    {
        UltimateOrbitCamera* orbit = Orbit();
        if (orbit == nullptr)
            return lumar::Routine();
        return orbit->IE_ViewInit(seconds, {});
    };
    hooks.playCreationMusic = []
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->SetBGM(audio->bgmCreation);
    };
    hooks.fadeBackMusic = []
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->SetBgm_Fading();
    };
    hooks.playFishGetSound = [] { PlayClip(&AudioManager::fishGetSound); };
    hooks.playNotificationSound = [] { PlayClip(&AudioManager::notification); };
    hooks.isForcedTutorialPlaying = []
    { return standin::CTutorialManager::IsPlaying(standin::CTutorialManager::START_CONDITION::FORCE); };
    hooks.showNotification = &Notify;

    CFishCreateEffect::RegisterComponent();
    CFishCreateEffect::Hooks().aimSpark = [](lumar::GameObject& spark, lumar::Transform& target)
    {
        if (auto* flight = spark.GetComponent<CLifeEffectControl>())
        {
            flight->isRelicSound = true;
            flight->SetTarget(target);
        }
    };

    const auto creating = [] { return CFishCreationView::IsPlayCreationEffect; };
    CNotificationPool::hooks().isPlayCreationEffect = creating;
    CMainUI::hooks().isPlayCreationEffect = creating;
}

void FillBubbleHooks()
{
    auto& hooks = CFishBubbleManager::Hooks();
    hooks.isPopup = &IsPopup;
    hooks.mainRoot = []() -> lumar::Transform*
    {
        const CUIManager* screens = CUIManager::Get();
        lumar::GameObject* root = screens != nullptr ? screens->main_root() : nullptr;
        return root != nullptr ? &root->transform() : nullptr;
    };
    hooks.showVitalityText = [](const std::string& text, glm::vec3 p, float scaleX, float scaleY)
    { CStoneVitalityPool::Show(text, p.x, p.y, p.z, scaleX, scaleY); };
    hooks.showNotification = &Notify;
    hooks.playBubbleTouchSound = [] { PlayClip(&AudioManager::bubbleTouch); };
}
} // namespace

// The fish manager's object carries the creation view, which plays the scene of every new fish.
void FillFishManagerSceneHooks()
{
    auto& hooks = CFishManager::Hooks();
    hooks.addFishCreationView = [](lumar::GameObject& managerObject)
    {
        if (managerObject.GetComponent<CFishCreationView>() == nullptr)
            managerObject.AddComponent<CFishCreationView>();
    };
    hooks.playFishCreationEffect = [](CFish& fish)
    {
        if (CFishCreationView* view = lumar::GameObject::FindObjectOfType<CFishCreationView>())
            view->PlayFishCreationEffect(fish);
        else
            fish.StartAIController(true);
    };
}

void FillFishSceneHooks()
{
    FillCreationHooks();
    FillFishManagerSceneHooks();
    FillBubbleHooks();
}

} // namespace ExpansionMap
