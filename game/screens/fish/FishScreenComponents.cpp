/*
 * Makes the fish screen components known to the component registry under their text names, so that
 * they can be created from data by name. Most need just the name, while SimpleRotator also brings
 * a function that reads its setting from JSON. The whole set is registered in one go, and calling
 * the function again has no effect.
 */
#include "game/screens/fish/FishScreenComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/fish/CFishFilterClassTypeSlot.h"
#include "game/screens/fish/CFishFilterViewByClass.h"
#include "game/screens/fish/CFishFilterViewByFamily.h"
#include "game/screens/fish/CFishFilterViewByMovement.h"
#include "game/screens/fish/CFishListView.h"
#include "game/screens/fish/CFishListViewFrame.h"
#include "game/screens/fish/CFishManagementListCell.h"
#include "game/screens/fish/CFishManagementListRow.h"
#include "game/screens/fish/CFishManagementTapListView.h"
#include "game/screens/fish/CFishMovementToggle.h"
#include "game/screens/fish/CFishMovementTypeIcon.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/screens/fish/CPopupFishUnlocked.h"
#include "game/screens/fish/CPopupFishUnlockedCell.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/screens/fish/SimpleRotator.h"

namespace ExpansionMap
{

void RegisterFishScreenComponents()
{
    using lumar::resources::ComponentRegistry;
    // One name stands for the whole group: if it is registered, everything below is taken to be
    // registered too. It therefore has to remain among the names registered here, or the check
    // would no longer stop a second run.
    if (ComponentRegistry::IsRegistered("CFishManagementTapListView"))
        return;
    ComponentRegistry::Register<CFishManagementTapListView>("CFishManagementTapListView");
    ComponentRegistry::Register<CFishListViewFrame>("CFishListViewFrame");
    ComponentRegistry::Register<CFishListView>("CFishListView");
    ComponentRegistry::Register<CFishManagementListRow>("CFishManagementListRow");
    ComponentRegistry::Register<CFishManagementListCell>("CFishManagementListCell");
    ComponentRegistry::Register<CFishFilterViewByClass>("CFishFilterViewByClass");
    ComponentRegistry::Register<CFishFilterClassTypeSlot>("CFishFilterClassTypeSlot");
    ComponentRegistry::Register<CFishFilterViewByFamily>("CFishFilterViewByFamily");
    ComponentRegistry::Register<CFishFilterViewByMovement>("CFishFilterViewByMovement");
    ComponentRegistry::Register<CFishMovementToggle>("CFishMovementToggle");
    ComponentRegistry::Register<CFishMovementTypeIcon>("CFishMovementTypeIcon");
    ComponentRegistry::Register<CpopupFishDetailInfo>("CpopupFishDetailInfo");
    ComponentRegistry::Register<CPopupFishGet>("CPopupFishGet");
    ComponentRegistry::Register<CPopupFishUnlocked>("CPopupFishUnlocked");
    ComponentRegistry::Register<CPopupFishUnlockedCell>("CPopupFishUnlockedCell");
    // The component's current value is passed as the fallback, so data without a degreesPerSecond
    // key keeps the default from the class.
    ComponentRegistry::Register<SimpleRotator>(
        "SimpleRotator", [](SimpleRotator& c, const ComponentRegistry::Json& j)
        { c.degreesPerSecond = j.value("degreesPerSecond", c.degreesPerSecond); });
}

} // namespace ExpansionMap
