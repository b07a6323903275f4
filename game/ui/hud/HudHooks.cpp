#include "game/ui/hud/HudHooks.h"

#include <any>
#include <functional>
#include <utility>

#include "engine/anim/Animator.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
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

CMainUI* Hud()
{
    CUIManager* ui = CUIManager::Get();
    return ui ? ui->get_component<CMainUI>() : nullptr;
}

void RefreshTotal(CMainUI& hud)
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        hud.OnRefresh_Vitality(user->userData().vitality.GetCurrentVitality());
}

// A hook that runs what it held before (when set), then the HUD's part.
template <class... A> struct AfterHud
{
    std::function<void(A...)> before;
    void (*after)(A...);
    void operator()(A... args) const
    {
        if (before)
            before(args...);
        after(args...);
    }
};

// Adds the HUD's part to a hook once: a hook that holds it already is left as it is.
template <class... A> void Append(std::function<void(A...)>& hook, void (*after)(A...))
{
    if (hook.template target<AfterHud<A...>>() != nullptr)
        return;
    hook = AfterHud<A...>{std::move(hook), after};
}

} // namespace

void RegisterHudHooks()
{
    CUIManager::SetController<CMainUI>(UI_STATE::MAIN_UI);
    CUIManager::SetController<CMainDefault>(UI_STATE::MAIN_DEFAULT);
    CUIManager::SetController<CMainTop>(UI_STATE::MAIN_TOP);
    CUIManager::SetController<CNotificationPool>(UI_STATE::NOTIFICATION);
    CUIManager::SetController<CStoneVitalityPool>(UI_STATE::EFFECT_VITALITY);

    AddHudRefreshToManagerHooks();
}

void HudMainScreens::InitializeMainScreens()
{
    CUIManager& registry = CUIManager::Instance();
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

void AddHudRefreshToManagerHooks()
{
    CStoneManagerHooks& stone = CStoneManager::Hooks();
    Append<const BigInteger&>(
        stone.onTapResult,
        +[](const BigInteger&)
        {
            if (CMainUI* hud = Hud())
                RefreshTotal(*hud);
        });
    Append<>(
        stone.onStoneLevelupResult,
        +[]
        {
            if (CMainUI* hud = Hud())
            {
                RefreshTotal(*hud);
                hud->OnRefresh_Vitality_Tap();
                hud->OnEffect_Vitality_Tap();
            }
        });
    CCoralManagerHooks& coral = CCoralManager::Hooks();
    Append<const BigInteger&>(
        coral.onCoralLifeCoralResult,
        +[](const BigInteger& income)
        {
            if (CMainUI* hud = Hud())
            {
                RefreshTotal(*hud);
                hud->OnEffect_VitalityGet(income);
            }
        });
    Append<const std::any&>(
        coral.refreshCell,
        +[](const std::any&)
        {
            if (CMainUI* hud = Hud())
            {
                RefreshTotal(*hud);
                hud->OnRefresh_Vitality_Sec();
            }
        });
    Append<>(
        coral.onCoralLevelUp,
        +[]
        {
            if (CMainUI* hud = Hud())
            {
                RefreshTotal(*hud);
                hud->OnRefresh_Vitality_Sec();
                hud->OnEffect_Vitality_Sec();
            }
        });
}

} // namespace ExpansionMap
