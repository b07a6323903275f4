/*
 * Draws one skill's row in the list and opens its level-up popup. Initialize binds the table row,
 * SetData picks the level row to describe, and Refresh draws from both and from the saved Skill.
 * After a level change SetData has to run before Refresh, as OnRefresh does, since refSkillLevel
 * feeds both the description and the popup. Nothing here raises the level itself. The static
 * sprite helpers also serve CMainMenuSkillButton.
 */
#include "game/ui/menus/CMainMenuSkillCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CSkillManager.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/ISkillScreens.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/userdata/Skill.h"

namespace ExpansionMap
{

void CMainMenuSkillCell::Awake()
{
    image_icon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    text_name = Get<lumar::ui::Text>("Cell/Main_Text");
    if (text_name != nullptr)
        text_name->richText = true;
    text_desc = Get<lumar::ui::Text>("Cell/SubText/Text");
    button = Get<lumar::ui::Button>("Cell/Btn_Set/Btn");
    text_lock = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Lock/Text");
    image_cost = Get<lumar::ui::Image>("Cell/Btn_Set/Text_Cost/Text_01/Icon");
    text_cost_name = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_00");
    text_cost = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_01");
    obj_bt_lock = Get("Cell/Btn_Set/Text_Lock");
    obj_bt_cost = Get("Cell/Btn_Set/Text_Cost");
    obj_bt_max = Get("Cell/Btn_Set/Text_Max");
    if (button != nullptr)
        CUIManager::add_button_event(&button->gameObject(), [this] { OnClickBtLevelUp(); });
}

void CMainMenuSkillCell::OnEnable()
{
    // The cell can be enabled before Initialize has bound a row; Refresh then returns without
    // drawing.
    Refresh();
}

void CMainMenuSkillCell::Initialize(const RefSkill* row)
{
    refSkill = row;
    if (row != nullptr && image_icon != nullptr)
        if (const lumar::ui::Sprite* sprite = SkillSprite(row->icon, row->type))
            image_icon->SetSprite(sprite);
    SetData();
    Refresh();
}

void CMainMenuSkillCell::SetData()
{
    if (refSkill == nullptr)
        return;
    int level = refSkill->start_level;
    // The higher of the two levels wins: with a start level of 1, a saved level of 7 gives 7, and
    // a skill not yet saved gives 1, so a locked skill still has a level to describe.
    if (const Skill* skill = Skill::Find(refSkill->idx); skill != nullptr && skill->level > level)
        level = skill->level;
    refSkillLevel = RefSkill::FindLevel(refSkill->idx, level);
}

std::string CMainMenuSkillCell::SkillSpriteName(const std::string& name, SKILL_TYPE type)
{
    if (MenuCellParts::AtlasSprite(name) != nullptr)
        return name;
    switch (type)
    {
    case SKILL_TYPE::AUTO_TAP:
        return "icon_stone";
    case SKILL_TYPE::PRODUCT_INCREASE:
        return "icon_vitality";
    case SKILL_TYPE::PRODUCT_IMMEDIATELY:
        return "icon_fish";
    default:
        return {};
    }
}

const lumar::ui::Sprite* CMainMenuSkillCell::SkillSprite(const std::string& name, SKILL_TYPE type)
{
    const std::string found = SkillSpriteName(name, type);
    return found.empty() ? nullptr : MenuCellParts::AtlasSprite(found);
}

CMainMenuSkillCell::STATE_BUTTON CMainMenuSkillCell::GetState() const
{
    const Skill* skill = refSkill != nullptr ? Skill::Find(refSkill->idx) : nullptr;
    if (skill == nullptr)
        return STATE_BUTTON::LOCK;
    // With a maximum of 10, level 9 is HAVE and level 10 is MAX. A saved level above the table's
    // maximum also counts as MAX.
    return skill->level >= RefSkill::MaxLevel(refSkill->idx) ? STATE_BUTTON::MAX : STATE_BUTTON::HAVE;
}

void CMainMenuSkillCell::SetButton(bool enabled)
{
    if (button == nullptr)
        return;
    // The enabled flag and the tint are set together so that the colour always matches whether the
    // button takes a click.
    button->SetEnabled(enabled);
    if (lumar::ui::Graphic* graphic = button->targetGraphic())
        graphic->color = CUIManager::ToColor(enabled ? CUIManager::color_bt_enable_green
                                                     : CUIManager::color_bt_disable_alpha);
}

void CMainMenuSkillCell::Refresh()
{
    if (refSkill == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    state = GetState();
    // This is the same lookup GetState makes, so the pointer is null just in the LOCK state. The
    // HAVE case and the unlocked name below rely on that and use it without a check.
    const Skill* skill = Skill::Find(refSkill->idx);
    switch (state)
    {
    case STATE_BUTTON::LOCK:
        if (text_lock != nullptr)
            text_lock->SetText(texts.GetFormat("text_level", {std::to_string(refSkill->unlock_level)}));
        SetButton(false);
        break;
    case STATE_BUTTON::HAVE:
        // The price belongs to the level being bought: a skill at level 4 shows the cost from the
        // row of level 5.
        if (const RefSkillLevel* next = RefSkill::FindLevel(refSkill->idx, skill->level + 1))
        {
            if (image_cost != nullptr)
                if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(
                        GameFormula::GetSrptieName_CurrentcyType(next->currency_type)))
                    image_cost->SetSprite(sprite);
            if (text_cost_name != nullptr)
                text_cost_name->SetText(texts.Get("common_button_Lvup"));
            if (text_cost != nullptr)
                text_cost->SetText(NumberUtil::StringTrans(BigInteger(static_cast<int64_t>(next->cost)), 3));
        }
        // Owning the skill below its maximum is enough to enable the button; the player's balance
        // isn't looked at here.
        SetButton(true);
        break;
    // GetState returns only LOCK, HAVE or MAX, so this branch handles MAX.
    default:
        SetButton(false);
        break;
    }
    // The state matches one of these three tests, so exactly one of the labels is visible.
    CUIManager::set_active_obj(obj_bt_lock, state == STATE_BUTTON::LOCK);
    CUIManager::set_active_obj(obj_bt_cost, state == STATE_BUTTON::HAVE);
    CUIManager::set_active_obj(obj_bt_max, state == STATE_BUTTON::MAX);
    const std::string name = texts.Get(refSkill->textcode_name);
    // The locked format takes only the name, the unlocked one the level first and then the name.
    if (text_name != nullptr)
        text_name->SetText(
            state == STATE_BUTTON::LOCK
                ? texts.GetFormat("cell_skill_name_lock", {name})
                : texts.GetFormat("cell_skill_name_unlock", {std::to_string(skill->level), name}));
    if (text_desc != nullptr)
        text_desc->SetText(CSkillManager::GetDesc(*refSkill, refSkillLevel));
}

void CMainMenuSkillCell::OnRefresh(int idx)
{
    if (refSkill == nullptr || refSkill->idx != idx)
        return;
    // The saved level may have moved, so the level row is looked up again before drawing; Refresh
    // alone would keep the old description.
    SetData();
    Refresh();
}

void CMainMenuSkillCell::OnClickBtLevelUp()
{
    // This checks the state stored by the last Refresh, so a click acts on what the cell currently
    // shows.
    if (refSkill == nullptr || refSkillLevel == nullptr || state != STATE_BUTTON::HAVE)
        return;
    // A second click while the popup is the latest opened screen doesn't open another one.
    if (CUIManager::Exists() && CUIManager::Instance().latest_opened_ui() == UI_STATE::POPUP_LEVELUP)
        return;
    // Counted from the described level, so the popup sets two neighbouring levels side by side,
    // for example 4 and 5. After the table's last level there is no row and no popup.
    const RefSkillLevel* next = RefSkill::FindLevel(refSkill->idx, refSkillLevel->level + 1);
    if (next == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    Service<ISkillScreens>::Get().ShowLevelUpPopup(
        GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(refSkill->idx), refSkill->icon,
        texts.GetFormat("popup_levelup_title", {texts.Get(refSkill->textcode_name)}),
        CSkillManager::GetDesc(*refSkill, refSkillLevel), CSkillManager::GetDesc(*refSkill, next),
        next->currency_type, NumberUtil::StringTrans(BigInteger(static_cast<int64_t>(next->cost)), 3));
}

} // namespace ExpansionMap
