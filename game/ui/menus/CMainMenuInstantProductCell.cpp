/*
 * Draws the row of one instant product and turns its button into a purchase request. Initialize
 * binds a table row and draws it once; from then on Update recalculates the reward and calls
 * Refresh when the number has moved, and a language change redraws the cell too. With no row
 * bound, Update, Refresh and OnClick all return at once.
 */
#include "game/ui/menus/CMainMenuInstantProductCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/Utility.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CInstantProductManager.h"
#include "game/tables/RefInstantProduct.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CMainMenuInstantProductCell::Awake()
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
    // The class never switches these parts of the booster template again, so the ad icon and the
    // timer stay hidden and the price stays in view.
    CUIManager::set_active_obj(obj_ad, false);
    CUIManager::set_active_obj(obj_timer, false);
    CUIManager::set_active_obj(obj_cost, true);
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClick(); });
}

// A null row unbinds the cell but leaves the last drawn texts on it, because Refresh returns
// before touching them.
void CMainMenuInstantProductCell::Initialize(const RefInstantProduct* row)
{
    refData = row;
    // A name the atlas doesn't have keeps the previous picture; the size is adjusted only after a
    // new sprite is in place.
    if (row != nullptr && image_icon != nullptr)
        if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(row->icon_name))
        {
            image_icon->SetSprite(sprite);
            MenuCellParts::SetNativeSize(*image_icon);
        }
    Refresh();
}

void CMainMenuInstantProductCell::Update()
{
    if (refData == nullptr)
        return;
    const BigInteger reward = CInstantProductManager::CalculateReward(*refData);
    // With a reward of 500 in one frame and 500 in the next nothing is redrawn; at 520 the cell
    // redraws once.
    if (reward != prevReward)
    {
        prevReward = reward;
        Refresh();
    }
}

void CMainMenuInstantProductCell::Refresh()
{
    if (refData == nullptr)
        return;
    if (text_name != nullptr)
        text_name->SetText(CInstantProductManager::GetNameText(*refData));
    if (text_desc != nullptr)
        text_desc->SetText(CInstantProductManager::GetDescText(*refData));
    if (text_cost != nullptr)
        text_cost->SetText(Utility::Comma(refData->cost));
    if (image_cost != nullptr)
        if (const lumar::ui::Sprite* sprite =
                MenuCellParts::AtlasSprite(GameFormula::GetSrptieName_CurrentcyType(refData->currency_type)))
            image_cost->SetSprite(sprite);
    if (button != nullptr)
    {
        // The price isn't compared with the player's balance here, so the button looks the same
        // whether or not it can be paid.
        button->SetEnabled(true);
        if (lumar::ui::Graphic* graphic = button->targetGraphic())
            graphic->color = CUIManager::ToColor(CUIManager::color_bt_enable_green);
    }
}

void CMainMenuInstantProductCell::OnClick()
{
    if (refData == nullptr)
        return;
    // Only the row's index travels with the message; without a current user the click does
    // nothing.
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::BUY_INSTANT_PRODUCT, MakeGameMessageArgs(refData->idx));
}

} // namespace ExpansionMap
