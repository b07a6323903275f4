/*
 * Turns the rows of a bought package into messages to the CUser on the same game object and
 * presents them once the server save has answered. TakePackageReward holds the package's index in
 * granting_, marks the package as owned, passes each row to TakeReward and saves. The answer to
 * the server save starts ShowRewardPopups, a coroutine that shows the popups in turn and as its
 * last step takes the index out of granting_. Granting is therefore immediate, while everything
 * the player sees comes later and must not assume that the shop row or this component still
 * exists.
 */
#include "game/progression/CPackageRewardManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/Utility.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CInstantProductManager.h"
#include "game/progression/IShopRewardScreens.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IShopRewardScreens& Screens()
{
    return Service<IShopRewardScreens>::Get();
}

// The user is a sibling component looked up at each use, so it can be null; each caller checks
// before using it.
CUser* Owner(const lumar::Component& component)
{
    return component.gameObject().GetComponent<CUser>();
}

// Whether the row names something its type can grant (pearls need no row of their own).
bool Names(const RefShopPackageReward& row)
{
    switch (row.reward_type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        return RefInstantProduct::Find(row.reward_idx) != nullptr;
    case REWARD_TYPE::CHARACTER:
        return RefFish::Find(row.reward_idx) != nullptr;
    case REWARD_TYPE::BOOSTER:
        return RefBooster::Find(row.reward_idx) != nullptr;
    // Pearls end up here, and so does a type without a case above: both count as valid, and
    // TakeReward then reports them as granted without sending a message.
    default:
        return true;
    }
}
} // namespace

bool CPackageRewardManager::IsGranting(int shopIdx) const
{
    return std::find(granting_.begin(), granting_.end(), shopIdx) != granting_.end();
}

bool CPackageRewardManager::TakePackageReward(const RefShop& shop,
                                              const std::vector<const RefShopPackageReward*>& rows)
{
    CUser* owner = Owner(*this);
    if (owner == nullptr)
        return false;
    CharacterProduct& products = owner->userData().characterProduct;
    // Ownership can only be recorded when products.Get finds an entry. The granting_ list also
    // covers a package without one, so a repeated call is refused while the first is still being
    // presented.
    if (products.IsHave(shop.idx) || IsGranting(shop.idx))
    {
        lumar::Log::Warning("package {}: already owned or being granted; refused", shop.idx);
        return false;
    }
    granting_.push_back(shop.idx);
    // Ownership is set before the rows are granted so that the one Save below stores the flag
    // together with the rewards.
    if (CharacterProduct::ProductInfo* info = products.Get(shop.idx))
        info->SetIsHave(true);
    // Only accepted rows get a popup; null rows and rows that name nothing drop out here. The
    // pointers travel on into the callback and the coroutine, so the table rows must outlive both.
    std::vector<const RefShopPackageReward*> granted;
    for (const RefShopPackageReward* row : rows)
        if (row != nullptr && TakeReward(*row))
            granted.push_back(row);
    owner->Save(false);
    lumar::Weak<CPackageRewardManager> self(this);
    // The index is copied because shop is a reference that may be gone when the server answers;
    // ShowRewardPopups finds the row again by index.
    const int shopIdx = shop.idx;
    Screens().SaveDataToServer(
        [self, shopIdx, granted]
        {
            CPackageRewardManager* manager = self.get();
            if (manager == nullptr)
                return;
            manager->StopAllCoroutines();
            manager->StartCoroutine(manager->ShowRewardPopups(shopIdx, granted));
        });
    // True means the rows were processed and the server save was requested, not that the save has
    // succeeded or a popup has been shown.
    return true;
}

bool CPackageRewardManager::TakeReward(const RefShopPackageReward& row)
{
    CUser* owner = Owner(*this);
    if (owner == nullptr)
        return false;
    if (!Names(row))
    {
        lumar::Log::Warning("package {}: reward {} {} names nothing; skipped", row.shop_idx,
                            EnumName(row.reward_type), row.reward_idx);
        return false;
    }
    switch (row.reward_type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        owner->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT,
                             MakeGameMessageArgs(row.reward_idx, false, false));
        break;
    case REWARD_TYPE::CHARACTER:
        // Find cannot give null here or in the booster case, since Names has just looked up the
        // same index.
        owner->HandleMessage(GAME_MESSAGE::ADD_FISH_TO_USERDATA,
                             MakeGameMessageArgs(RefFish::Find(row.reward_idx)));
        break;
    case REWARD_TYPE::BOOSTER:
        owner->HandleMessage(GAME_MESSAGE::BOOSTER_GET,
                             MakeGameMessageArgs(RefBooster::Find(row.reward_idx)));
        break;
    default:
        break; // pearls came with the verified purchase
    }
    return true;
}

// Walks the same list once per type, so the order on screen is pearls, boosters, instant products,
// then the fish, whatever the order of the rows. The list is taken by value because the coroutine
// needs its own copy across its waits.
lumar::Routine CPackageRewardManager::ShowRewardPopups(int shopIdx,
                                                       std::vector<const RefShopPackageReward*> rows)
{
    auto& texts = lumar::ui::Localization::Shared();
    const std::string title = texts.Get("popup_itemget_title");
    for (const RefShopPackageReward* row : rows)
        if (row->reward_type == REWARD_TYPE::PEARL)
        {
            // The text is built in two steps: the quantity with separators goes into the pearl
            // text, and that result fills the general item text.
            Screens().ShowItemGet(row->icon_name, title,
                                  texts.GetFormat("popup_itemget_single_desc",
                                                  {texts.GetFormat("popup_giftbox_cash",
                                                                   {Utility::Comma(row->reward_quantity)})}));
            co_await WaitPopupClose();
        }
    for (const RefShopPackageReward* row : rows)
        if (row->reward_type == REWARD_TYPE::BOOSTER)
            if (const RefBooster* booster = RefBooster::Find(row->reward_idx))
            {
                Screens().ShowItemGet(
                    booster->icon_name, title,
                    texts.GetFormat("popup_itemget_single_desc", {CBoosterManager::GetDesc(*booster)}));
                co_await WaitPopupClose();
            }
    for (const RefShopPackageReward* row : rows)
        if (row->reward_type == REWARD_TYPE::INSTANT_PRODUCT)
            if (const RefInstantProduct* product = RefInstantProduct::Find(row->reward_idx))
            {
                CInstantProductManager::ShowRewardPopup(*product, &CInstantProductManager::Callback_ItemGet);
                co_await WaitPopupClose();
            }
    CUser* owner = Owner(*this);
    for (const RefShopPackageReward* row : rows)
        if (row->reward_type == REWARD_TYPE::CHARACTER)
        {
            if (owner != nullptr)
                owner->HandleMessage(GAME_MESSAGE::PLAY_FISH_CREATION_SCENE,
                                     MakeGameMessageArgs(RefFish::Find(row->reward_idx)));
            // The arrival scene plays for the first fish row only, though each fish row was
            // already granted in TakeReward.
            break;
        }
    if (const RefShop* shop = RefShop::Find(shopIdx))
        Screens().OnPackageItemPurchased(*shop);
    // From here on IsGranting is false for this package, and only the ownership record can refuse
    // it.
    std::erase(granting_, shopIdx);
}

lumar::Routine CPackageRewardManager::WaitPopupClose()
{
    // The wait comes before the first check so that a popup which opens later in the same frame is
    // not taken for one already closed.
    co_await lumar::WaitForEndOfFrame{};
    while (Screens().IsPopupOpen())
        co_await lumar::NextFrame{};
}

} // namespace ExpansionMap
