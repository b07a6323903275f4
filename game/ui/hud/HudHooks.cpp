/*
 * Connects the game to the HUD controllers: registration ties each controller type to its UI
 * state, the HudMainScreens overrides pass the registry's requests on, and the RefreshHud
 * functions update texts after stone and coral results. Controllers are looked up on every call
 * and not cached here, so a missing one just skips its own part.
 */
#include "game/ui/hud/HudHooks.h"

#include "engine/anim/Animator.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/CMainTop.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/hud/CStoneVitalityPool.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

// Goes through Get and tests for null, so the refresh functions below may run before the registry
// exists.
CMainUI* Hud()
{
    CUIManager* ui = CUIManager::Get();
    return ui ? ui->get_component<CMainUI>() : nullptr;
}

// Reads the total from the player at the time of the call, so the gain or cost must be applied
// first. Without a live player the text keeps its last value.
void RefreshTotal(CMainUI& hud)
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        hud.OnRefresh_Vitality(user->userData().vitality.GetCurrentVitality());
}

} // namespace

void RegisterHudControllers()
{
    CUIManager::SetController<CMainUI>(UI_STATE::MAIN_UI);
    CUIManager::SetController<CMainDefault>(UI_STATE::MAIN_DEFAULT);
    CUIManager::SetController<CMainTop>(UI_STATE::MAIN_TOP);
    CUIManager::SetController<CNotificationPool>(UI_STATE::NOTIFICATION);
    CUIManager::SetController<CStoneVitalityPool>(UI_STATE::EFFECT_VITALITY);
}

void HudMainScreens::InitializeMainScreens()
{
    CUIManager& registry = CUIManager::Instance();
    // Each controller is tested separately, so one that is missing does not stop the set-up of the
    // others.
    if (CMainTop* top = registry.get_component<CMainTop>())
        top->Initialize();
    if (CMainUI* hud = registry.get_component<CMainUI>())
        hud->Initialize();
    if (CMainDefault* bottom = registry.get_component<CMainDefault>())
        bottom->Initialize();
    if (CNotificationPool* pool = registry.get_component<CNotificationPool>())
        pool->Initialize();
}

bool HudMainScreens::IsMainMenuOpen()
{
    return CMainDefault::IsMenuOpen();
}

void HudMainScreens::ShowDefaultForActionScene()
{
    if (CMainDefault* bottom = CUIManager::Instance().get_component<CMainDefault>())
    {
        bottom->Show_Default();
        bottom->Hide_BottomMenu();
    }
}

// The bar comes back where the camera is: the scene's end sets its own view.
void HudMainScreens::RestoreDefaultAfterActionScene()
{
    CMainDefault* bottom = CUIManager::Instance().get_component<CMainDefault>();
    if (bottom != nullptr && bottom->animator != nullptr)
        bottom->animator->SetBool(CMainDefault::KEY_ANI_ISOPEN, true);
}

void HudMainScreens::ReadyToTutorial()
{
    CMainNextFishNotiSlot::Hide();
}

void RefreshHudAfterStoneTap()
{
    if (CMainUI* hud = Hud())
        RefreshTotal(*hud);
}

void RefreshHudAfterStoneLevelup()
{
    if (CMainUI* hud = Hud())
    {
        RefreshTotal(*hud);
        // The tap text gets its new value before its effect is started.
        hud->OnRefresh_Vitality_Tap();
        hud->OnEffect_Vitality_Tap();
    }
}

void RefreshHudAfterCoralPayment(const BigInteger& income)
{
    if (CMainUI* hud = Hud())
    {
        RefreshTotal(*hud);
        // The income goes to the effect alone; the total above comes from the player's data and is
        // not added up here.
        hud->OnEffect_VitalityGet(income);
    }
}

void RefreshHudAfterCoralCell()
{
    if (CMainUI* hud = Hud())
    {
        RefreshTotal(*hud);
        hud->OnRefresh_Vitality_Sec();
    }
}

void RefreshHudAfterCoralLevelUp()
{
    if (CMainUI* hud = Hud())
    {
        RefreshTotal(*hud);
        hud->OnRefresh_Vitality_Sec();
        hud->OnEffect_Vitality_Sec();
    }
}

} // namespace ExpansionMap
