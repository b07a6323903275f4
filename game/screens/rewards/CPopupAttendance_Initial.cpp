/*
 * Shows the first-days gifts with the target day's fish as a 3D model, and reports on closing
 * whether that gift could be taken. Show opens the screen and calls Refresh, which binds the table
 * rows when needed, sets enable_reward and has SetFishModelPosition place the fish. The button,
 * the back key and the background all pass enable_reward to Exit, which hides the popup, returns
 * the model to the pool and sends the message. The flag shown_ ties both ends together: Show sets
 * it and Exit clears it.
 */
#include "game/screens/rewards/CPopupAttendance_Initial.h"

#include <string>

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
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/CAttendanceInitialManager.h"
#include "game/scene/ModelPreview.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/BoostPopupParts.h"
#include "game/screens/fish/SimpleRotator.h"
#include "game/tables/RefAttendanceInitial.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

using namespace BoostPopupParts;

namespace
{
// A path that isn't found gives null, so callers test the result or pass it on as it is.
lumar::GameObject* ChildObject(const lumar::Transform& parent, const std::string& path)
{
    lumar::Transform* t = parent.Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

std::string Localised(const std::string& key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace

void CPopupAttendance_Initial::Show(int day)
{
    CUIManager* ui = CUIManager::Get();
    auto* popup = ui != nullptr ? ui->get_component<CPopupAttendance_Initial>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("attendance popup: no first-days screen is registered; the gift is not offered");
        // Sends the message Exit would have sent, with false, so the user object still gets an
        // answer when no popup can open.
        if (CUser* user = CUser::Current())
            user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_INITIAL, MakeGameMessageArgs(false));
        return;
    }
    ui->show(UI_STATE::POPUP_ATTENDANCE_INITIAL);
    // Has to be set for each showing; otherwise Exit would return at once and the popup could not
    // be closed.
    popup->shown_ = true;
    popup->Refresh(day);
}

void CPopupAttendance_Initial::Awake()
{
    fishResourcePool = &EngineUtil::AddComponentOnce<CFishResourceManager>(gameObject());
    fishResourcePool->Initialize(1, "");
    // The title text is looked for at two paths; each one found gets the same key, and a missing
    // one is skipped.
    if (auto* banner = At<lumar::ui::Text>(*this, "Title/Banner/Text_Title"))
        EngineUtil::SetLocalizeKey(*banner, "popup_attendance_continuity_title");
    if (auto* banner = At<lumar::ui::Text>(*this, "Title/Text_Title"))
        EngineUtil::SetLocalizeKey(*banner, "popup_attendance_continuity_title");
    text_title = At<lumar::ui::Text>(*this, "Title/Banner/Text/Text");
    text_desc = At<lumar::ui::Text>(*this, "Text");
    text_bt = At<lumar::ui::Text>(*this, "Btn_Set/Btn_OneBtn/Text");
    bt_get = At<lumar::ui::Button>(*this, "Btn_Set/Btn_OneBtn");

    modelContainer = ChildObject(transform(), "Icon/ModelTouchArea/ModelContainer");
    if (lumar::GameObject* area = ChildObject(transform(), "Icon/ModelTouchArea"))
    {
        TouchRotation& rotation = EngineUtil::AddComponentOnce<TouchRotation>(*area);
        // This field is a bit mask, while preview.layer below takes the plain layer number: layer
        // 3, for instance, would be mask 8 here.
        rotation.targetLayer = 1u << lumar::render::Layers::kUI;
        const CUIManager* ui = CUIManager::Get();
        lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
        if (auto* uiCamera = camera != nullptr ? camera->GetComponent<lumar::render::Camera>() : nullptr)
            rotation.targetCamera = uiCamera;
        // Ties the steady spin to the drag handler, which pauses it while the player holds the
        // model; otherwise the model would keep spinning under the finger.
        if (modelContainer != nullptr)
            rotation.AddPauseTargetScript(&EngineUtil::AddComponentOnce<SimpleRotator>(*modelContainer));
        if (lumar::GameObject* view = ChildObject(transform(), "Icon/ModelView"))
        {
            // The preview is given the container, not a model, so it needs no new setup when
            // Refresh swaps the fish inside.
            ModelPreview& preview = EngineUtil::AddComponentOnce<ModelPreview>(*view);
            preview.target = modelContainer;
            preview.layer = lumar::render::Layers::kUI;
            rotation.preview = &preview;
        }
    }
    lumar::Weak<CPopupAttendance_Initial> self(this);
    CUIManager::add_button_event(bt_get != nullptr ? &bt_get->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CPopupAttendance_Initial* popup = self.get())
                                         popup->OnClick_BtGetReward();
                                 });
}

// Pairs row i with child i of both containers, purely by position, so the child order must follow
// the table order. Rows beyond the children keep null pointers: with seven rows and five cells,
// rows 5 and 6 have no cell. The old list is cleared first, so binding again adds no duplicates.
void CPopupAttendance_Initial::BindRows()
{
    const lumar::Transform* cells = transform().Find("Container_Cell");
    const lumar::Transform* calendars = transform().Find("Container_Calendar");
    const auto& rows = RefAttendanceInitial::FindAll();
    uis.clear();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    {
        UIClass ui;
        ui.refData = &rows[static_cast<std::size_t>(i)];
        if (cells != nullptr && i < cells->childCount())
        {
            lumar::Transform& cell = *cells->GetChild(i);
            ui.obj_cell = &cell.gameObject();
            if (lumar::GameObject* icon = ChildObject(cell, "Idle/Icon"))
                ui.image_icon = icon->GetComponent<lumar::ui::Image>();
            ui.obj_check = ChildObject(cell, "Check");
        }
        if (calendars != nullptr && i < calendars->childCount())
        {
            lumar::Transform& calendar = *calendars->GetChild(i);
            ui.obj_calender = &calendar.gameObject();
            // Keeps the marks in child order, because Refresh lights them from the front. Children
            // without a Done object are not counted.
            for (int k = 0; k < calendar.childCount(); ++k)
                if (lumar::GameObject* done = ChildObject(*calendar.GetChild(k), "Done"))
                    ui.list_done.push_back(done);
        }
        uis.push_back(std::move(ui));
    }
}

