#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

class CMainMenuADFreeCell;
class CMainMenuMidasTapCell;
class CMainMenuShopCellPearl;

// The shop's pearl page: the pearl video offer, the Midas tap offer while it is not owned, then one
// cell per pearl pack. Built
// once when created; afterwards its cells only refresh and the Midas tap cell only goes.
class CMainMenuShopPearl : public lumar::Component
{
public:
    static constexpr const char* kCellMidasTap = "UI/prefabs/scrollcell/Cell_MidasTap";
    static constexpr const char* kCellShop = "UI/prefabs/scrollcell/Cell_Shop";

    void Awake() override;

    // Every pearl cell runs RefreshSelf.
    void Refresh_Pearls();
    // The Midas tap cell, when there is one, again.
    void Refresh_MidasTap();
    // Drops the Midas tap cell once the Midas tap is owned.
    void Bought_MidasTap();

    lumar::Transform* transform_root_cell = nullptr;
    CMainMenuADFreeCell* cell_adfree = nullptr;
    CMainMenuMidasTapCell* cell_midastap = nullptr;
    std::vector<CMainMenuShopCellPearl*> cell_pearl;
};

} // namespace ExpansionMap
