/*
 * Holds the effect objects of the boosters, shows or hides them as boosters start, finish or are
 * reset, and passes state changes on to the menu tabs and the HUD. CreateResource builds the
 * objects under the map root; before that, or for a booster that has no effect, the OnEffect
 * methods do nothing.
 */
#include "game/ui/menus/CBoosterView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/tables/RefBooster.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/IProgressHud.h"
#include "game/ui/menus/MainMenuTabs.h"

namespace ExpansionMap
{

void CBoosterView::CreateResource(lumar::Transform* mapRoot)
{
    // A call without a map root does not count as the one creation, so a later call with a root
    // still builds the effects.
    if (created_ || mapRoot == nullptr)
        return;
    created_ = true;
    lumar::GameObject* root = lumar::GameObject::Create(kRootName);
    root->transform().SetParent(mapRoot, false);
    root_ = root;
    for (const RefBooster& row : RefBooster::FindAll())
    {
        // An idx that already has its effect is skipped, so a repeated row does not leave a second
        // object behind.
        if (row.resource.empty() || effects_.count(row.idx) != 0)
            continue;
        if (!lumar::Resources::Exists(row.resource))
        {
            lumar::Log::Debug("booster view: no effect template {} for booster {}", row.resource, row.idx);
            continue;
        }
        lumar::GameObject* effect = lumar::Resources::Instantiate(row.resource, &root->transform());
        if (effect == nullptr)
            continue;
        // Hidden until OnEffect_Active shows it.
        effect->SetActive(false);
        effects_[row.idx] = effect;
    }
}

lumar::GameObject* CBoosterView::effect(int idx) const
{
    auto it = effects_.find(idx);
    return it == effects_.end() ? nullptr : it->second.get();
}

void CBoosterView::SetEffect(int idx, bool visible)
{
    if (lumar::GameObject* object = effect(idx))
        object->SetActive(visible);
}

void CBoosterView::OnEffect_Active(int idx)
{
    SetEffect(idx, true);
}
void CBoosterView::OnEffect_Finish(int idx)
{
    SetEffect(idx, false);
}
void CBoosterView::OnEffect_Reset(int idx)
{
    SetEffect(idx, false);
}

void CBoosterView::OnChangeState(const RefBooster& row)
{
    CMainMenuStone* tab = MainMenuTabs::Stone();
    if (tab != nullptr)
        tab->OnRefresh_Booster(row.idx);
    // Other booster types leave the incomes alone, so refreshing the booster's own entry is enough
    // for them.
    if (row.booster_type != BOOSTER_TYPE::PRODUCT_INCREASE)
        return;
    // The tabs' incomes include the booster factor.
    if (tab != nullptr)
        tab->OnRefresh_Stone();
    if (CMainMenuCoral* corals = MainMenuTabs::Coral())
        corals->Refresh();
    if (IProgressHud* hud = Service<IProgressHud>::Find())
    {
        // Each text is refreshed before its effect plays, first for the tap value and then for the
        // income per second.
        hud->RefreshVitalityTap();
        hud->EffectVitalityTap();
        hud->RefreshVitalitySec();
        hud->EffectVitalitySec();
    }
}

} // namespace ExpansionMap