void CPopupAttendance_Initial::Refresh(int day)
{
    // The registry makes its screens before the tables load: the rows are bound when shown.
    if (uis.size() != RefAttendanceInitial::FindAll().size())
        BindRows();
    const RefAttendanceInitial* target = CAttendanceInitialManager::GetTargetRefData();
    if (target == nullptr)
    {
        // With no target there is no gift, so any way of closing now reports false.
        enable_reward = false;
        return;
    }
    // The gift opens once the day reaches the target: for target day 3, day 2 gives false and day
    // 3 gives true.
    enable_reward = day >= target->day;
    Tint(bt_get, enable_reward ? CUIManager::color_bt_enable_green : CUIManager::color_bt_disable_alpha);
    for (UIClass& ui : uis)
    {
        if (ui.refData == nullptr)
            continue;
        // With target day 3, the day 2 cell is checked and white, day 3 is unchecked and white,
        // and day 4 is unchecked and black.
        CUIManager::set_active_obj(ui.obj_check, ui.refData->day < target->day);
        if (ui.image_icon != nullptr)
        {
            ui.image_icon->color = ui.refData->day > target->day ? kBlack : kWhite;
            if (const RefFish* fish = RefFish::Find(ui.refData->fish_id))
                SetSprite(ui.image_icon, fish->icon);
        }
        const bool isTarget = ui.refData == target;
        // Only the target's calendar is visible; the other rows need no marks and are skipped
        // below.
        CUIManager::set_active_obj(ui.obj_calender, isTarget);
        if (!isTarget)
            continue;
        const int count = static_cast<int>(ui.list_done.size());
        // Counts the days still to go, which stay unlit at the end of the row. With three marks
        // and target day 3, day 1 leaves two unlit and lights the first; day 3 lights all three. A
        // later day makes this negative, which also lights them all.
        const int unmarked = target->day - day;
        for (int k = 0; k < count; ++k)
            CUIManager::set_active_obj(ui.list_done[static_cast<std::size_t>(k)], k < count - unmarked);
    }
    const RefFish* fish = RefFish::Find(target->fish_id);
    SetText(text_title, fish != nullptr ? Localised(fish->textcode_name) : std::string());
    SetText(text_desc,
            Localised(enable_reward ? "popup_attendance_initial_desc2" : "popup_attendance_initial_desc"));
    SetText(text_bt, Localised(enable_reward ? "btn_get" : "popup_attendance_initial_btn"));
    if (fish != nullptr)
        SetFishModelPosition(*fish);
}

void CPopupAttendance_Initial::SetFishModelPosition(const RefFish& refFish)
{
    if (modelContainer == nullptr || fishResourcePool == nullptr)
        return;
    // Undoes the turning left from an earlier showing, on the container and on its parent, so each
    // fish starts facing the same way. The quaternion takes w first, so this is no rotation.
    modelContainer->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (lumar::Transform* area = modelContainer->transform().parent())
        area->SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Returns the earlier model before taking a new one; otherwise two fish could stand in the
    // container at once.
    fishResourcePool->PushAll();
    lumar::GameObject* model = fishResourcePool->Pop(refFish.idx, &modelContainer->transform());
    if (model == nullptr)
        return;
    // Both the animation row and the animator are optional; without either, the model is still
    // placed and shown.
    if (const RefFishAnimation* row = RefFishAnimation::GetRandomAnimation(refFish, ANIMAL_AI_STATE::MOVE))
        if (auto* animator = model->GetComponentInChildren<lumar::anim::Animator>(true))
            animator->Play(row->animation_name);
    // Awake set the preview to the UI layer, so the model and its children have to be on it too.
    EngineUtil::ChangeLayersRecursively(model->transform(), "UI");
    // Height and size come from the fish's own row, so fish of different sizes can be fitted to
    // the same frame.
    model->transform().SetLocalPosition({0.0f, refFish.management_offset, 0.0f});
    model->transform().SetLocalScale(glm::vec3(refFish.management_scale));
    model->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    const CUIManager* ui = CUIManager::Get();
    lumar::GameObject* camera = ui != nullptr ? ui->gui_camera() : nullptr;
    if (camera != nullptr && camera->GetComponent<lumar::render::Camera>() != nullptr)
        camera->transform().SetLocalPosition({0.0f, 0.0f, -500.0f});
}

void CPopupAttendance_Initial::Exit(bool is_get)
{
    // The back key and the background may both fire: the choice is reported once per showing.
    if (!shown_)
        return;
    // Cleared before the hide and the message, so a close set off by either of them returns at the
    // check above.
    shown_ = false;
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ATTENDANCE_INITIAL);
    if (fishResourcePool != nullptr)
        fishResourcePool->PushAll();
    // Sent last, when the popup is hidden and the model is back in the pool, so the handler may
    // open another screen.
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::GET_ATTENDANCE_INITIAL, MakeGameMessageArgs(is_get));
}

} // namespace ExpansionMap
