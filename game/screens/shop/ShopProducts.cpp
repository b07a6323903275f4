/*
 * Picks the rows that the pearl, character and package shop lists offer and builds the texts those
 * rows show. The list builders start from a category's rows in RefShop and drop or swap entries;
 * the character and package lists share one ownership test, which finds the row's character
 * through its package rewards. The text helpers look up a localised template and fill its numbered
 * marks. Everything is static and holds no state, so each call reads the tables and the user data
 * afresh.
 */
#include "game/screens/shop/ShopProducts.h"

#include <algorithm>

#include "engine/compat/NetNumber.h"
#include "engine/ui/Localization.h"
#include "game/frame/Utility.h"
#include "game/protocol/Records.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefMidasTap.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{

// A row's number argument with thousands separators; one that is not a whole number as written.
std::string ArgText(const std::string& number, const std::string& written)
{
    return number.empty() ? written : number;
}

} // namespace

const RefShopPackageReward* ShopProducts::NthReward(const RefShop& row, REWARD_TYPE type, int n)
{
    if (!row.refPackageRewards)
        return nullptr;
    // The countdown sits last in the condition, so n drops only on a reward of the wanted type.
    // For rewards PEARL, CHARACTER, PEARL and n = 1, the first PEARL lowers n to 0, CHARACTER
    // leaves it alone and the last PEARL is returned.
    for (const RefShopPackageReward* reward : *row.refPackageRewards)
        if (reward != nullptr && reward->reward_type == type && n-- == 0)
            return reward;
    return nullptr;
}

const RefFish* ShopProducts::CharacterFish(const RefShop& row)
{
    const RefShopPackageReward* reward = NthReward(row, REWARD_TYPE::CHARACTER);
    return reward != nullptr ? RefFish::Find(reward->reward_idx) : nullptr;
}

bool ShopProducts::IsCharacterOwned(const RefShop& row, UserData& data)
{
    const RefShopPackageReward* reward = NthReward(row, REWARD_TYPE::CHARACTER);
    if (reward == nullptr)
        return false;
    if (data.characterProduct.IsHave(row.idx))
        return true;
    // Without a purchase record, the fish itself is the proof: reward_idx is the fish index that
    // CharacterFish looks up, and one such fish in the ORIGINAL data is enough.
    FishManagement* saved = data.GetFishManagement(USERDATA_TYPE::ORIGINAL);
    return saved != nullptr && saved->fishInventory.GetFishCount(reward->reward_idx) > 0;
}

const RefShop* ShopProducts::NormalPackOf(const RefShop& variant)
{
    return variant.FindWhoLinkedMe();
}

std::vector<const RefShop*> ShopProducts::PearlList(const Protocol::Account* account)
{
    const RefMidasTap* midas = RefMidasTap::Find();
    // With no Midas row this is 0, so only a row with idx 0 would be skipped below.
    const int midasShop = midas != nullptr ? midas->shop_idx : 0;
    auto mayBuy = [account](REWARD_TYPE type, int idx)
    { return account == nullptr || account->IsAvailablePurchase(type, idx); };
    std::vector<const RefShop*> list;
    for (const RefShop* row : RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_PEARL))
    {
        if (row->idx == midasShop)
            continue;
        if (row->HasPriorityItem())
        {
            const RefShop* variant = RefShop::Find(row->priority_purchase_idx);
            // The variant takes its pack's place in the list. If pack 10 names variant 20, the
            // slot shows 20 while the account may buy it and 10 afterwards; row 20 is passed over
            // when the loop reaches it, because 10 links to it.
            list.push_back(
                variant != nullptr && mayBuy(REWARD_TYPE::PEARL, row->priority_purchase_idx) ? variant : row);
        }
        else if (!row->IsSomeoneLinkedMe())
            list.push_back(row);
    }
    return list;
}

std::vector<const RefShop*> ShopProducts::CharacterList(UserData& data, MAP_CODE map)
{
    std::vector<const RefShop*> list;
    for (const RefShop* row : RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_CHARACTER))
        if ((row->map_code == MAP_CODE::none || row->map_code == map) && !IsCharacterOwned(*row, data))
            list.push_back(row);
    return list;
}

std::vector<const RefShop*> ShopProducts::PackageList(UserData& data)
{
    std::vector<const RefShop*> list = RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_PACKAGE);
    // Rows with no CHARACTER reward count as not owned, so plain packages stay in the list.
    std::erase_if(list, [&data](const RefShop* row) { return IsCharacterOwned(*row, data); });
    return list;
}

std::string ShopProducts::Localised(std::string_view key)
{
    return lumar::ui::Localization::Shared().Get(std::string(key));
}

std::string ShopProducts::Format(std::string format, const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        std::string mark = "{";
        mark += std::to_string(i);
        mark += '}';
        // The search resumes after the inserted text, so an argument that contains its own mark
        // cannot loop forever. "{0} of {0}" with "5" gives "5 of 5"; a mark with no matching
        // argument stays as it is.
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + args[i].size()))
            format.replace(at, mark.size(), args[i]);
    }
    return format;
}

std::string ShopProducts::RowName(const RefShop& row)
{
    const std::string text = Localised(row.name);
    return row.name_arg0.empty() ? text : Format(text, {ArgText(row.GetNameArg0Text(), row.name_arg0)});
}

std::string ShopProducts::RowDesc(const RefShop& row)
{
    const std::string text = Localised(row.desc);
    return row.desc_arg0.empty() ? text : Format(text, {ArgText(row.GetDescArg0Text(), row.desc_arg0)});
}

std::string ShopProducts::CharacterBenefits(const RefShopPackageReward& reward)
{
    std::vector<std::string> lines;
    if (reward.vitality_increase > 0)
        lines.push_back(
            Format(Localised("shop_character_benefit_desc_1"), {std::to_string(reward.vitality_increase)}));
    if (reward.discount_fish > 0)
        lines.push_back(
            Format(Localised("shop_character_benefit_desc_3"), {std::to_string(reward.discount_fish)}));
    std::string text;
    // The line break goes in front of every line but the first, so the text never ends in one and
    // is empty when neither benefit applies.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string ShopProducts::Hours(float seconds)
{
    // The division is done in double: 5400 seconds become 1.5 hours.
    return lumar::compat::FormatCustom(static_cast<double>(seconds) / 3600.0, 1, 2);
}

} // namespace ExpansionMap
