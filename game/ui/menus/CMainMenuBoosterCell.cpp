/*
 * Shows boosters and the Midas tap as cells whose look follows from a state worked out of the
 * saved records. Both cells work alike: Awake finds the widgets, Initialize binds a table row, and
 * the refresh fills in the texts, asks GetState, sets the button and the ad, cost and timer
 * objects, and restarts the countdown. The state is not stored, so a click asks for it again
 * instead of relying on what was last drawn. The countdown routines write the timer text and end
 * by themselves when the run is over.
 */
#include "game/ui/menus/CMainMenuBoosterCell.h"

#include <cmath>

#include "engine/compat/NetNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CMidasTapManager.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefMidasTap.h"
#include "game/tables/RefShop.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/MidasTap.h"

namespace ExpansionMap
{

namespace
{
void Tint(lumar::ui::Button* button, glm::u8vec4 color)
{
    if (button == nullptr)
        return;
    if (lumar::ui::Graphic* graphic = button->targetGraphic())
        graphic->color = CUIManager::ToColor(color);
}
// Enabling and tinting are separate steps: a button without a target graphic is still switched on
// or off.
void SetButton(lumar::ui::Button* button, bool enabled, glm::u8vec4 color)
{
    if (button != nullptr)
        button->SetEnabled(enabled);
    Tint(button, color);
}
void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}
} // namespace

std::string OfferCountdownText(float remainSeconds)
{
    // Negative time becomes 0 and fractions are cut off, so 59.9 shows as "00:59" and -2 as
    // "00:00".
    const auto total = static_cast<int64_t>(remainSeconds > 0.0f ? remainSeconds : 0.0f);
    const int64_t hours = total / 3600;
    // Whole hours are taken out of the minutes. For 3725 seconds: hours 1, minutes 62 % 60 = 2,
    // seconds 5, giving "1:02:05"; 125 seconds give "02:05".
    const int64_t minutes = (total / 60) % 60;
    const int64_t seconds = total % 60;
    using lumar::compat::FormatPadded;
    if (hours >= 1)
        return FormatPadded(hours, 1) + ":" + FormatPadded(minutes, 2) + ":" + FormatPadded(seconds, 2);
    return FormatPadded(minutes, 2) + ":" + FormatPadded(seconds, 2);
}

// ---- the booster cell ----

void CMainMenuBoosterCell::Awake()
{
    image_icon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    text_name = Get<lumar::ui::Text>("Cell/Main_Text");
    text_desc = Get<lumar::ui::Text>("Cell/SubText/Text");
    text_cost = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_01");
    text_timer = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Timer/Text_01");
    image_cost = Get<lumar::ui::Image>("Cell/Btn_Set/Text_Cost/Text_01/Icon");
    button = Get<lumar::ui::Button>("Cell/Btn_Set/Btn");
    obj_ad = Get("Cell/Btn_Set/Icon_Ad");
    obj_cost = Get("Cell/Btn_Set/Text_Cost");
    obj_timer = Get("Cell/Btn_Set/Text_Timer");
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClick(); });
}

void CMainMenuBoosterCell::OnEnable()
{
    RestartCountdown();
    Refresh();
}

void CMainMenuBoosterCell::OnDisable()
{
    StopAllCoroutines();
}

void CMainMenuBoosterCell::Initialize(const RefBooster* row)
{
    refData = row;
    // A null row or an icon without a sprite leaves the picture as it was.
    if (row != nullptr && image_icon != nullptr)
        if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(row->icon_name))
        {
            image_icon->SetSprite(sprite);
            MenuCellParts::SetNativeSize(*image_icon);
        }
    Refresh();
}

void CMainMenuBoosterCell::OnRefresh(int idx)
{
    if (refData != nullptr && refData->idx == idx)
        Refresh();
}

// The order of the tests is the priority. A booster that is running and cooling down at once
// counts as DURATION, so the countdown wins over the disabled price.
CMainMenuBoosterCell::STATE CMainMenuBoosterCell::GetState() const
{
    if (refData == nullptr)
        return STATE::NONE;
    // A booster with no saved record yet is offered as NORMAL.
    const Booster* booster = Booster::Find(refData->idx);
    if (booster == nullptr)
        return STATE::NORMAL;
    if (booster->IsDuration())
        return STATE::DURATION;
    if (booster->IsCooldown())
        return STATE::COOLDOWN;
    if (booster->IsCooldown_Trial())
        return STATE::COOLDOWN_TRIAL;
    return STATE::NORMAL;
}

void CMainMenuBoosterCell::Refresh()
{
    if (refData == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    SetText(text_name, texts.Get(refData->name_key));
    SetText(text_desc, CBoosterManager::GetDesc(*refData));
    SetText(text_cost, NumberUtil::StringTrans(BigInteger(static_cast<double>(refData->cost)), 3));
    if (image_cost != nullptr)
        if (const lumar::ui::Sprite* sprite =
                MenuCellParts::AtlasSprite(GameFormula::GetSrptieName_CurrentcyType(refData->currency_type)))
            image_cost->SetSprite(sprite);
    const STATE state = GetState();
    switch (state)
    {
    // NONE cannot get this far, since it needs a null row and Refresh has already returned for
    // that; it is listed to complete the switch.
    case STATE::NONE:
    case STATE::NORMAL:
        SetButton(button, true, CUIManager::color_bt_enable_green);
        break;
    // Still for sale during the trial's cool-down; what sets it apart from NORMAL is the ad icon,
    // hidden below.
    case STATE::COOLDOWN_TRIAL:
        SetButton(button, true, CUIManager::color_bt_enable_green);
        break;
    case STATE::DURATION:
    case STATE::COOLDOWN:
        SetButton(button, false, CUIManager::color_bt_disable_alpha);
        break;
    }
    CUIManager::set_active_obj(obj_ad, state == STATE::NORMAL);
    // Cost and timer are opposites, so exactly one of them shows. In COOLDOWN the price stays
    // visible on a disabled button.
    CUIManager::set_active_obj(obj_cost, state != STATE::DURATION);
    CUIManager::set_active_obj(obj_timer, state == STATE::DURATION);
    // Comes last so that a state change seen by this refresh also starts or ends the countdown.
    RestartCountdown();
}

void CMainMenuBoosterCell::OnClick()
{
    const STATE state = GetState();
    // The record may have changed since the last redraw, so the state is checked at the moment of
    // the click.
    if (refData == nullptr || (state != STATE::NORMAL && state != STATE::COOLDOWN_TRIAL))
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::BOOSTER_BUY, MakeGameMessageArgs(refData->idx));
}

