/*
 * Binds one offer row to a cell and keeps its button in step with the saved cool-down record.
 * Awake finds the widgets, Initialize sets the row, and from then on every change ends in Refresh,
 * which reads the record again and starts the countdown if one is due. While enabled, the cell
 * listens to CADFreeView and reacts to its own idx.
 */
#include "game/ui/menus/CMainMenuADFreeCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CADFreeManager.h"
#include "game/tables/RefADFree.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CADFreeView.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/ADFree.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CMainMenuADFreeCell::Awake()
{
    image_icon = Get<lumar::ui::Image>("Icon/Icon");
    text_name = Get<lumar::ui::Text>("Main_Text");
    text_desc = Get<lumar::ui::Text>("SubText/Text");
    text_timer = Get<lumar::ui::Text>("Btn_Set/Text_Timer/Text_01");
    obj_bt_common = Get("Btn_Set/Text_AD");
    obj_bt_timer = Get("Btn_Set/Text_Timer");
    button = Get<lumar::ui::Button>("Btn_Set/Btn");
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClick(); });
}

void CMainMenuADFreeCell::OnEnable()
{
    // 0 means not subscribed, so a second enable without a disable between adds no second
    // listener.
    if (listener_ == 0)
        listener_ = CADFreeView::AddOnChange([this](int idx) { OnChange(idx); });
    Refresh();
}

void CMainMenuADFreeCell::OnDisable()
{
    // The callback holds this cell's pointer, so it is taken off whenever the cell goes out of
    // use.
    if (listener_ != 0)
        CADFreeView::RemoveOnChange(listener_);
    listener_ = 0;
    StopAllCoroutines();
}

void CMainMenuADFreeCell::Initialize(const RefADFree* row)
{
    refData = row;
    if (row != nullptr && image_icon != nullptr)
        if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(row->icon_name))
            image_icon->SetSprite(sprite);
    Refresh();
}

void CMainMenuADFreeCell::OnChange(int idx)
{
    if (refData != nullptr && refData->idx == idx)
        Refresh();
}

bool CMainMenuADFreeCell::IsCooldown() const
{
    // An offer with no saved record counts as ready.
    const ADFree* record = refData != nullptr ? ADFree::Find(refData->idx) : nullptr;
    return record != nullptr && record->IsCooldown();
}

void CMainMenuADFreeCell::RefreshTexts()
{
    if (refData == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    if (text_name != nullptr)
        text_name->SetText(texts.Get(refData->name_key));
    if (text_desc != nullptr)
        text_desc->SetText(texts.GetFormat(
            refData->desc_key, {NumberUtil::StringTrans(CADFreeManager::GetRewardValue(refData), 3)}));
}

void CMainMenuADFreeCell::Refresh()
{
    if (refData == nullptr)
        return;
    RefreshTexts();
    // Refresh can run many times during one cool-down; stopping first keeps a single countdown
    // alive.
    StopAllCoroutines();
    const bool cooling = IsCooldown();
    if (button != nullptr)
        if (lumar::ui::Graphic* graphic = button->targetGraphic())
            graphic->color = CUIManager::ToColor(cooling ? CUIManager::color_bt_disable_alpha
                                                         : CUIManager::color_bt_enable_purple);
    CUIManager::set_active_obj(obj_bt_common, !cooling);
    CUIManager::set_active_obj(obj_bt_timer, cooling);
    // Initialize may call this on a hidden cell. No countdown starts then; the Refresh in OnEnable
    // does it once the cell is shown.
    if (cooling && gameObject().activeInHierarchy() && enabled())
        StartCoroutine(CountdownRoutine());
}

void CMainMenuADFreeCell::OnClick()
{
    if (refData == nullptr)
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::ADFREE_GET, MakeGameMessageArgs(refData));
}

lumar::Routine CMainMenuADFreeCell::CountdownRoutine()
{
    while (refData != nullptr)
    {
        const ADFree* record = ADFree::Find(refData->idx);
        // Read afresh each frame, so a removed record ends the loop too. The loop writes just the
        // timer text; button and colour belong to Refresh.
        if (record == nullptr || !record->IsCooldown())
            break;
        if (text_timer != nullptr)
            text_timer->SetText(OfferCountdownText(record->GetRemainCooldownTime()));
        co_await lumar::WaitForEndOfFrame{};
    }
}

} // namespace ExpansionMap
