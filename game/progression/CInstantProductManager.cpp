/*
 * Turns two user messages into grants of vitality. A buy is checked, then put to a payment dialog
 * whose callback grants the product; a take grants it at once. Both paths meet in ApplyProduct,
 * which raises the user's vitality, saves, and shows the notice or popup asked for. The amount is
 * not kept anywhere: grant and texts each work it out from the coral and stone rates of that
 * moment. Initialize has to run first, because without a user neither path grants anything.
 */
#include "game/progression/CInstantProductManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/IInstantProductScreens.h"
#include "game/protocol/Envelope.h"
#include "game/protocol/Messages.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IInstantProductScreens& Screens()
{
    return Service<IInstantProductScreens>::Get();
}

// Zero and negative values both become 1, so a player without income still gets something from a
// positive multiplier.
BigInteger AtLeastOne(const BigInteger& value)
{
    return value > BigInteger() ? value : BigInteger(int64_t{1});
}
} // namespace

void CInstantProductManager::Initialize(CUser& owner)
{
    user = &owner;
    // The handlers hold a plain this, so the manager has to live as long as they can be called.
    owner.RegisterMessageHandler(GAME_MESSAGE::BUY_INSTANT_PRODUCT, [this](const GameMessageArgs& args)
                                 { OnBuy(GetGameMessageArg<int>(args, 0)); });
    owner.RegisterMessageHandler(GAME_MESSAGE::TAKE_INSTANT_PRODUCT,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // The sender must pass idx, showPopup, showNoti in this
                                     // order; the mailbox sends its idx, false, true.
                                     OnTake(GetGameMessageArg<int>(args, 0), GetGameMessageArg<bool>(args, 1),
                                            GetGameMessageArg<bool>(args, 2));
                                 });
}

BigInteger CInstantProductManager::CalculateReward(const RefInstantProduct& row)
{
    // With coral income 0, a stone tap of 5 and multipliers 3600 and 10, the income counts as 1
    // and the reward is 1 x 3600 + 5 x 10 = 3650.
    const BigInteger coral = AtLeastOne(CCoralManager::GetCoralValueAll());
    const BigInteger stone = AtLeastOne(CStoneManager::GetStoneValue());
    return coral * BigInteger(static_cast<int64_t>(row.coral_multiply)) +
           stone * BigInteger(static_cast<int64_t>(row.stone_multiply));
}

std::string CInstantProductManager::GetNameText(const RefInstantProduct& row)
{
    return row.GetTitleText(lumar::ui::Localization::Shared().Get(row.name_key));
}

std::string CInstantProductManager::GetDescText(const RefInstantProduct& row)
{
    return row.GetDescText(lumar::ui::Localization::Shared().Get(row.desc_key),
                           NumberUtil::StringTrans(CalculateReward(row), 3));
}

std::string CInstantProductManager::GetRewardString(const RefInstantProduct& row)
{
    return std::to_string(row.GetHours());
}

bool CInstantProductManager::Grants(const RefInstantProduct& row)
{
    // With both multipliers at 0 the reward is 0, and a sale would take pearls for nothing. One
    // positive multiplier is enough, as both rates are at least 1.
    return row.reward_type == REWARD_TYPE::VITALITY && (row.coral_multiply > 0 || row.stone_multiply > 0);
}

void CInstantProductManager::ApplyProduct(const RefInstantProduct& row, bool showPopup, bool showNoti)
{
    CUser* owner = user.get();
    if (owner == nullptr)
        return;
    if (row.reward_type == REWARD_TYPE::VITALITY)
    {
        // The vitality is raised before Save, so that the save already includes it.
        owner->userData().vitality.IncreaseVitiality(CalculateReward(row));
        owner->Save(false);
        if (showNoti)
            Screens().ShowNotice(
                row.icon_name,
                lumar::ui::Localization::Shared().GetFormat("popup_itemget_single_desc", {GetNameText(row)}),
                30.0f, 30.0f, false);
    }
    // The grant is complete before the popup opens; closing the popup only leads to a notice.
    if (showPopup)
        ShowRewardPopup(row, &CInstantProductManager::Callback_ItemGet);
}

void CInstantProductManager::ShowRewardPopup(const RefInstantProduct& row,
                                             std::function<void(const RefInstantProduct&)> onClose)
{
    // The popup closes at some later time, so only the idx is captured and the row is looked up
    // again. If the row is gone or onClose is empty, closing does nothing.
    const int idx = row.idx;
    Screens().ShowItemGet(row.icon_name, GetNameText(row), GetDescText(row),
                          [idx, onClose = std::move(onClose)]
                          {
                              if (const RefInstantProduct* current = RefInstantProduct::Find(idx);
                                  current && onClose)
                                  onClose(*current);
                          });
}

void CInstantProductManager::Callback_ItemGet(const RefInstantProduct& row)
{
    Screens().ShowNotice(row.icon_name,
                         lumar::ui::Localization::Shared().GetFormat(
                             "textlog_purchase_vital", {NumberUtil::StringTrans(CalculateReward(row), 3)}),
                         30.0f, 30.0f, true);
}

void CInstantProductManager::OnBuy(int idx)
{
    CUser* owner = user.get();
    const RefInstantProduct* row = RefInstantProduct::Find(idx);
    if (owner == nullptr)
        return;
    if (row == nullptr)
    {
        lumar::Log::Warning("instant product {}: no such row; the purchase is ignored", idx);
        return;
    }
    if (!Grants(*row))
    {
        lumar::Log::Warning("instant product {}: the row grants nothing; it is not sold", idx);
        return;
    }
    // A balance equal to the cost is enough: at cost 50, 50 pearls go on to the dialog and 49
    // bring up the guide.
    if (owner->account().cash() < row->cost)
    {
        Screens().ShowPearlGuide();
        return;
    }
    const Protocol::CashPaymentReq request(Protocol::CashPaymentContent::PURCHASE_INSTANT_PRODUCT, row->idx,
                                           row->cost, row->_secret, 0);
    // The dialog may outlast this manager; the weak handle then reads as null and the callback
    // does nothing.
    lumar::Weak<CInstantProductManager> self(this);
    Screens().ShowCashPayment(request, row->cost,
                              [self, idx]
                              {
                                  CInstantProductManager* manager = self.get();
                                  const RefInstantProduct* bought = RefInstantProduct::Find(idx);
                                  // Popup without notice: closing the popup shows a notice through
                                  // Callback_ItemGet, so a second one here would announce the
                                  // purchase twice.
                                  if (manager != nullptr && bought != nullptr)
                                      manager->ApplyProduct(*bought, true, false);
                              });
}

void CInstantProductManager::OnTake(int idx, bool showPopup, bool showNoti)
{
    // Neither price nor Grants is checked on this path; the type test in ApplyProduct decides
    // whether vitality is added.
    const RefInstantProduct* row = RefInstantProduct::Find(idx);
    if (row == nullptr)
    {
        lumar::Log::Warning("instant product {}: no such row; the reward is skipped", idx);
        return;
    }
    ApplyProduct(*row, showPopup, showNoti);
}

} // namespace ExpansionMap
