/*
 * Connects the progression code's interfaces to the live scene by forwarding calls about the
 * coral, the stone, the camera and the HUD to the views, managers and popups that handle them. The
 * game root and the screen registry are looked up again on each call, and a missing one usually
 * turns the call into a no-op. The state kept here is a weak pointer to the map's stone object,
 * filled by CreateStone or by a scene search. CreateStone should run before CreateStoneTalk, which
 * takes the bubble's position from the stone.
 */
#include "game/root/CoralStoneHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CCoralDyeManager.h"
#include "game/progression/CStone.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/CStoneTalk.h"
#include "game/root/CGameManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CCameraManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/hud/CStoneVitalityPool.h"
#include "game/ui/hud/HudHooks.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/ui/menus/ProgressCells.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kCoralRootPath = "coral_main";
constexpr const char* kStoneRootPath = "bg_stone_01";

// Walks from the game root through the map manager to the map root and looks up the path below it.
// A missing link or an unknown path both give null, so callers have one result to test.
lumar::Transform* MapChild(const char* path)
{
    CGameManager* root = CGameManager::KeptInstance();
    lumar::GameObject* mapRoot =
        root != nullptr && root->mapManager != nullptr ? root->mapManager->mapRoot() : nullptr;
    return mapRoot != nullptr ? mapRoot->transform().Find(path) : nullptr;
}

lumar::Weak<CStone> madeStone; // the stone object of the current map, once made

CStone* TheStone()
{
    // The pointer reads null before a stone is made and again once the stone is gone, for instance
    // with its map. The scene search then refills it, and is repeated on later calls for as long
    // as it finds nothing.
    if (madeStone.get() == nullptr)
        madeStone = lumar::GameObject::FindObjectOfType<CStone>(true);
    return madeStone.get();
}

// The bubble component is added by CreateStoneTalk, so before that the result can be null even
// though the UI_StoneTalk object exists. Show and hide requests are then dropped.
CStoneTalk* TheStoneTalk()
{
    CUIManager* ui = CUIManager::Exists() ? &CUIManager::Instance() : nullptr;
    lumar::Transform* talk = ui != nullptr ? ui->transform().Find("UI_StoneTalk") : nullptr;
    return talk != nullptr ? talk->gameObject().GetComponent<CStoneTalk>() : nullptr;
}

UltimateOrbitCamera* Camera()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->OrbitCamera() : nullptr;
}

} // namespace

// The coral set is being made: the coral view finds the coral root as well.
lumar::Transform* CoralSetViewsService::FindCoralRoot()
{
    CGameManager* root = CGameManager::KeptInstance();
    // The view is given the whole map root, not the coral root that is returned below. This runs
    // on each lookup, so Initialize is called again whenever the coral root is asked for.
    if (root != nullptr && root->coralView != nullptr && root->mapManager != nullptr &&
        root->mapManager->mapRoot() != nullptr)
        root->coralView->Initialize(&root->mapManager->mapRoot()->transform());
    return MapChild(kCoralRootPath);
}

// A purchase: the coral tab, the HUD's income and the fish count.
void CoralSetViewsService::OnCoralCreateResult()
{
    CGameManager* root = CGameManager::KeptInstance();
    if (root != nullptr && root->coralView != nullptr)
        root->coralView->OnCoralCreateResult();
}

// Pairs with LoadTouchEnable: save before the flight to a coral piece, load after the return to
// the stone.
void CoralCameraFlightService::SaveTouchEnable()
{
    CCameraManager::Instance().SaveTouchEnable();
}

void CoralCameraFlightService::SetCameraFocus(lumar::Transform& target, const CoralCameraFocus& focus)
{
    // The focus is unpacked into a long positional list, with offset and rotation split into x, y
    // and z. Neighbouring arguments are mostly plain numbers, so two swapped values would still
    // compile and simply send the camera to the wrong pose.
    CCameraManager::Instance().SetCameraFocus(
        &target, false, focus.targetDistance, focus.nearClipPlane, CCameraManager::PLAY_MODE::ALWAYS,
        UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION, focus.zoomSpeed, focus.zoomFactor,
        focus.targetOffset.x, focus.targetOffset.y, focus.targetOffset.z, focus.maxDistance,
        focus.farClipPlane, focus.rotation.x, focus.rotation.y, focus.rotation.z, focus.fieldOfView,
        focus.angle);
}

// The way back uses ORBIT_CUSTOM, as EndEvolutionScene does, whereas the flight to a coral piece
// uses ORBIT_ANIMATION.
void CoralCameraFlightService::FocusStoneView()
{
    CCameraManager::Instance().SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET::STONE,
                                                            UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
}

void CoralCameraFlightService::LoadTouchEnable()
{
    CCameraManager::Instance().LoadTouchEnable();
}

