/*
 * Runs a tab bar in which button clicks, calls from code and re-enabling all end in Show_Menu, the
 * one place that switches views and button states. Initialize has to bind the tabs first; until
 * then the list is empty and enabling does nothing. cur_type carries the chosen tab across
 * disabling, so OnEnable can show it again.
 */
#include "game/ui/CButtonViewEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "game/base/Service.h"
#include "game/ui/ITutorials.h"

#include <algorithm>

namespace ExpansionMap
{

// The search includes inactive objects, because views are usually off. A view without a
// CanvasGroup gives null and is later shown without a fade.
CButtonViewEffectManager::MenuClass::MenuClass(int type_, lumar::GameObject* bt, lumar::GameObject* view,
                                               std::optional<TabBackgroundOffsets> pivot)
    : type(type_), obj_bt(bt), obj_view(view),
      canvas_group(view ? view->GetComponentInChildren<lumar::ui::CanvasGroup>(true) : nullptr),
      bg_pivot(std::move(pivot))
{
}

void CButtonViewEffectManager::Initialize(std::vector<MenuClass> menus, lumar::GameObject* parent)
{
    obj_parent = parent;
    list_menus = std::move(menus);
    for (MenuClass& menu : list_menus)
    {
        if (!menu.obj_bt)
            continue;
        if (auto* button = menu.obj_bt->GetComponentInChildren<lumar::ui::Button>(true))
        {
            const int type = menu.type;
            // The listener holds a weak reference and a copied type, so a click after this
            // component is gone does nothing and no pointer into list_menus is kept.
            lumar::Weak<CButtonViewEffectManager> self = this;
            button->onClick.AddListener(
                [self, type]
                {
                    if (auto* group = self.get())
                        group->OnClickButton(type);
                });
        }
        menu.script_bt = menu.obj_bt->GetComponent<CMainBtnAniamtion>();
        if (!menu.script_bt)
            menu.script_bt = &menu.obj_bt->AddComponent<CMainBtnAniamtion>();
        menu.script_bt->Initialize(menu.type, menu.bg_pivot.value_or(TabBackgroundOffsets{}));
        menu.obj_bt->SetActive(true);
        if (menu.obj_view)
        {
            menu.obj_view->SetActive(true);
            menu.obj_view->SetActive(false);
        }
    }
    Show_Menu_Init();
}

void CButtonViewEffectManager::OnEnable()
{
    Show_Menu_Init();
}

void CButtonViewEffectManager::OnChangeMenu(int type)
{
    Show_Menu(type, false);
}

void CButtonViewEffectManager::OnClickButton(int type)
{
    Show_Menu(type, false);
}

void CButtonViewEffectManager::Show_Menu_Init()
{
    if (list_menus.empty())
        return;
    if (cur_type < 0)
        cur_type = 0;
    Show_Menu(cur_type, true);
}

void CButtonViewEffectManager::Show_Menu(int type, bool initial)
{
    if (type < 0)
        return;
    // Must be worked out before cur_type is overwritten. With tab 1 current, choosing 1 again
    // gives false, so there is no fade and the owner is not told; choosing 3 gives true.
    const bool wantFade = initial || type != cur_type;
    cur_type = type;

    for (MenuClass& menu : list_menus)
    {
        if (menu.obj_view)
            menu.obj_view->SetActive(menu.type == cur_type);
    }
    if (gameObject().activeInHierarchy() && wantFade)
    {
        // One handle serves all tabs, so the running fade is stopped before another starts. The
        // group left behind keeps its partial alpha until its own tab fades in again.
        StopCoroutine(fade);
        fade = {};
        const auto current = std::find_if(list_menus.begin(), list_menus.end(),
                                          [this](const MenuClass& m) { return m.type == cur_type; });
        if (current != list_menus.end() && current->canvas_group)
            fade = StartCoroutine(FadeIn(current->canvas_group));
        if (obj_parent)
        {
            // cur_type is read afresh from here on, so if a receiver switches the tab, the
            // remaining steps follow the new tab.
            for (auto* receiver : obj_parent->GetComponents<IChangeMenuParent>())
                receiver->OnChangeMenu_Parent(cur_type);
        }
        if (cur_type == kShopTab)
            Service<ITutorials>::Get().OnShopTabShown();
    }

    for (MenuClass& menu : list_menus)
    {
        if (!menu.script_bt)
            continue;
        const bool on = menu.type == cur_type;
        if (initial)
            on ? menu.script_bt->Init_On(cur_type) : menu.script_bt->Init_Off(cur_type);
        else
            on ? menu.script_bt->On(cur_type) : menu.script_bt->Off(cur_type);
    }
}

// Raises alpha from the remaining time. With frames of 0.05 s the timer goes 0.13, 0.08, 0.03,
// -0.02 and alpha about 0.28, 0.56, 0.83, 1; the pass that takes the timer below zero is clamped
// to full opacity.
lumar::Routine CButtonViewEffectManager::FadeIn(lumar::ui::CanvasGroup* group)
{
    // The view may be destroyed during the fade; the loop then runs out without writing.
    lumar::Weak<lumar::ui::CanvasGroup> target = group;
    float timer = TIME_VIEW_EFFECT;
    const float pause = lumar::Time::deltaTime();
    while (timer >= 0.0f)
    {
        timer -= lumar::Time::deltaTime();
        if (lumar::ui::CanvasGroup* g = target.get())
            g->alpha = std::clamp(1.0f - timer / TIME_VIEW_EFFECT, 0.0f, 1.0f);
        co_await lumar::WaitForSeconds{pause};
    }
}

} // namespace ExpansionMap
