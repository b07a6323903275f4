/*
 * Feeds a recycling list with the rows that ShopProducts::CharacterList returns for the current
 * user and map. Awake sets the template and callbacks, and SetInfinityScroll swaps the rows and
 * restarts the list with their count; the list then asks for content by index through onBind.
 * While the page is enabled it also occupies the RefreshScrollView callback of CCharacterManager,
 * which leads back to SetInfinityScroll.
 */
#include "game/screens/shop/CMainMenuShopCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/RecyclingList.h"
#include "game/frame/EngineUtil.h"
#include "game/progression/CCharacterManager.h"
#include "game/screens/shop/CMainMenuShopCellCharacter.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CMainMenuShopCharacter::Awake()
{
    lumar::Transform* viewport = transform().Find("Viewport");
    scroll = viewport != nullptr ? viewport->gameObject().GetComponent<lumar::ui::RecyclingList>() : nullptr;
    lumar::Transform* empty = transform().Find("Viewport/Cell_Empty");
    obj_empty = empty != nullptr ? &empty->gameObject() : nullptr;
    if (scroll == nullptr)
    {
        lumar::Log::Error("character shop: no recycling list under Viewport");
        return;
    }
    // Template and callbacks have to be in place before SetInfinityScroll at the end of Awake
    // calls Init on the list.
    scroll->templatePath = kCellShop;
    scroll->onNewCell = [](lumar::GameObject& cell)
    { EngineUtil::AddComponentOnce<CMainMenuShopCellCharacter>(cell); };
    lumar::Weak<CMainMenuShopCharacter> self(this);
    scroll->onBind = [self](lumar::GameObject& cell, int index)
    {
        CMainMenuShopCharacter* view = self.get();
        auto* component = cell.GetComponent<CMainMenuShopCellCharacter>();
        // The index is checked against the rows held now, so a request for a cell beyond a list
        // that has shrunk is ignored.
        if (view == nullptr || component == nullptr || index < 0 ||
            index >= static_cast<int>(view->products.size()))
            return;
        component->ScrollCellContent(view->products[static_cast<std::size_t>(index)]);
    };
    SetInfinityScroll();
}

void CMainMenuShopCharacter::OnEnable()
{
    lumar::Weak<CMainMenuShopCharacter> self(this);
    if (CCharacterManager* characters = CCharacterManager::Instance())
        characters->RefreshScrollView = [self]
        {
            if (CMainMenuShopCharacter* view = self.get())
                view->SetInfinityScroll();
        };
    SetInfinityScroll();
}

void CMainMenuShopCharacter::OnDisable()
{
    // An empty function takes the place of the callback, so a purchase reported while the page is
    // hidden rebuilds nothing; OnEnable catches up.
    if (CCharacterManager* characters = CCharacterManager::Instance())
        characters->RefreshScrollView = [] {};
}

void CMainMenuShopCharacter::SetInfinityScroll()
{
    if (scroll == nullptr)
        return;
    CUser* user = CUser::Current();
    // The rows are replaced before Init because onBind reads them by index. Without a live user
    // the list is empty and the notice shows.
    products = user != nullptr && !user->isDestroyed()
                   ? ShopProducts::CharacterList(user->userData(), user->currentMapCode())
                   : std::vector<const RefShop*>{};
    scroll->Init(static_cast<int>(products.size()));
    CUIManager::set_active_obj(obj_empty, products.empty());
}

} // namespace ExpansionMap