// The stone view finds the map's stone root and its camera target; then the stone object.
void StoneObjectsService::CreateStone(Stone& stoneData)
{
    // Checked before anything is changed: without the stone root the view is not initialized and
    // madeStone keeps its former value.
    lumar::Transform* stoneRoot = MapChild(kStoneRootPath);
    if (stoneRoot == nullptr)
    {
        lumar::Log::Error("stone: the map has no {}", kStoneRootPath);
        return;
    }
    CGameManager* root = CGameManager::KeptInstance();
    // The view gets the parent of the stone root, so it can search from one level higher. Its
    // setup is split around CStone::Create: Initialize runs before the stone object is made, and
    // LateInitialize after madeStone has been set.
    if (root != nullptr && root->stoneView != nullptr)
        root->stoneView->Initialize(stoneRoot->parent());
    madeStone = CStone::Create(stoneData, *stoneRoot);
    if (root != nullptr && root->stoneView != nullptr)
        root->stoneView->LateInitialize();
}

void StoneObjectsService::CreateStoneTalk()
{
    CUIManager* ui = CUIManager::Exists() ? &CUIManager::Instance() : nullptr;
    lumar::Transform* talk = ui != nullptr ? ui->transform().Find("UI_StoneTalk") : nullptr;
    if (talk == nullptr)
    {
        lumar::Log::Warning("stone talk: the screen registry has no UI_StoneTalk");
        return;
    }
    CStoneTalk& bubble = EngineUtil::AddComponentOnce<CStoneTalk>(talk->gameObject());
    CStone* stoneObject = TheStone();
    // With no stone the bubble is still initialized, but with a null talk position.
    bubble.Initialize(stoneObject != nullptr ? stoneObject->pos_talk() : nullptr);
}

void StoneObjectsService::ShowStoneTalk()
{
    if (CStoneTalk* talk = TheStoneTalk())
        talk->Show();
}

void StoneObjectsService::HideStoneTalk()
{
    if (CStoneTalk* talk = TheStoneTalk())
        talk->Hide();
}

void StoneObjectsService::PlayAnimationRandomFace(int face)
{
    if (CStone* s = TheStone())
        s->PlayAnimationRandomFace(face);
}

void StoneObjectsService::PlayAnimationTap()
{
    if (CStone* s = TheStone())
        s->PlayAnimationTap();
}

void StoneObjectsService::PlayAnimationWakeUp()
{
    if (CStone* s = TheStone())
        s->PlayAnimationWakeUp();
}

// The stone is in view when the camera's cast toward it (raised by 5) hits nothing or the stone's
// tag (the stone and the coral pieces carry it).
std::optional<bool> StoneCameraService::CastTowardStone(const lumar::Transform& target)
{
    UltimateOrbitCamera* camera = Camera();
    // No value means that there is no camera to cast from, which callers must keep apart from
    // false. False means that the cast was stopped by an object with another tag.
    if (camera == nullptr)
        return std::nullopt;
    lumar::Transform* hit = nullptr;
    if (!camera->TryGetRayHit(target, glm::vec3(0.0f, 5.0f, 0.0f), hit))
        return true;
    // The hit transform is read only on this path, where TryGetRayHit has reported a hit; on a
    // miss it may still be null.
    return hit->gameObject().CompareTag("SanhoStone");
}

// The evolution scene: touch remembered and off, the screens cleared for the scene and the camera
// on the level-up view; at its end the screens, the stone view and the touch setting come back.
void StoneCameraService::BeginEvolutionScene()
{
    // Touch is saved before it is switched off. In the other order the saved setting would be
    // "off", and EndEvolutionScene would bring that back, leaving the player without touch
    // control.
    CCameraManager::Instance().SaveTouchEnable();
    if (UltimateOrbitCamera* camera = Camera())
        camera->EnableTouchControl(false);
    if (CUIManager::Exists())
        CUIManager::Instance().ClearUIForActionScene();
    CCameraManager::Instance().SetCameraFocusToViewProperty(
        CCameraViewProperty::VIEW_TARGET::LEVELUP, UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
}

void StoneCameraService::EndEvolutionScene()
{
    // Counterpart of BeginEvolutionScene, to be called once for each scene begun. The saved touch
    // setting is loaded last, after the stone view has been requested.
    if (CUIManager::Exists())
        CUIManager::Instance().RestoreUI();
    CCameraManager::Instance().SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET::STONE,
                                                            UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    CCameraManager::Instance().LoadTouchEnable();
}

namespace
{

CMainUI* Hud()
{
    return CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
}

// Runs `redraw` on the HUD when the registry has one.
template <class F> void OnHud(F redraw)
{
    if (CMainUI* hud = Hud())
        redraw(*hud);
}

} // namespace

void ProgressHudService::RefreshVitality()
{
    OnHud(
        [](CMainUI& hud)
        {
            // The amount is read from the user's data at the moment of the redraw, so callers must
            // update that data before they ask for the refresh. Without a user the old text stays.
            if (CUser* user = CUser::Current())
                hud.OnRefresh_Vitality(user->userData().vitality.currentVitality);
        });
}

void ProgressHudService::RefreshVitalitySec()
{
    OnHud([](CMainUI& hud) { hud.OnRefresh_Vitality_Sec(); });
}

void ProgressHudService::EffectVitalitySec()
{
    OnHud([](CMainUI& hud) { hud.OnEffect_Vitality_Sec(); });
}

void ProgressHudService::RefreshVitalityTap()
{
    OnHud([](CMainUI& hud) { hud.OnRefresh_Vitality_Tap(); });
}

void ProgressHudService::EffectVitalityTap()
{
    OnHud([](CMainUI& hud) { hud.OnEffect_Vitality_Tap(); });
}

void ProgressHudService::RefreshFish()
{
    OnHud([](CMainUI& hud) { hud.OnRefresh_Fish(); });
}

void ProgressHudService::EffectFish()
{
    OnHud([](CMainUI& hud) { hud.OnEffect_Fish(); });
}

void ProgressHudService::EffectVitalityGet(const BigInteger& vitality)
{
    // Capturing by reference is enough because OnHud runs the lambda before it returns and does
    // not store it.
    OnHud([&vitality](CMainUI& hud) { hud.OnEffect_VitalityGet(vitality); });
}

void ProgressHudService::ShowToast(const std::string& text, const std::string& icon)
{
    // The pool takes the icon before the text, the reverse of this method's parameters. Both are
    // strings, so the compiler would not notice a swap.
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Refresh(icon, text, 30.0f, 30.0f);
}

void ProgressHudService::ShowTapLabel(const std::string& amount, const glm::vec3& world, float scaleX,
                                      float scaleY)
{
    CStoneVitalityPool::Show(amount, world.x, world.y, world.z, scaleX, scaleY);
}

bool ProgressHudService::IsPhotoPopupOpen()
{
    // Without a registry the popup counts as closed.
    return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::POPUP_CAMERA);
}