void CMainMenuBoosterCell::RestartCountdown()
{
    // Stopping first keeps repeated refreshes from piling up routines that write the same text. A
    // hidden or disabled cell starts none and catches up in OnEnable.
    StopAllCoroutines();
    if (GetState() == STATE::DURATION && gameObject().activeInHierarchy() && enabled())
        StartCoroutine(CountdownRoutine());
}

lumar::Routine CMainMenuBoosterCell::CountdownRoutine()
{
    while (refData != nullptr)
    {
        const Booster* booster = Booster::Find(refData->idx);
        // Ends when the run is over or its record is gone; the rest of the cell keeps its look
        // until the next Refresh.
        if (booster == nullptr || !booster->IsDuration())
            break;
        SetText(text_timer, OfferCountdownText(booster->GetRemainDurationTime()));
        co_await lumar::WaitForEndOfFrame{};
    }
}

// ---- the Midas-tap cell ----

void CMainMenuMidasTapCell::Awake()
{
    image_icon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    text_name = Get<lumar::ui::Text>("Cell/Main_Text");
    text_desc = Get<lumar::ui::Text>("Cell/SubText/Text");
    text_cost = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_01");
    text_timer = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Timer/Text_01");
    button = Get<lumar::ui::Button>("Cell/Btn_Set/Btn");
    obj_ad = Get("Cell/Btn_Set/Icon_Ad");
    obj_cost = Get("Cell/Btn_Set/Text_Cost");
    obj_timer = Get("Cell/Btn_Set/Text_Timer");
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClick(); });
}

void CMainMenuMidasTapCell::OnEnable()
{
    RestartCountdown();
    OnRefresh();
}

void CMainMenuMidasTapCell::OnDisable()
{
    StopAllCoroutines();
}

void CMainMenuMidasTapCell::Initialize(const RefMidasTap* row)
{
    refData = row;
    // The shop row is looked up once per binding and supplies the price text; without one, the
    // price is left blank.
    refShop = row != nullptr ? RefShop::Find(row->shop_idx) : nullptr;
    if (row != nullptr && image_icon != nullptr)
        if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(row->icon_name))
            image_icon->SetSprite(sprite);
    OnRefresh();
}

// Depends on the one Midas-tap record and not on the bound row, and never returns NONE. A purchase
// is tested first, so it hides a trial that is still running.
CMainMenuMidasTapCell::STATE CMainMenuMidasTapCell::GetState() const
{
    const MidasTap* record = MidasTap::Find();
    if (record == nullptr)
        return STATE::NORMAL;
    if (record->is_bought)
        return STATE::BOUGHT;
    if (record->IsDuration_Tiral())
        return STATE::DURATION;
    if (record->IsCooldown_Trial())
        return STATE::COOLDOWN;
    return STATE::NORMAL;
}

void CMainMenuMidasTapCell::OnRefresh()
{
    if (refData == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    SetText(text_name, texts.Get(refData->name_key));
    SetText(text_desc, CMidasTapManager::GetDesc(*refData));
    SetText(text_cost, refShop != nullptr ? refShop->localized_price : std::string());
    const STATE state = GetState();
    // Unlike the booster cell, the button stays live while a trial runs or cools down; a purchase
    // alone disables it.
    if (state == STATE::BOUGHT)
        SetButton(button, false, CUIManager::color_bt_disable_alpha);
    else
        SetButton(button, true, CUIManager::color_bt_enable_orange);
    CUIManager::set_active_obj(obj_ad, state == STATE::NORMAL);
    CUIManager::set_active_obj(obj_cost, state != STATE::DURATION);
    CUIManager::set_active_obj(obj_timer, state == STATE::DURATION);
    RestartCountdown();
}

void CMainMenuMidasTapCell::OnClick()
{
    if (refData == nullptr || GetState() == STATE::BOUGHT)
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
}

void CMainMenuMidasTapCell::RestartCountdown()
{
    // As GetState ignores the row, OnEnable can start the countdown before Initialize has bound
    // one; a later refresh replaces it.
    StopAllCoroutines();
    if (GetState() == STATE::DURATION && gameObject().activeInHierarchy() && enabled())
        StartCoroutine(CountdownRoutine());
}

lumar::Routine CMainMenuMidasTapCell::CountdownRoutine()
{
    // Needs no row, just the record, which is fetched again on each pass because it may change
    // during the wait.
    while (true)
    {
        const MidasTap* record = MidasTap::Find();
        if (record == nullptr || !record->IsDuration_Tiral())
            break;
        SetText(text_timer, OfferCountdownText(record->GetRemainDurationTime_Trial()));
        // The text shows whole seconds, so one update per second is enough here.
        co_await lumar::WaitForSeconds{1.0f};
    }
}

} // namespace ExpansionMap
