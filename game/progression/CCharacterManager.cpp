/*
 * Sells character fish for pearls in steps linked by callbacks. Purchase checks the product, the
 * owner's pearls and any waiting payment, then leaves the charge to the payment screen. The answer
 * reaches OnPaid, which marks the product owned, adds the fish, saves the user and asks for the
 * server save. The creation scene and the list refresh run from that save's callback.
 */
#include "game/progression/CCharacterManager.h"

#include <sstream>

#include "engine/compat/NetNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IShopRewardScreens.h"
#include "game/protocol/Envelope.h"
#include "game/protocol/Messages.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/tables/ShopEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IShopRewardScreens& Screens()
{
    return Service<IShopRewardScreens>::Get();
}

// Treats a row of another category like a missing one, which keeps GetPricePearl and Purchase to
// character products even when they are handed some other shop idx.
const RefShop* CharacterRow(int idx)
{
    const RefShop* row = RefShop::Find(idx);
    return row != nullptr && row->category == MENU_CATEOGRY::CATEGORY_CHARACTER ? row : nullptr;
}
} // namespace

CCharacterManager* CCharacterManager::Instance()
{
    CUser* current = CUser::Current();
    return current != nullptr ? current->gameObject().GetComponent<CCharacterManager>() : nullptr;
}

void CCharacterManager::Initialize(CUser& owner)
{
    user = &owner;
}

std::vector<const RefShop*> CCharacterManager::GetProductList() const
{
    std::vector<const RefShop*> list;
    CUser* owner = user.get();
    if (owner == nullptr)
        return list;
    for (const RefShop* row : RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_CHARACTER))
    {
        if (row->cell_visible != 1 || owner->userData().characterProduct.IsHave(row->idx))
            continue;
        if (row->map_code == MAP_CODE::none || row->map_code == owner->currentMapCode())
            list.push_back(row);
    }
    return list;
}

// The 0 for an unknown idx looks the same as a price of 0, so Purchase checks the row itself
// before it compares pearls.
int CCharacterManager::GetPricePearl(int idx)
{
    const RefShop* row = CharacterRow(idx);
    return row != nullptr ? row->price_pearl : 0;
}

bool CCharacterManager::IsEnoughCash(int idx) const
{
    CUser* owner = user.get();
    return owner != nullptr && owner->account().IsEnoughCash(GetPricePearl(idx));
}

void CCharacterManager::Purchase(int idx)
{
    CUser* owner = user.get();
    const RefShop* row = CharacterRow(idx);
    if (owner == nullptr)
        return;
    // The fish is checked before any charge, because OnPaid can grant only what GetFishFromShopIdx
    // finds.
    if (row == nullptr || GetFishFromShopIdx(idx) == nullptr)
    {
        lumar::Log::Warning("character product {}: no character row or no fish; not sold", idx);
        return;
    }
    if (owner->userData().characterProduct.IsHave(idx))
    {
        lumar::Log::Warning("character product {}: already owned; refused", idx);
        return;
    }
    if (!IsEnoughCash(idx))
    {
        Screens().ShowPearlGuide();
        return;
    }
    const Protocol::CashPaymentReq request(Protocol::CashPaymentContent::PURCHASE_CHARACTER, idx,
                                           row->price_pearl, row->_secret, 0);
    // A second payment while the first waits for its answer would charge the one fish twice.
    if (Screens().IsPaymentPending(request))
    {
        lumar::Log::Warning("character product {}: its payment waits for the server; refused", idx);
        return;
    }
    // The payment answer may come after this component is gone, so the callback holds a weak
    // reference and then does nothing.
    lumar::Weak<CCharacterManager> self(this);
    Screens().ShowCashPayment(request, row->price_pearl,
                              [self, idx]
                              {
                                  if (CCharacterManager* manager = self.get())
                                      manager->OnPaid(idx);
                              });
}

void CCharacterManager::OnPaid(int idx)
{
    CUser* owner = user.get();
    const RefFish* fish = GetFishFromShopIdx(idx);
    if (owner == nullptr || fish == nullptr)
        return;
    CharacterProduct& products = owner->userData().characterProduct;
    if (products.IsHave(idx))
    {
        lumar::Log::Warning("character product {}: a second payment answer; nothing granted", idx);
        return;
    }
    if (CharacterProduct::ProductInfo* info = products.Get(idx))
        info->SetIsHave(true);
    // The fish message goes out before Save, and the server save is requested last, so both come
    // after the grant.
    owner->HandleMessage(GAME_MESSAGE::ADD_FISH_TO_USERDATA, MakeGameMessageArgs(fish));
    owner->Save(false);
    lumar::Weak<CCharacterManager> self(this);
    Screens().SaveDataToServer(
        [self, fish]
        {
            // If the manager or its user is gone by now, the scene and the refresh are dropped;
            // the grant was made before the request.
            CCharacterManager* manager = self.get();
            CUser* player = manager != nullptr ? manager->user.get() : nullptr;
            if (player == nullptr)
                return;
            player->HandleMessage(GAME_MESSAGE::PLAY_FISH_CREATION_SCENE, MakeGameMessageArgs(fish));
            if (manager->RefreshScrollView)
                manager->RefreshScrollView();
        });
}

// Stops at the first CHARACTER reward even when RefFish has no row for it; later rewards are not
// tried.
const RefFish* CCharacterManager::GetFishFromShopIdx(int idx)
{
    const RefShop* row = RefShop::Find(idx);
    if (row == nullptr || !row->refPackageRewards)
        return nullptr;
    for (const RefShopPackageReward* reward : *row->refPackageRewards)
        if (reward != nullptr && reward->reward_type == REWARD_TYPE::CHARACTER)
            return RefFish::Find(reward->reward_idx);
    return nullptr;
}

// A value of 0 or less adds no line, and a line break is added only when text is already there.
// With vitality_increase 0 and discount_fish 5, GetDesc returns the second text alone, without a
// leading break.
void CCharacterManager::AppendLineDesc(std::string& builder, const char* key, float value)
{
    if (value <= 0.0f)
        return;
    if (!builder.empty())
        builder += "\n";
    builder += lumar::ui::Localization::Shared().GetFormat(
        key, {lumar::compat::FormatCustom(static_cast<double>(value), 1, 2)});
}

std::string CCharacterManager::GetDesc(const RefShopPackageReward& row)
{
    std::string builder;
    AppendLineDesc(builder, "shop_character_benefit_desc_1", static_cast<float>(row.vitality_increase));
    AppendLineDesc(builder, "shop_character_benefit_desc_3", static_cast<float>(row.discount_fish));
    return builder;
}

// An empty description gives an empty vector, as the first getline already fails. A line break
// inside a localised text would start a further entry.
std::vector<std::string> CCharacterManager::GetDescToArray(const RefShopPackageReward& row)
{
    std::vector<std::string> lines;
    std::stringstream text(GetDesc(row));
    for (std::string line; std::getline(text, line, '\n');)
        lines.push_back(line);
    return lines;
}

} // namespace ExpansionMap
