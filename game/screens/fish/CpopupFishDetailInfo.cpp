/*
 * Drives the popup that shows one fish in full. Awake looks up the child parts by path, sets up
 * the model preview with its touch rotation and binds the exit button. Show then opens the popup
 * and hands the fish to Refresh, which stores it and fills texts, icon, model, amounts, movement
 * toggle and interaction counts in turn. Several of those steps read the stored refFish rather
 * than a parameter, so it has to be set first. A language change repeats the text part alone, and
 * the closing handlers all end in Exit.
 */
#include "game/screens/fish/CpopupFishDetailInfo.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/scene/ModelPreview.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/fish/FishRecords.h"
#include "game/screens/fish/SimpleRotator.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"
#include "game/tables/RefFishClassType.h"
#include "game/tables/RefFishFamilyType.h"
#include "game/tables/RefFishGradeType.h"
#include "game/tables/RefFishMovementType.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{
// Resolves a path relative to the owner's transform and gives null when nothing is there. Awake
// stores such nulls as they come, which is why the refresh methods test their parts before use.
lumar::GameObject* ChildObject(const lumar::Component& owner, const std::string& path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

template <class T> T* At(const lumar::Component& owner, const std::string& path)
{
    lumar::GameObject* object = ChildObject(owner, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

std::string Localised(const std::string& key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

// Takes the string by value so that a freshly built text can be moved on to the widget instead of
// copied.
void SetText(lumar::ui::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

// Switches the whole game object that carries the graphic, not just the graphic component, so its
// children appear and disappear with it.
void ShowGraphic(lumar::ui::Graphic* graphic, bool shown)
{
    if (graphic != nullptr)
        CUIManager::set_active_obj(&graphic->gameObject(), shown);
}

// Scales table channels from 0..255 to 0..1. The vector holds floats before the division, so
// nothing is truncated: 255 becomes 1.0 and 51 becomes 0.2.
glm::vec4 ToColor(const TableColor& color)
{
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

// The movement toggles, in the popup's order.
constexpr std::pair<FISH_MOVEMENT_TYPE, const char*> kMovementToggles[] = {
    {FISH_MOVEMENT_TYPE::Land, "Land"},
    {FISH_MOVEMENT_TYPE::Land_Surface, "Land_Surface"},
    {FISH_MOVEMENT_TYPE::Land_Ocean, "Land_Ocean"},
    {FISH_MOVEMENT_TYPE::Land_Fly, "Land_Fly"},
    {FISH_MOVEMENT_TYPE::Ocean, "Ocean"},
    {FISH_MOVEMENT_TYPE::Ocean_Surface, "Ocean_Surface"},
};
} // namespace

// When no popup component is registered this logs a warning and returns, and callbackExit is then
// dropped without being run.
void CpopupFishDetailInfo::Show(const RefFish& refFish, std::function<void()> callbackExit)
{
    CUIManager* ui = CUIManager::Get();
    CpopupFishDetailInfo* popup = ui != nullptr ? ui->get_component<CpopupFishDetailInfo>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("fish detail popup: no fish detail screen is registered; fish {} is not shown",
                            refFish.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_FISH_DETAIL_INFO);
    // Refresh writes to the parts that Awake looks up. If it ran before Awake, the null checks
    // would skip those parts and leave them unfilled.
    popup->Refresh(refFish, std::move(callbackExit));
}

void CpopupFishDetailInfo::Awake()
{
    // The pool must exist before a fish is shown, because SetFishModelPosition returns early
    // without it.
    fishResourcePool = &EngineUtil::AddComponentOnce<CFishResourceManager>(gameObject());
    fishResourcePool->Initialize(1, "");

    imageTitleBg = At<lumar::ui::Image>(*this, "Title_BG");
    textTitle = At<lumar::ui::Text>(*this, "Title_BG/Title");
    objRaritySet = ChildObject(*this, "Rarity_Set");
    textRarity = At<lumar::ui::Text>(*this, "Rarity_Set/Text");
    textClassTitle = At<lumar::ui::Text>(*this, "Content_Class/Text_Title");
    textClassName = At<lumar::ui::Text>(*this, "Content_Class/Text");
    textFamilyTitle = At<lumar::ui::Text>(*this, "Content_Family/Text_Title");
    textFamilyName = At<lumar::ui::Text>(*this, "Content_Family/Text");
    textMovementTitle = At<lumar::ui::Text>(*this, "Content_Movement/Text_Title");
    textMovementName = At<lumar::ui::Text>(*this, "Content_Movement/Text");
    // The table name is the last part of the path, so Land_Fly is looked up at
    // "Content_Movement/Movement/Land_Fly". A toggle that is not found is still entered in the map
    // as null, so loops over the map have to check for it.
    for (const auto& [type, name] : kMovementToggles)
        toggleMovementTypes[type] =
            At<lumar::ui::Toggle>(*this, std::string("Content_Movement/Movement/") + name);
    textInteractionTitle = At<lumar::ui::Text>(*this, "Content_Interaction/Text_Title");
    imageBubble = At<lumar::ui::Image>(*this, "Content_Interaction/Content_Heart/Icon");
    textBubble = At<lumar::ui::Text>(*this, "Content_Interaction/Content_Heart/Text_Title");
    imagePhoto = At<lumar::ui::Image>(*this, "Content_Interaction/Content_Camera/Icon");
    textPhoto = At<lumar::ui::Text>(*this, "Content_Interaction/Content_Camera/Text_Title");
    imageVideo = At<lumar::ui::Image>(*this, "Content_Interaction/Content_Video/Icon");
    textVideo = At<lumar::ui::Text>(*this, "Content_Interaction/Content_Video/Text_Title");
    textAmountTitle = At<lumar::ui::Text>(*this, "Content_Amount/Text_Title");
    imageTotalAmount = At<lumar::ui::Image>(*this, "Content_Amount/Content_Amount/Icon");
    textTotalAmount = At<lumar::ui::Text>(*this, "Content_Amount/Content_Amount/Text_Title");
    imageTankAmount = At<lumar::ui::Image>(*this, "Content_Amount/Content_Tank/Icon");
    textTankAmount = At<lumar::ui::Text>(*this, "Content_Amount/Content_Tank/Text_Title");
    imageInvenAmount = At<lumar::ui::Image>(*this, "Content_Amount/Content_Save/Icon");
    textInvenAmount = At<lumar::ui::Text>(*this, "Content_Amount/Content_Save/Text_Title");
    textConditionTitle = At<lumar::ui::Text>(*this, "Pannel_Condition/Title_Text/Text_01");
    // Rows are numbered from zero with a fixed leading 0, giving Unlock_List_00, Unlock_List_01
    // and Unlock_List_02 for the three rows. The literal 0 keeps the names at two digits only
    // while the index is below 10.
    for (int i = 0; i < kConditionRows; ++i)
    {
        const std::string row = "Pannel_Condition/Unlock_List_0" + std::to_string(i);
        const auto at = static_cast<std::size_t>(i);
        textConditions[at] = At<lumar::ui::Text>(*this, row + "/Text");
        imageOn[at] = At<lumar::ui::Image>(*this, row + "/Check/On");
        imageOff[at] = At<lumar::ui::Image>(*this, row + "/Check/Off");
    }
    modelContainer = ChildObject(*this, "Icon/ModelTouchArea/ModelContainer");
    imageIcon = At<lumar::ui::Image>(*this, "Icon/Image");

    // These two titles do not depend on the fish, so they get their text keys once here and
    // RefreshTexts leaves them alone.
    if (textInteractionTitle != nullptr)
        EngineUtil::SetLocalizeKey(*textInteractionTitle, "popup_fishdetail_label2");
    if (textAmountTitle != nullptr)
        EngineUtil::SetLocalizeKey(*textAmountTitle, "popup_fishdetail_label1");
    ShowGraphic(imageVideo, false);
    ShowGraphic(textVideo, false);

    if (lumar::GameObject* area = ChildObject(*this, "Icon/ModelTouchArea"))
    {
        TouchRotation& rotation = EngineUtil::AddComponentOnce<TouchRotation>(*area);
        // Only the preview (moved to the UI layer) turns, never a live fish behind the popup.
        rotation.targetLayer = 1u << lumar::render::Layers::kUI;
        // The camera is optional: without a UI manager, a camera object or a Camera component on
        // it, targetCamera keeps its default value.
        const CUIManager* ui = CUIManager::Get();
        lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
        if (auto* uiCamera = camera != nullptr ? camera->GetComponent<lumar::render::Camera>() : nullptr)
            rotation.targetCamera = uiCamera;
        // The container gets its own steady rotator, which is handed to the touch rotation as a
        // pause target so that the two do not turn the model against each other.
        if (modelContainer != nullptr)
            rotation.AddPauseTargetScript(&EngineUtil::AddComponentOnce<SimpleRotator>(*modelContainer));
        if (lumar::GameObject* view = ChildObject(*this, "Icon/ModelView"); view != nullptr)
        {
            // The reference names the component on the view object, not a local copy, so the
            // pointer stored in rotation.preview stays usable after this block ends.
            ModelPreview& preview = EngineUtil::AddComponentOnce<ModelPreview>(*view);
            preview.target = modelContainer;
            preview.layer = lumar::render::Layers::kUI;
            rotation.preview = &preview;
        }
    }
    // The toggles serve as display icons here: they take no input, and they stay hidden until
    // RefreshMovementTypeIcon shows the one that matches the fish.
    for (const auto& [type, toggle] : toggleMovementTypes)
    {
        if (toggle == nullptr)
            continue;
        toggle->SetInteractable(false);
        CUIManager::set_active_obj(&toggle->gameObject(), false);
    }
    // The button handler holds a weak handle instead of this, because it may be called after the
    // popup is gone. It does nothing when the handle gives null.
    lumar::Weak<CpopupFishDetailInfo> self(this);
    CUIManager::add_button_event(ChildObject(*this, "Btn_Exit"),
                                 [self]
                                 {
                                     if (CpopupFishDetailInfo* popup = self.get())
                                         popup->OnCancel();
                                 });
}

// Replaces both the fish and the exit callback of any earlier showing. An empty callback is
// allowed, as Exit tests it before the call.
void CpopupFishDetailInfo::Refresh(const RefFish& fish, std::function<void()> callback)
{
    callbackExit = std::move(callback);
    // Only the address is kept, so the row has to outlive its use here: OnLocalize may read it
    // long after this call returns. It is set before RefreshTexts and the movement and interaction
    // steps, which take the fish from this field.
    refFish = &fish;
    RefreshTexts();
    if (imageIcon != nullptr)
        imageIcon->SetSpriteName(fish.icon);
    // Decides whether the icon set just above is visible, depending on whether the pool has a
    // model for the fish.
    SetFishModelPosition(fish);
    RefreshAmount(fish);
    RefreshMovementTypeIcon();
    RefreshInteractionAmount();
}

// Runs from Refresh and again on a language change. The latter can come before any fish was shown,
// so a null refFish simply ends it.
void CpopupFishDetailInfo::RefreshTexts()
{
    if (refFish == nullptr)
        return;
    SetText(textConditionTitle, Localised("hiddenfish_label2"));
    SetText(textTitle, Localised(refFish->textcode_name));
    SetText(textRarity, Localised(RefFishGradeType::FindTextcode(refFish->hidden_grade)));
    // Without a grade row the title background keeps the colour it had before.
    if (const RefFishGradeType* grade = RefFishGradeType::Find(refFish->hidden_grade);
        grade != nullptr && imageTitleBg != nullptr)
        imageTitleBg->color = ToColor(grade->color);
    ShowGraphic(textRarity, true);
    CUIManager::set_active_obj(objRaritySet, true);
    // The condition lines contain localised text, so they are rebuilt here too, which also
    // evaluates their checks again.
    RefreshUnlockConditions(*refFish);
    RefreshFishType();
}

void CpopupFishDetailInfo::OnLocalize()
{
    RefreshTexts();
}

// Swaps the previewed model for the one of the given fish, or falls back to the icon when the pool
// returns none. Without a container or pool it changes nothing, not even the icon.
void CpopupFishDetailInfo::SetFishModelPosition(const RefFish& fish)
{
    if (modelContainer == nullptr || fishResourcePool == nullptr)
        return;
    // The container and its parent touch area both go back to no rotation, so a turn left over
    // from the previous fish does not carry over to this one.
    modelContainer->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (lumar::Transform* area = modelContainer->transform().parent())
        area->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Models handed out earlier go back to the pool before the next one is taken. This also
    // matters for a fish without a model, whose icon would otherwise appear together with the
    // previous fish's model.
    fishResourcePool->PushAll();
    lumar::GameObject* model = fishResourcePool->Pop(fish.idx, &modelContainer->transform());
    // The icon stands in where the model shows when the fish has none.
    ShowGraphic(imageIcon, model == nullptr);
    if (model == nullptr)
        return;
    // Picks one of the fish's MOVE animations at random, so repeated openings may play different
    // clips. Without a row both the clip and the animator speed stay as the pool delivered them.
    if (const RefFishAnimation* row = RefFishAnimation::GetRandomAnimation(fish, ANIMAL_AI_STATE::MOVE))
    {
        if (auto* animator = model->GetComponentInChildren<lumar::anim::Animator>(true))
        {
            animator->Play(row->animation_name);
            animator->SetSpeed(fish.management_speed);
        }
    }
    // Awake set the preview and the touch rotation to the UI layer, so the model and its children
    // must be moved there to be handled by them.
    EngineUtil::ChangeLayersRecursively(model->transform(), "UI");
    // These values are local to the container that Pop was given as parent. Offset and scale come
    // from the fish's row, and the half turn about y is applied to the model itself, leaving the
    // container's rotation free for turning.
    model->transform().SetLocalPosition({0.0f, fish.management_offset, 0.0f});
    model->transform().SetLocalScale(glm::vec3(fish.management_scale));
    model->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    const CUIManager* ui = CUIManager::Get();
    lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
    // Reached only for a fish that has a model, since the icon case returned earlier.
    if (camera != nullptr && camera->GetComponent<lumar::render::Camera>() != nullptr)
        camera->transform().SetLocalPosition({0.0f, 0.0f, -500.0f});
}

// Shows one line per condition with its on or off check. All rows are hidden first, because the
// previous fish may have had more conditions: going from three to one would otherwise leave two
// stale lines.
void CpopupFishDetailInfo::RefreshUnlockConditions(const RefFish& fish)
{
    for (int i = 0; i < kConditionRows; ++i)
    {
        const auto at = static_cast<std::size_t>(i);
        ShowGraphic(textConditions[at], false);
        ShowGraphic(imageOn[at], false);
        ShowGraphic(imageOff[at], false);
    }
    UserData* data = FishRecords::PlayerData();
    const std::vector<const RefFishUnlockCondition*> rows = RefFishUnlockCondition::FindAll(fish.idx);
    // The panel has three rows; further conditions are not shown.
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kConditionRows); ++i)
    {
        const RefFishUnlockCondition& row = *rows[i];
        if (textConditions[i] != nullptr)
        {
            ShowGraphic(textConditions[i], true);
            CFishUnlockUtil::RefreshConditionText(*textConditions[i], row);
        }
        // No player data and no progress entry are treated alike: the condition counts as not met.
        const UnlockAction* progress =
            data != nullptr ? data->unlockManagement.unlockProgress.Find(row) : nullptr;
        // Reaching the amount is enough. With an amount of 10, progress 9 shows the off check and
        // progress 10 the on check, so a listed condition shows at most one of the two.
        const bool met = progress != nullptr && progress->progress >= row.amount;
        if (met && imageOn[i] != nullptr)
        {
            ShowGraphic(imageOn[i], true);
            imageOn[i]->color = CUIManager::ToColor(CUIManager::color_bt_enable_orange);
        }
        if (!met && imageOff[i] != nullptr)
        {
            ShowGraphic(imageOff[i], true);
            imageOff[i]->color = CUIManager::ToColor(CUIManager::color_bt_disable_alpha);
        }
    }
}

// The tank count is not read but derived as total minus stored: 5 owned with 2 stored gives 3 in
// tanks. Both numbers come from the same records object, so they belong to the same state, and
// without records all three texts show 0.
void CpopupFishDetailInfo::RefreshAmount(const RefFish& fish)
{
    const FishManagement* records = FishRecords::Get(USERDATA_TYPE::COPY);
    const int total = records != nullptr ? records->fishInventory.GetFishCount(fish.idx) : 0;
    const int stored = records != nullptr ? records->GetRemainFishCountInInventory(fish.idx) : 0;
    SetText(textTotalAmount, std::to_string(total));
    SetText(textTankAmount, std::to_string(total - stored));
    SetText(textInvenAmount, std::to_string(stored));
}

void CpopupFishDetailInfo::RefreshFishType()
{
    if (refFish == nullptr)
        return;
    SetText(textClassTitle, Localised("popup_fishdetail_label3"));
    SetText(textFamilyTitle, Localised("popup_fishdetail_label4"));
    SetText(textMovementTitle, Localised("popup_fishdetail_label5"));
    SetText(textClassName, Localised(RefFishClassType::FindTextcode(refFish->class_type)));
    SetText(textFamilyName, Localised(RefFishFamilyType::FindTextcode(refFish->family_type)));
    SetText(textMovementName, Localised(RefFishMovementType::FindTextcode(refFish->movement_type)));
}

// Shows and switches on the toggle whose type equals the fish's movement type and hides the
// others. A type that is not in the map leaves them all hidden.
void CpopupFishDetailInfo::RefreshMovementTypeIcon()
{
    for (const auto& [type, toggle] : toggleMovementTypes)
    {
        if (toggle == nullptr)
            continue;
        const bool mine = refFish != nullptr && refFish->movement_type == type;
        CUIManager::set_active_obj(&toggle->gameObject(), mine);
        // Set without notification, because this reflects the fish's type and is not a choice made
        // by the player.
        toggle->SetIsOnWithoutNotify(mine);
    }
}

// Reads the counts from the unlock progress, keyed by action type and fish id. Without a fish or
// player data the texts are set to 0, so numbers from an earlier fish do not remain.
void CpopupFishDetailInfo::RefreshInteractionAmount()
{
    UserData* data = FishRecords::PlayerData();
    if (refFish == nullptr || data == nullptr)
    {
        SetText(textBubble, "0");
        SetText(textPhoto, "0");
        SetText(textVideo, "0");
        return;
    }
    UnlockActionInventory& progress = data->unlockManagement.unlockProgress;
    const int idx = refFish->idx;
    const std::int64_t bubbles = progress.GetProgress(FISH_UNLOCK_CONDITION_TYPE::COLLECT_FISH_BUBBLE, idx);
    // Photos are tracked under two condition types and shown as one number: 3 normal and 2 on a
    // booster give 5. The cast widens the first value so that the addition is done in 64 bits.
    const std::int64_t photos =
        static_cast<std::int64_t>(progress.GetProgress(FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO, idx)) +
        progress.GetProgress(FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO_ON_BOOSTER, idx);
    const std::int64_t videos = progress.GetProgress(FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_VIDEO, idx);
    SetText(textBubble, Utility::Comma(bubbles));
    SetText(textPhoto, Utility::Comma(photos));
    SetText(textVideo, Utility::Comma(videos));
}

// The popup is hidden before the callback runs, so a callback that opens another screen does so
// after this one was told to close.
void CpopupFishDetailInfo::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_FISH_DETAIL_INFO);
    // Runs a copy, since the callback may show this popup again. Refresh would then assign
    // callbackExit and destroy the function object while it was still executing.
    const std::function<void()> pending = callbackExit;
    if (pending)
        pending();
}

} // namespace ExpansionMap
