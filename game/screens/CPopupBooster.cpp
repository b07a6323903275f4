/*
 * Offers one booster row for its price or as a trial. Show opens the registered screen and hands
 * the row, the callback and the trial flag to Refresh, which stores them and fills the widgets
 * that Awake looked up. Both offer buttons hide the popup first and then pass the stored row to
 * the stored callback, with a flag that tells trial from purchase. No payment or video is started
 * here; that is left to the callback.
 */
#include "game/screens/CPopupBooster.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/screens/BoostPopupParts.h"
#include "game/tables/RefBooster.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

void CPopupBooster::Show(const RefBooster& refData, Callback callback, bool enable_trial)
{
    CUIManager* ui = CUIManager::Get();
    CPopupBooster* popup = ui != nullptr ? ui->get_component<CPopupBooster>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("booster popup: no booster screen is registered; booster {} is not offered",
                            refData.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_BOOSTER);
    popup->Refresh(refData, std::move(callback), enable_trial);
}

void CPopupBooster::Awake()
{
    text_title = At<lumar::ui::Text>(*this, "Title");
    text_desc = At<lumar::ui::Text>(*this, "Text_00");
    text_cost = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text");
    image_icon = At<lumar::ui::Image>(*this, "Icon");
    image_cost = At<lumar::ui::Image>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text/Image");
    text_duration = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text (1)");
    text_trial_cost = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text");
    bt_trial = At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_01");
    // The click handlers hold only a weak reference, so a click that arrives after the popup is
    // gone finds null and does nothing.
    lumar::Weak<CPopupBooster> self(this);
    auto bind = [&](const char* path, void (CPopupBooster::*action)())
    {
        lumar::Transform* t = transform().Find(path);
        CUIManager::add_button_event(t != nullptr ? &t->gameObject() : nullptr,
                                     [self, action]
                                     {
                                         if (CPopupBooster* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind("Btn_Set/Btn_TwoBtn/Btn_00", &CPopupBooster::OnClickBtPurchase);
    bind("Btn_Set/Btn_TwoBtn/Btn_01", &CPopupBooster::OnClickBtTrial);
    bind("Btn_Exit", &CPopupBooster::Exit);
    Tint(bt_trial, CUIManager::color_bt_enable_purple);
}

void CPopupBooster::Refresh(const RefBooster& row, Callback choice, bool enable_trial)
{
    // Keeps the row's address, not a copy: the row must stay alive until the player has chosen or
    // another Refresh replaces it.
    refData = &row;
    callback = std::move(choice);
    auto& texts = lumar::ui::Localization::Shared();
    const std::string name = texts.Get(row.name_key);
    SetText(text_title, name);
    SetText(text_desc, texts.GetFormat("popup_booster_desc", {name}));
    SetText(text_cost, NumberUtil::StringTrans(BigInteger(static_cast<double>(row.cost)), 3));
    SetSprite(image_cost, GameFormula::GetSrptieName_CurrentcyType(row.currency_type));
    SetSprite(image_icon, row.icon_name);
    // Both durations are in seconds. The float divisors keep fractions: 5400 becomes 1.5 hours
    // here, and a trial of 90 becomes 1.5 minutes below.
    SetText(text_duration, texts.GetFormat("text_time_hour", {Decimal(row.duration / 3600.0f)}));
    SetText(text_trial_cost, texts.GetFormat("popup_booster_trial", {Decimal(row.duration_trial / 60.0f)}));
    // Set on each Refresh because the same popup serves offer after offer: a trial switched off
    // for one booster must come back on for the next.
    if (bt_trial != nullptr)
        bt_trial->SetEnabled(enable_trial);
    Tint(bt_trial, enable_trial ? CUIManager::color_bt_enable_purple : CUIManager::color_bt_disable_alpha);
}

void CPopupBooster::OnClickBtPurchase()
{
    // Hidden before the callback runs, so this hide cannot undo a screen that the callback opens.
    Exit();
    // Calling an empty std::function throws, and refData is null until the first Refresh, so both
    // are checked.
    if (callback && refData != nullptr)
        callback(*refData, false);
}

void CPopupBooster::OnClickBtTrial()
{
    // The button is off while the trial cools down; a click that still arrives does nothing.
    if (bt_trial != nullptr && !bt_trial->enabled())
        return;
    Exit();
    if (callback && refData != nullptr)
        callback(*refData, true);
}

// Only hides the screen. refData and callback keep their values, which the two offer handlers rely
// on, since they call this before reading them.
void CPopupBooster::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_BOOSTER);
}

} // namespace ExpansionMap
