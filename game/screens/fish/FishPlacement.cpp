/*
 * Gives the placement screens null-checked access to the player's fish records and carries their
 * edits into the save. Edits are made on the copy, SaveCopy moves them to the original, and the
 * two refresh functions then update the HUD and the live fish, which SaveCopy does not do itself.
 */
#include "game/screens/fish/FishPlacement.h"

#include "game/base/Service.h"
#include "game/fish/IGameFishView.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefItem.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::FishPlacement
{

CUser* User()
{
    CUser* user = CUser::Current();
    return user != nullptr && !user->isDestroyed() ? user : nullptr;
}

FishManagement* Copy()
{
    CUser* user = User();
    return user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::COPY) : nullptr;
}

FishManagement* Original()
{
    CUser* user = User();
    return user != nullptr ? user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL) : nullptr;
}

CFishView* FishView()
{
    return Service<IGameFishView>::Installed() ? Service<IGameFishView>::Get().FishView() : nullptr;
}

std::vector<const RefItem*> TankRows()
{
    return RefItem::FindAll(ITEM_TYPE::TANK_PRESET);
}

bool SaveCopy()
{
    CUser* user = User();
    if (user == nullptr || Copy() == nullptr)
        return false;
    UserData& data = user->userData();
    // The order matters: the edits must be in the original before the save is requested, and the
    // new copy is taken last so that it starts from the applied state.
    data.ApplyTempDataToOriginal();
    user->Save(false);
    data.MakeTempData();
    return true;
}

void RefreshHudFish()
{
    CUIManager* ui = CUIManager::Get();
    if (CMainUI* hud = ui != nullptr ? ui->get_component<CMainUI>() : nullptr)
        hud->OnRefresh_Fish();
}

void RefreshLiveFishes()
{
    if (CUser* user = User())
        user->HandleMessage(GAME_MESSAGE::REFRESH_LIVE_FISHES);
}

// The result points into the caller's vector, so it is valid only until that vector reallocates or
// is destroyed.
std::vector<FishTankSlot*> SortedByIdx(std::vector<FishTankSlot>& slots)
{
    std::vector<FishTankSlot*> list;
    list.reserve(slots.size());
    for (FishTankSlot& slot : slots)
        list.push_back(&slot);
    return FishTankSlot::SortByIdx(list);
}

} // namespace ExpansionMap::FishPlacement
