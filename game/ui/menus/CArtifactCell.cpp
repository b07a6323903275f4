/*
 * Draws artifacts as cells of the stone list and keeps each in step with its model. The generator
 * makes a cell per table row and calls Bind, which finds the model in ArtifactManager, registers
 * the cell on it and draws it. Refresh fills in the icon, cost and title, and UpdateState picks
 * the state from the stone level and the model and shows the parts that go with it. The manager
 * owns the models, so a cell holds a raw pointer plus a weak reference to the manager and tests
 * the latter before using the former. A tap is answered according to the state last drawn.
 */
#include "game/ui/menus/CArtifactCell.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/frame/Utility.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/ArtifactModel.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CUIManager.h"
#include "game/ui/ITutorials.h"
#include "game/ui/menus/IArtifactPopups.h"
#include "game/ui/menus/MenuCellParts.h"
#include "game/ui/widgets/ScrollRectEx_MainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::Artifact
{

namespace
{
using Define::ACTIVATE_STATE;

lumar::ui::Localization& Texts()
{
    return lumar::ui::Localization::Shared();
}

// The atlas sprite of that name, else the fallback's (a general icon for a row naming no drawn sprite);
// without either the image keeps its sprite.
void SetSprite(lumar::ui::Image* image, const std::string& name, std::string_view fallback = {})
{
    if (image == nullptr)
        return;
    const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(name);
    if (sprite == nullptr)
        sprite = MenuCellParts::AtlasSprite(fallback);
    if (sprite != nullptr)
        image->SetSprite(sprite);
}

void SetText(lumar::ui::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

// Without a tutorial service no tutorial counts as playing.
bool TutorialPlaying()
{
    ITutorials* tutorials = Service<ITutorials>::Find();
    return tutorials != nullptr && tutorials->IsTutorialPlaying();
}

// A whole of 0 or less gives 0, which avoids a division by zero and leaves the gauge empty. The
// casts matter too: 3 of 12 gives 0.25, where integer division would give 0.
float Fraction(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}
} // namespace

void CArtifactCell::Awake()
{
    // These paths follow the child names of the cell template, so a rename there has to be
    // repeated here.
    sprIcon = Get<lumar::ui::Image>("Cell/Icon/Icon");
    sprGuage = Get<lumar::ui::Image>("Cell/Icon/Gauge/Fill");
    txtLevel_and_Name = Get<lumar::ui::Text>("Cell/Main_Text");
    goConditionParent = Get("Cell/SubText_Check");
    txtCondition_00 = Get<lumar::ui::Text>("Cell/SubText_Check/Text_00");
    txtCondition_01 = Get<lumar::ui::Text>("Cell/SubText_Check/Text_01");
    imgCondition_00 = Get<lumar::ui::Image>("Cell/SubText_Check/Text_00/CheckBox/Icon");
    imgCondition_01 = Get<lumar::ui::Image>("Cell/SubText_Check/Text_01/CheckBox/Icon");
    goAbilityParent = Get("Cell/SubText");
    txtAbilityDesc = Get<lumar::ui::Text>("Cell/SubText/Text");
    goBtn_LockedParent = Get("Cell/Btn_Set/Text_Lock");
    goBtn_MaxLevelParent = Get("Cell/Btn_Set/Text_Max");
    goUnlock_or_LevelUpParent = Get("Cell/Btn_Set/Text_Cost");
    txtLockNeedLevel = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Lock/Text");
    txtUnlock_or_LevelUp = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_00");
    sprCost = Get<lumar::ui::Image>("Cell/Btn_Set/Text_Cost/Text_01/Icon");
    txtCost = Get<lumar::ui::Text>("Cell/Btn_Set/Text_Cost/Text_01");
    sprBtnBG = Get<lumar::ui::Image>("Cell/Btn_Set/Btn");
    lumar::GameObject* button = Get("Cell/Btn_Set/Btn");
    if (button != nullptr)
    {
        btnLevelUp = button->GetComponent<lumar::ui::Button>();
        // Earlier listeners are removed first, so that one tap does not also run a handler the
        // button already had.
        if (btnLevelUp != nullptr)
            btnLevelUp->onClick.RemoveAllListeners();
        CUIManager::add_button_event(button, [this] { OnClick_Unlock(); });
        // Looked up a second time so that a Button put on the object by add_button_event would be
        // found too.
        btnLevelUp = button->GetComponent<lumar::ui::Button>();
    }
    // An artifact has a single unlock condition, so the second line and its tick stay hidden.
    CUIManager::set_active_obj(txtCondition_01 != nullptr ? &txtCondition_01->gameObject() : nullptr, false);
    CUIManager::set_active_obj(imgCondition_01 != nullptr ? &imgCondition_01->gameObject() : nullptr, false);
}

// Pass the owner along with the model: with an empty owner, Model() drops the link on its next
// call.
void CArtifactCell::SetModel(CModel* linked, lumar::Component* owner)
{
    model = linked;
    modelOwner = owner;
}

// The model goes away with its manager, and the raw pointer cannot tell. The weak owner can, so it
// is tested first and a dead link is cleared.
CModel* CArtifactCell::Model()
{
    if (model != nullptr && !modelOwner)
        model = nullptr;
    return model;
}

// A cell whose Bind failed earlier, for example because the manager did not exist yet, tries again
// here with the row it kept; boundIdx 0 means no row was set. A linked cell is redrawn instead,
// which picks up changes made while it was disabled.
void CArtifactCell::OnEnable()
{
    if (Model() == nullptr && boundIdx != 0)
        Bind(boundIdx);
    else if (Model() != nullptr)
        Refresh();
}

bool CArtifactCell::Bind(int rowIdx)
{
    // Stored before the lookup, so that the row survives a failure and OnEnable can retry.
    boundIdx = rowIdx;
    ArtifactManager* manager = ArtifactManager::KeptInstance();
    CModel* found = nullptr;
    if (manager == nullptr || !manager->TryGetData(rowIdx, found))
        return false;
    found->SetCell(this, this);
    SetModel(found, manager);
    Refresh();
    return true;
}

// Unregisters only if the model still points at this cell. If another cell has since been bound to
// the same artifact, clearing the link would cut that one off from its model.
void CArtifactCell::OnDestroy()
{
    if (Model() != nullptr && model->GetCell() == this)
        model->SetCell(nullptr, nullptr);
    model = nullptr;
}

void CArtifactCell::OnLocalize()
{
    if (Model() != nullptr)
        Refresh();
}

// The const getters make the same owner test as Model() but cannot clear the link. Without a live
// model the numbers read 0 and the currency reads PEARL.
int CArtifactCell::idx() const
{
    return model != nullptr && modelOwner ? model->idx : 0;
}

int CArtifactCell::level() const
{
    return model != nullptr && modelOwner ? model->level : 0;
}

int CArtifactCell::maxLevel() const
{
    return model != nullptr && modelOwner ? model->maxLevel : 0;
}

SHOP_PURCHASE_CURRENCY CArtifactCell::currency() const
{
    return model != nullptr && modelOwner ? model->refArtifact->currency_type : SHOP_PURCHASE_CURRENCY::PEARL;
}

int CArtifactCell::cost() const
{
    // The level row can be null even with a live model; the cost then reads 0.
    return model != nullptr && modelOwner && model->refArtifactLevel != nullptr
               ? model->refArtifactLevel->cost
               : 0;
}

void CArtifactCell::Refresh()
{
    if (Model() == nullptr)
        return;
    SetSprite(sprIcon, model->refArtifact->icon, "icon_star");
    SetSprite(sprCost, GameFormula::GetSrptieName_CurrentcyType(currency()));
    SetText(txtCost, std::to_string(cost()));
    UpdateState();
    SetText(txtLevel_and_Name,
            Texts().GetFormat("cell_skill_name_unlock",
                              {std::to_string(level()), Texts().Get(model->refArtifact->textcode_name)}));
}

void CArtifactCell::UpdateState()
{
    CUser* user = CUser::Current();
    const int stoneLevel = user != nullptr ? user->userData().stone.level : 0;
    const RefArtifact& row = *model->refArtifact;
    // There is one condition, so this is 1 of 1 or 0 of 1: stone level 30 against unlock level 25
    // gives 1, stone level 20 gives 0.
    curCondition = stoneLevel >= row.unlock_level ? 1 : 0;
    maxCondition = 1;
    const ACTIVATE_STATE state = ArtifactManager::StateOf(*model, stoneLevel);
    // Compares the new state with the one drawn before, so this must come before activateState is
    // overwritten. The field starts as NONE, so an artifact that can already be unlocked at the
    // first draw is not announced; only a step from LOCKED to UNLOCK seen by this cell is. During
    // a tutorial the state still moves on, so the announcement is dropped, not postponed.
    if (state == ACTIVATE_STATE::UNLOCK && activateState == ACTIVATE_STATE::LOCKED && !TutorialPlaying())
        AnnounceUnlock();
    activateState = state;

    // All groups are switched off first, so each case below only turns on its own and nothing is
    // left over from the previous state. In state NONE they all stay hidden.
    CUIManager::set_active_obj(goAbilityParent, false);
    CUIManager::set_active_obj(goConditionParent, false);
    CUIManager::set_active_obj(goBtn_LockedParent, false);
    CUIManager::set_active_obj(goBtn_MaxLevelParent, false);
    CUIManager::set_active_obj(goUnlock_or_LevelUpParent, false);
    if (sprBtnBG != nullptr)
        sprBtnBG->color = ArtifactManager::GetStateColor(activateState);
    const float levelFill = Fraction(level(), maxLevel());
    switch (activateState)
    {
    case ACTIVATE_STATE::LOCKED:
        CUIManager::set_active_obj(goBtn_LockedParent, true);
        CUIManager::set_active_obj(goConditionParent, true);
        SetText(txtLockNeedLevel, Texts().GetFormat("text_level", {std::to_string(row.unlock_level)}));
        if (btnLevelUp != nullptr)
            btnLevelUp->SetEnabled(false);
        // While locked, the gauge shows the way to the unlock level instead of the artifact's own
        // level: stone level 15 with unlock level 60 fills 0.25. The cap keeps it at 1 at most.
        if (sprGuage != nullptr)
            sprGuage->fillAmount = std::min(1.0f, Fraction(stoneLevel, row.unlock_level));
        SetCondition(false);
        break;
    case ACTIVATE_STATE::UNLOCK:
        CUIManager::set_active_obj(goConditionParent, true);
        CUIManager::set_active_obj(goUnlock_or_LevelUpParent, true);
        SetText(txtUnlock_or_LevelUp, Texts().Get("common_button_unlocked"));
        if (btnLevelUp != nullptr)
            btnLevelUp->SetEnabled(true);
        if (sprGuage != nullptr)
            sprGuage->fillAmount = levelFill;
        SetCondition(true);
        break;
    case ACTIVATE_STATE::LEVELUP:
        CUIManager::set_active_obj(goAbilityParent, true);
        CUIManager::set_active_obj(goUnlock_or_LevelUpParent, true);
        SetText(txtUnlock_or_LevelUp, Texts().Get("common_button_Lvup"));
        if (btnLevelUp != nullptr)
            btnLevelUp->SetEnabled(true);
        if (sprGuage != nullptr)
            sprGuage->fillAmount = levelFill;
        SetText(txtAbilityDesc, model->GetArtifactDesc());
        break;
    case ACTIVATE_STATE::MAXLEVEL:
        CUIManager::set_active_obj(goBtn_MaxLevelParent, true);
        CUIManager::set_active_obj(goAbilityParent, true);
        if (btnLevelUp != nullptr)
            btnLevelUp->SetEnabled(true);
        if (sprGuage != nullptr)
            sprGuage->fillAmount = levelFill;
        SetText(txtAbilityDesc, model->GetArtifactDesc());
        break;
    case ACTIVATE_STATE::NONE:
        break;
    }
}

// The tick icon itself is not hidden when the condition is unmet; its color alone tells the two
// cases apart.
void CArtifactCell::SetCondition(bool ticked)
{
    SetText(txtCondition_00, Texts().GetFormat(model->refArtifact->textcode_unlock,
                                               {std::to_string(model->refArtifact->unlock_level)}));
    CUIManager::set_active_obj(txtCondition_01 != nullptr ? &txtCondition_01->gameObject() : nullptr, false);
    CUIManager::set_active_obj(imgCondition_01 != nullptr ? &imgCondition_01->gameObject() : nullptr, false);
    if (imgCondition_00 != nullptr)
        imgCondition_00->color =
            CUIManager::ToColor(Utility::HexToColor(ticked ? kTickedColor : kUntickedColor));
}

void CArtifactCell::AnnounceUnlock()
{
    // The first three artifacts of the table have their own items in the stone list.
    const auto& rows = CTableManager::Tables().artifacts;
    // The row's position is added to ARTIFACT_0, so a match at i = 2 focuses ARTIFACT_0 + 2. This
    // needs three consecutive enum values in the order of the table's first rows. Later artifacts
    // get the popup without the scroll.
    for (size_t i = 0; i < rows.size() && i < 3; ++i)
        if (rows[i].idx == model->idx)
            ScrollRectEx_MainUI::SetContentFocusToItem(
                this, static_cast<ScrollRectEx_MainUI::ITEM>(
                          static_cast<int>(ScrollRectEx_MainUI::ITEM::ARTIFACT_0) + static_cast<int>(i)));
    CPopupItemGet::Show(
        nullptr, {}, model->refArtifact->icon, Texts().Get("artifact_unlock"),
        Texts().GetFormat("popup_skillunlock",
                          {Texts().Get(model->refArtifact->textcode_name), model->GetArtifactDesc(1)}),
        Texts().Get("btn_confirm"));
}

// Uses the state from the last UpdateState, so a tap does what the button currently says. States
// other than LEVELUP and UNLOCK open nothing.
void CArtifactCell::OnClick_Unlock()
{
    if (Model() == nullptr)
        return;
    IArtifactPopups* popups = Service<IArtifactPopups>::Find();
    if (popups == nullptr)
        return;
    switch (activateState)
    {
    case ACTIVATE_STATE::LEVELUP:
        popups->ShowLevelUpPopup(*model);
        break;
    case ACTIVATE_STATE::UNLOCK:
        popups->ShowUnlockPopup(*model);
        break;
    default:
        break;
    }
}

// ---- the generator ----

void CArtifactCellGenerator::Initialize()
{
    // Run this once per list: the cells are appended, so a second run would add another full set.
    lumar::Transform* content = transform().Find(kContentPath);
    if (content == nullptr)
    {
        lumar::Log::Warning("artifact cells: no {}", kContentPath);
        return;
    }
    // Tested once before the loop, so a missing template gives one warning and not one per row.
    if (!lumar::Resources::Exists(kCellTemplate))
    {
        lumar::Log::Warning("artifact cells: no cell template {}", kCellTemplate);
        return;
    }
    // The cells stack below what the list holds (its shown cells, top-anchored), and the list grows.
    float bottom = 0.0f;
    for (int i = 0; i < content->childCount(); ++i)
    {
        lumar::GameObject& child = content->GetChild(i)->gameObject();
        // Hidden children take no room, so the new cells leave no gap for them.
        if (!child.activeSelf())
            continue;
        // Positions run downwards as negative y: a child at y -200 with height 120 ends at 320.
        // The maximum is kept, so the order of the children does not matter.
        if (auto* rect = child.GetComponent<lumar::ui::RectTransform>())
            bottom = std::max(bottom, -rect->anchoredPosition().y + rect->sizeDelta().y);
    }
    for (const RefArtifact& row : CTableManager::Tables().artifacts)
    {
        lumar::GameObject* object = lumar::Resources::Instantiate(kCellTemplate, content);
        if (object == nullptr)
            continue;
        object->transform().SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = object->GetComponent<lumar::ui::RectTransform>())
        {
            // With bottom at 320 this cell goes to y -320; if it is 120 high, the next one goes to
            // -440.
            rect->SetAnchoredPosition({0.0f, -bottom});
            bottom += rect->sizeDelta().y;
        }
        // The result of Bind is not needed: a cell that finds no model keeps its row and its place
        // in the list, and links itself when it is enabled later.
        object->AddComponent<CArtifactCell>().Bind(row.idx);
    }
    // The list only grows: with bottom at 440 it needs 456, so a height of 400 becomes 456 while
    // 600 stays. The width is left as it was.
    if (auto* rect = content->gameObject().GetComponent<lumar::ui::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, std::max(rect->sizeDelta().y, bottom + kListPadding)});
}

} // namespace ExpansionMap::Artifact
