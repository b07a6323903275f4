/*
 * Fills the pearl page once in Awake, adding the cells under one content root in the order they
 * are to appear. The pointers kept for the single offers and the pearl cells are what the later
 * calls work on. Those calls redraw existing cells or remove the Midas tap cell; a row that
 * becomes available later gets no cell here.
 */
#include "game/screens/shop/CMainMenuShopPearl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/screens/shop/CMainMenuShopCellPearl.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefMidasTap.h"
#include "game/tables/RefShop.h"
#include "game/ui/menus/CMainMenuADFreeCell.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/userdata/CUser.h"
#include "game/userdata/MidasTap.h"

namespace ExpansionMap
{
namespace
{

// Returns null both when the resource is missing, which is logged, and when creating it fails, so
// callers have to test the result.
lumar::GameObject* AddCell(const char* resource, lumar::Transform& parent)
{
    if (!lumar::Resources::Exists(resource))
    {
        lumar::Log::Error("pearl shop: the cell {} does not load", resource);
        return nullptr;
    }
    lumar::GameObject* cell = lumar::Resources::Instantiate(resource, &parent);
    if (cell != nullptr)
    {
        // Scale and position are reset relative to the parent, whatever values the prefab was
        // saved with.
        cell->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        cell->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    return cell;
}

// A missing record counts as not owned, so the offer is shown.
bool MidasTapOwned()
{
    const MidasTap* record = MidasTap::Find();
    return record != nullptr && record->is_bought;
}

} // namespace

void CMainMenuShopPearl::Awake()
{
    lumar::Transform* root = transform().Find("Viewport/Content_Pearl");
    transform_root_cell = root;
    if (root == nullptr)
    {
        lumar::Log::Error("pearl shop: no Viewport/Content_Pearl");
        return;
    }
    if (const RefADFree* offer = RefADFree::Find(REWARD_TYPE::PEARL))
        if (lumar::GameObject* cell = AddCell(CMainMenuADFreeCell::kTemplate, *root))
        {
            cell_adfree = &cell->AddComponent<CMainMenuADFreeCell>();
            cell_adfree->Initialize(offer);
        }
    // The offer needs all of these: not yet bought, a RefMidasTap row, the shop row it points to,
    // and a non-zero cell_visible. If one fails, cell_midastap stays null and the later calls skip
    // it.
    if (!MidasTapOwned())
        if (const RefMidasTap* midas = RefMidasTap::Find())
            if (const RefShop* shop = RefShop::Find(midas->shop_idx);
                shop != nullptr && shop->cell_visible != 0)
                if (lumar::GameObject* cell = AddCell(kCellMidasTap, *root))
                {
                    cell_midastap = &cell->AddComponent<CMainMenuMidasTapCell>();
                    cell_midastap->Initialize(midas);
                }
    const CUser* user = CUser::Current();
    for (const RefShop* row : ShopProducts::PearlList(user != nullptr ? &user->account() : nullptr))
    {
        lumar::GameObject* object = AddCell(kCellShop, *root);
        // Each turn creates the same prefab, so after one failure the rest would fail too.
        if (object == nullptr)
            break;
        auto& cell = object->AddComponent<CMainMenuShopCellPearl>();
        // The row has to be set first, because RefreshSelf returns without one.
        cell.SetRow(row);
        cell.RefreshSelf();
        cell_pearl.push_back(&cell);
    }
}

void CMainMenuShopPearl::Refresh_Pearls()
{
    for (CMainMenuShopCellPearl* cell : cell_pearl)
        cell->RefreshSelf();
}

void CMainMenuShopPearl::Refresh_MidasTap()
{
    if (cell_midastap != nullptr)
        cell_midastap->OnRefresh();
}

void CMainMenuShopPearl::Bought_MidasTap()
{
    if (cell_midastap == nullptr)
        return;
    const MidasTap* record = MidasTap::Find();
    // Only a record that says not bought keeps the cell.
    if (record != nullptr && !record->is_bought)
        return;
    lumar::GameObject::Destroy(&cell_midastap->gameObject());
    // The pointer is cleared along with the object, so a later refresh or a second notice does not
    // touch a destroyed cell.
    cell_midastap = nullptr;
}

} // namespace ExpansionMap
