/*
 * Answers questions about filled protocol records: an account's role, linked platforms and past
 * purchases, and a mail reward's amount as a number or as text. The account lookups are linear
 * scans of its vectors, and the mail text builds on the numeric amount for vitality rewards.
 */
#include "game/protocol/Records.h"

#include <algorithm>
#include <utility>

#include "engine/compat/NetNumber.h"
#include "game/base/NumberUtil.h"

namespace ExpansionMap::Protocol
{
bool Account::IsTester() const
{
    return player_role == static_cast<uint8_t>(USER_ROLE_TYPE::TESTER) ||
           player_role == static_cast<uint8_t>(USER_ROLE_TYPE::GOD);
}

bool Account::HasSocial() const
{
    return Find(static_cast<uint8_t>(PLATFORMTYPE::SOCIAL)) != nullptr;
}

const UserSocialAccount* Account::Find(uint8_t platformType) const
{
    auto it =
        std::find_if(socialAccounts.begin(), socialAccounts.end(),
                     [platformType](const UserSocialAccount& a) { return a.platform_type == platformType; });
    // The pointer leads into socialAccounts itself, so it is valid only until that vector is
    // changed or the account goes away.
    return it == socialAccounts.end() ? nullptr : &*it;
}

bool Account::IsAvailablePurchase(REWARD_TYPE rewardType, int32_t rewardIdx) const
{
    // Type and index must both match to block a purchase. With no purchased items, none_of is
    // true.
    return std::none_of(purchasedItems.begin(), purchasedItems.end(),
                        [&](const UserPurchasedItem& item)
                        { return item.reward_type == rewardType && item.reward_idx == rewardIdx; });
}

void Account::SetLocalSavedData(int32_t savedIdx, std::string savedId)
{
    idx = savedIdx;
    id = std::move(savedId);
}

BigInteger UserMailBox::GetRewardVitality() const
{
    if (IsVitality() && !quantity_string.empty())
        return BigInteger(quantity_string);
    return BigInteger(static_cast<int64_t>(quantity));
}

std::string UserMailBox::GetQuantityString() const
{
    if (!IsVitality())
        return lumar::compat::FormatN0(quantity);
    return NumberUtil::StringTrans(GetRewardVitality(), 3);
}

} // namespace ExpansionMap::Protocol