namespace
{
// Null both when there is no game root and when the root has no coral view, so the callers below
// need a single test.
CCoralView* RootCoralView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->coralView : nullptr;
}

CStoneView* RootStoneView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->stoneView : nullptr;
}
} // namespace

void CoralViewsService::OnRefreshCoralLifeTimeProgress(int coral_idx, float progress_time)
{
    if (CCoralView* view = RootCoralView())
        view->OnRefreshCoralLifeTimeProgress(coral_idx, progress_time);
}

void CoralViewsService::OnCoralLifeCoralResult(const BigInteger& income)
{
    if (CCoralView* view = RootCoralView())
        view->OnCoralLifeCoralResult(income);
    // Outside the null test on purpose of order: the view is told first, and the HUD is refreshed
    // even when there is no coral view.
    RefreshHudAfterCoralPayment(income);
}

void CoralViewsService::OnCoralBonusUpResult(const BigInteger& bonus, const std::string& icon)
{
    if (CCoralView* view = RootCoralView())
        view->OnCoralBonusUpResult(bonus, icon);
}

void CoralViewsService::OnCoralLevelUp()
{
    if (CCoralView* view = RootCoralView())
        view->OnCoralLevelUp();
    // As with the income result, the HUD follows the view and does not depend on it.
    RefreshHudAfterCoralLevelUp();
}

void CoralViewsService::OnRefresh()
{
    if (CCoralView* view = RootCoralView())
        view->OnRefresh();
}

void CoralViewsService::RefreshCell(const std::any& cell)
{
    // The cell stays wrapped in std::any, so this class does not need its type. The cell is
    // redrawn first, then the HUD.
    RefreshCoralCell(cell);
    RefreshHudAfterCoralCell();
}

void CoralViewsService::ShowCellBonus(const std::any& cell, const BonusCellParam& param)
{
    ShowCoralCellBonus(cell, param);
}

void StoneViewsService::OnTapResult(const BigInteger& value)
{
    if (CStoneView* view = RootStoneView())
        view->OnTapResult(value, 1.0f, 1.0f);
    // Runs with or without a stone view, so the HUD still follows a tap when the view is absent.
    RefreshHudAfterStoneTap();
}

// Unlike OnTapResult, this tells just the view and asks for no HUD refresh here.
void StoneViewsService::OnArtifactTapResult(const BigInteger& value)
{
    if (CStoneView* view = RootStoneView())
        view->OnArtifactTapResult(value);
}

void StoneViewsService::OnStoneBonusUpResult(const BigInteger& bonus)
{
    if (CStoneView* view = RootStoneView())
        view->OnStoneBonusUpResult(bonus);
}

void StoneViewsService::OnStoneLevelupResult()
{
    if (CStoneView* view = RootStoneView())
        view->OnStoneLevelupResult();
    // The HUD is refreshed after the view has handled the level-up, and also when there is no
    // view.
    RefreshHudAfterStoneLevelup();
}

void StoneViewsService::OnStoneEvolutionResult(bool evolved)
{
    if (CStoneView* view = RootStoneView())
        view->OnStoneEvolutionResult(evolved);
}

void StoneViewsService::ShowCellBonus(const std::any& cell, const BonusCellParam& param)
{
    // Goes straight to the sending cell; the stone view is not consulted.
    ShowStoneCellBonus(cell, param);
}

} // namespace ExpansionMap
